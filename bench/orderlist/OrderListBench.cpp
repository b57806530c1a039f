// Scrolling the phone order list over 10,000 orders (100,000 with
// QUORVEL_BENCH_AT_SCALE) offscreen: the orders
// page as the route opens it, beside as many one-line text rows,
// side by side in one run. A frame's cost is the time from a scroll step to
// the rendered frame (polish, sync and render of the software scene graph);
// the run reports the 95th percentile of each and their ratio.
#include "common/Scale.h"
#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/ShopController.h"
#include "controllers/data/HubServers.h"
#include "core/messages/MessageService.h"
#include "models/Customer.h"
#include "models/Order.h"
#include "models/Shop.h"
#include "orderlist/ScrollScene.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"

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

const int kOrders = benchscale::atScale(10000);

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
    ShopController shops({ .messages = MessageService::instance(),
        .shopProvider = &ShopProvider::instance(),
        .views = &ViewProvider::instance(),
        .users = &UserProvider::instance() });
    Shop shop;
    shop.id = 3;
    shop.currencyCode = QStringLiteral("XAF");
    shops.setCurrentShop(shop);
    DataController data(DataController::Dependencies { .shops = &shops, .servers = programHubServers() });
    shops.setDataController(&data);
    OrderController::Dependencies uses;
    uses.data = &data;
    uses.shops = &shops;
    uses.messages = MessageService::instance();
    uses.isShopAdmin = [] { return true; };
    OrderController orders(std::move(uses));
    // The last page is held: the page asks the server for nothing more.
    data.orderList().reset(shopOrders());
    ShopController::setInstance(&shops);
    DataController::setInstance(&data);
    OrderController::setInstance(&orders);
    scrollPage(state, QUrl(QStringLiteral("qrc:/Quorvel/Orders/Orders.qml")),
        { { QStringLiteral("params"), QVariantMap { { QStringLiteral("shop_id"), QStringLiteral("3") } } } },
        QStringLiteral("ordersList"), g_orders);
    OrderController::setInstance(nullptr);
    DataController::setInstance(nullptr);
    ShopController::setInstance(nullptr);
}

void runPlain(benchmark::State &state)
{
    scrollPlainRows(
        state, QStringLiteral(QUORVEL_BENCH_DIR "/PlainList.qml"), QStringLiteral("Order"), kOrders, g_plain);
}

} // namespace

int main(int argc, char **argv)
{
    return sideBySide(
        argc, argv, "OrderList", "orders", "order list", runOrders, runPlain, g_orders, g_plain);
}
