// Scrolling the phone order list over 10,000 orders offscreen: the orders
// page as the route opens it, beside a list of 10,000 one-line text rows,
// side by side in one run. A frame's cost is the time from a scroll step to
// the rendered frame (polish, sync and render of the software scene graph);
// the run reports the 95th percentile of each and their ratio.
#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/ShopController.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "models/Shop.h"
#include "orderlist/ScrollScene.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>


namespace {

constexpr int kOrders = 10000;
// Rounds of both lists, alternated, so that both meet the same machine load.
const int kRounds = qEnvironmentVariableIsSet("QUORVEL_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("QUORVEL_BENCH_ROUNDS") : 5;

QList<Order> shopOrders()
{
    QList<Order> out;
    out.reserve(kOrders);
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 1; i <= kOrders; ++i) {
        Order o;
        o.id = i;
        o.reference = QStringLiteral("O2024%1").arg(i);
        o.shopId = 3;
        o.status = i % 9 - 2;
        o.currencyCode = QStringLiteral("XAF");
        o.orderTotal = 1500 + (i % 41) * 250;
        o.customerName = QStringLiteral("Client %1").arg(i);
        Customer customer;
        customer.id = i;
        customer.name = QStringLiteral("Client %1").arg(i);
        o.customer = customer;
        o.contactPhone = QStringLiteral("6770%1").arg(i, 5, 10, QChar(u'0'));
        o.address = i % 3 == 0 ? QStringLiteral("Rue %1, Bonapriso, Douala").arg(i) : QString();
        o.createdAt = HeldDate(MicroDateTime(start.addSecs(qint64(kOrders - i) * 60)));
        out.append(o);
    }
    return out;
}

using namespace scrollscene;

std::vector<double> g_orders;
std::vector<double> g_plain;

void runOrders(benchmark::State &state)
{
    ShopController shops;
    Shop shop;
    shop.id = 3;
    shop.currencyCode = QStringLiteral("XAF");
    shops.setCurrentShop(shop);
    DataController data(DataController::Dependencies { .shops = &shops });
    OrderController::Dependencies uses;
    uses.data = &data;
    uses.shops = &shops;
    uses.isShopAdmin = [] { return true; };
    OrderController orders(std::move(uses));
    // The last page is held: the page asks the server for nothing more.
    data.orderList().reset(shopOrders());
    ShopController::setInstance(&shops);
    DataController::setInstance(&data);
    OrderController::setInstance(&orders);
    for (auto _ : state) {
        Scene scene = load(QUrl(QStringLiteral("qrc:/Quorvel/Orders/Orders.qml")),
            { { QStringLiteral("params"), QVariantMap { { QStringLiteral("shop_id"), QStringLiteral("3") } } } },
            QStringLiteral("ordersList"));
        const std::vector<double> costs = scroll(scene);
        g_orders.insert(g_orders.end(), costs.begin(), costs.end());
        state.SetIterationTime(p95(costs) / 1000.0);
    }
    OrderController::setInstance(nullptr);
    DataController::setInstance(nullptr);
    ShopController::setInstance(nullptr);
}

void runPlain(benchmark::State &state)
{
    scrollPlainRows(state, QStringLiteral(QUORVEL_BENCH_DIR "/PlainList.qml"), QStringLiteral("Order"), kOrders, g_plain);
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    benchmark::Initialize(&argc, argv);
    for (int round = 1; round <= kRounds; ++round) {
        const std::string suffix = "/round" + std::to_string(round);
        benchmark::RegisterBenchmark(("OrderList/plain_p95_ms" + suffix).c_str(), runPlain)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OrderList/orders_p95_ms" + suffix).c_str(), runOrders)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_orders.empty() && !g_plain.empty()) {
        const double orders = p95(g_orders);
        const double plain = p95(g_plain);
        std::printf("frame cost p95: order list %.3f ms, plain rows %.3f ms, ratio %.2f (goal <= 2.00)\n", orders,
            plain, plain > 0 ? orders / plain : 0.0);
    }
    return 0;
}
