// Scrolling the returns list and the phone deliveries list over 10,000
// records of the data hub (100,000 with QUORVEL_BENCH_AT_SCALE), each beside
// as many one-line text rows, the three in turns, and typing a search word
// over them beside a plain loop, in one run. A frame's cost is the thread's
// processor time from a scroll step to the rendered frame, a step's least
// over the rounds; a keystroke's cost is the selection of what the list shows, and
// apart from it the page's refresh (the selection and the list models made
// the rows). The run reports the 95th percentile of each and their ratios.
#include "common/Scale.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/returns/controllers/ReturnController.h"
#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/delivery/Receiver.h"
#include "models/sales/Order.h"
#include "models/sales/Return.h"
#include "orderlist/BenchShop.h"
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

const int kRecords = benchscale::atScale(10000);
// QUORVEL_BENCH_KEYSTROKES=1 prints each keystroke's time as it is taken.
const bool kEachKeystroke = qEnvironmentVariableIsSet("QUORVEL_BENCH_KEYSTROKES");
// The words typed, one keystroke each.
const QStringList kTyped { QStringLiteral("c"), QStringLiteral("cl"), QStringLiteral("cli"),
    QStringLiteral("clie"), QStringLiteral("clien"), QStringLiteral("client"), QStringLiteral("client 9"),
    QStringLiteral("client 99") };

QList<Return> shopReturns()
{
    QList<Return> out;
    out.reserve(kRecords);
    for (int i = 1; i <= kRecords; ++i) {
        Return r;
        r.id = i;
        r.shopId = 3;
        r.status = i % 3 - 1;
        r.totalAmount = 1500 + (i % 41) * 250;
        Order order;
        order.reference = QStringLiteral("O2024%1").arg(i);
        r.order = order;
        Customer customer;
        customer.id = i;
        customer.name = QStringLiteral("Client %1").arg(i);
        r.customer = customer;
        r.products = QList<ReturnProduct> {};
        out.append(r);
    }
    return out;
}

QList<Delivery> shopDeliveries()
{
    QList<Delivery> out;
    out.reserve(kRecords);
    for (int i = 1; i <= kRecords; ++i) {
        Delivery d;
        d.id = i;
        d.reference = QStringLiteral("D320240%1").arg(i);
        d.shopId = 3;
        d.status = i % 4;
        d.totalAmount = 1500 + (i % 41) * 250;
        Receiver receiver;
        receiver.name = QStringLiteral("Client %1").arg(i);
        receiver.phone = QStringLiteral("6770%1").arg(i, 5, 10, QChar(u'0'));
        d.receiver = receiver;
        d.products = QList<DeliveryProduct> {};
        out.append(d);
    }
    return out;
}

using namespace scrollscene;

std::vector<double> g_select, g_refresh, g_loop;

// The shop's returns and deliveries, held by its data hub, and the
// controllers their pages find.
struct Hub
{
    BenchShop shop;
    std::unique_ptr<ReturnController> returns;
    std::unique_ptr<DeliveryController> deliveries;

    Hub()
    {
        ListDependencies uses;
        uses.data = shop.data.get();
        uses.shops = &shop.shops;
        uses.translator = Translator::instance();
        uses.isShopAdmin = [] { return true; };
        returns = std::make_unique<ReturnController>(uses);
        deliveries = std::make_unique<DeliveryController>(uses);
        shop.data->returnList().reset(shopReturns());
        shop.data->deliveryList().reset(shopDeliveries());
        // The last page is held: the pages ask the server for nothing more.
        returns->list().pagination.to = 0;
        deliveries->list().pagination.to = 0;
        ReturnController::setInstance(returns.get());
        DeliveryController::setInstance(deliveries.get());
    }
    ~Hub()
    {
        DeliveryController::setInstance(nullptr);
        ReturnController::setInstance(nullptr);
    }
};

Hub *g_hub = nullptr;

// The typed words go once a keystroke run ends: the controllers keep their
// search, and the next round's pages would scroll only what the last word
// kept.
void clearSearch()
{
    g_hub->returns->setSearch(QString());
    g_hub->returns->refresh(3);
    g_hub->deliveries->setSearch(QString());
    g_hub->deliveries->refresh(3);
}

void tellKeystroke(const char *what, const QString &word, double ms)
{
    if (kEachKeystroke)
        std::printf("keystroke %s \"%s\": %.3f ms\n", what, qPrintable(word), ms);
}

// Each keystroke selects the rows both lists show, returns then deliveries.
void runSelect(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &word : kTyped) {
            QElapsedTimer clock;
            clock.start();
            g_hub->returns->list().search = word;
            const qsizetype returns = g_hub->returns->list().selectRows(3).size();
            g_hub->deliveries->list().search = word;
            const qsizetype deliveries = g_hub->deliveries->list().selectRows(3).size();
            benchmark::DoNotOptimize(returns + deliveries);
            g_select.push_back(double(clock.nsecsElapsed()) / 1e6);
            tellKeystroke("select", word, g_select.back());
        }
    }
    clearSearch();
}

// Each keystroke refreshes the rows both pages show, as their search
// fields do: the selection, then the list models made those rows.
void runRefresh(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &word : kTyped) {
            QElapsedTimer clock;
            clock.start();
            g_hub->returns->setSearch(word);
            g_hub->returns->refresh(3);
            g_hub->deliveries->setSearch(word);
            g_hub->deliveries->refresh(3);
            g_refresh.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    clearSearch();
}

// The floor: the same words over the same names, a plain loop.
void runLoop(benchmark::State &state)
{
    QStringList names;
    names.reserve(2 * kRecords);
    for (int i = 1; i <= kRecords; ++i)
        names.append(QStringLiteral("client %1").arg(i));
    names += names;
    for (auto _ : state) {
        for (const QString &word : kTyped) {
            QElapsedTimer clock;
            clock.start();
            QStringList shown;
            for (const QString &name : names)
                if (name.contains(word))
                    shown.append(name);
            benchmark::DoNotOptimize(shown.size());
            g_loop.push_back(double(clock.nsecsElapsed()) / 1e6);
            tellKeystroke("loop", word, g_loop.back());
        }
    }
}

double ratio(const std::vector<double> &a, const std::vector<double> &b)
{
    return a.empty() || b.empty() || percentile(b, 0.95) <= 0 ? 0.0
                                                              : percentile(a, 0.95) / percentile(b, 0.95);
}

} // namespace

int main(int argc, char **argv)
{
    ListBench bench(argc, argv);
    Hub hub;
    g_hub = &hub;
    PlainRows rows(
        QStringLiteral(QUORVEL_BENCH_DIR "/../orderlist/PlainList.qml"), QStringLiteral("Return"), kRecords);
    ScrollSide plain { "plain", [&rows] { return rows.make(); } };
    ScrollSide returns = pageSide("returns", "qrc:/Quorvel/Returns/Returns.qml", "returnsList");
    ScrollSide deliveries
        = pageSide("deliveries", "qrc:/Quorvel/Deliveries/Deliveries.qml", "deliveriesList");
    ListBench::registerScrolls("ShipmentList/scrolls_in_turns", { &plain, &returns, &deliveries });
    for (int round = 1; round <= ListBench::rounds(); ++round) {
        const std::string suffix = "/round" + std::to_string(round);
        benchmark::RegisterBenchmark(("ShipmentList/loop" + suffix).c_str(), runLoop)->Iterations(1);
        benchmark::RegisterBenchmark(("ShipmentList/select" + suffix).c_str(), runSelect)->Iterations(1);
        benchmark::RegisterBenchmark(("ShipmentList/refresh" + suffix).c_str(), runRefresh)->Iterations(1);
    }
    ListBench::run();
    ListBench::printRatio("returns", returns, plain);
    ListBench::printRatio("deliveries", deliveries, plain);
    std::printf("keystroke p95: selection %.3f ms, plain loop %.3f ms, ratio %.2f (goal <= 1.50)\n",
        g_select.empty() ? 0.0 : percentile(g_select, 0.95), g_loop.empty() ? 0.0 : percentile(g_loop, 0.95),
        ratio(g_select, g_loop));
    std::printf("keystroke p95: page refresh %.3f ms, plain loop %.3f ms, ratio %.2f\n",
        g_refresh.empty() ? 0.0 : percentile(g_refresh, 0.95),
        g_loop.empty() ? 0.0 : percentile(g_loop, 0.95), ratio(g_refresh, g_loop));
    return 0;
}
