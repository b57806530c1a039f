// Scrolling the phone stock list over 10,000 stocks offscreen: the stock
// page as the route opens it, beside a list of 10,000 one-line text rows,
// side by side in one run. A frame's cost is the time from a scroll step to
// the rendered frame (polish, sync and render of the software scene graph);
// the run reports the 95th percentile of each and their ratio.
#include "apps/stocks/StockApp.h"
#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "controllers/data/HubServers.h"
#include "core/messages/MessageService.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Stock.h"
#include "orderlist/ScrollScene.h"
#include "providers/ShopProvider.h"
#include "providers/StockProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kStocks = 10000;

QList<Stock> shopStocks()
{
    QList<Stock> out;
    out.reserve(kStocks);
    for (int i = 1; i <= kStocks; ++i) {
        Stock s;
        s.id = i;
        s.shopId = 3;
        s.stockableType = QStringLiteral("product");
        s.stockableId = i;
        s.level = i % 17 - 2;
        s.alertLevel = 5;
        s.stockIn = i % 40;
        s.stockOut = i % 23;
        s.warehouseId = 1 + i % 3;
        s.warehouseCode = QStringLiteral("B%1").arg(1 + i % 3);
        s.sku = QStringLiteral("SKU-%1").arg(i);
        s.code = QStringLiteral("C%1").arg(i);
        Product p;
        p.id = i;
        p.title = QStringLiteral("Item %1").arg(i);
        p.price = 1500 + (i % 41) * 250;
        s.product = p;
        out.append(s);
    }
    return out;
}

using namespace scrollscene;

std::vector<double> g_stocks;
std::vector<double> g_plain;

void runStocks(benchmark::State &state)
{
    ShopController shops { { .messages = MessageService::instance(),
        .shopProvider = &ShopProvider::instance(),
        .views = &ViewProvider::instance(),
        .users = &UserProvider::instance() } };
    Shop shop;
    shop.id = 3;
    shop.currencyCode = QStringLiteral("XAF");
    shops.setCurrentShop(shop);
    DataController data(DataController::Dependencies { .shops = &shops, .servers = programHubServers() });
    shops.setDataController(&data);
    StockController stocks(StockController::Dependencies { .data = &data,
        .shops = &shops,
        .messages = MessageService::instance(),
        .stocks = &StockProvider::instance() });
    // The list the hub holds; the page's own request finds no server.
    data.stockList().reset(shopStocks());
    ShopController::setInstance(&shops);
    DataController::setInstance(&data);
    StockController::setInstance(&stocks);
    scrollPage(state, QUrl(QStringLiteral("qrc:/Quorvel/Stocks/pages/Stocks.qml")),
        { { QStringLiteral("params"), QVariantMap { { QStringLiteral("shop_id"), QStringLiteral("3") } } } },
        QStringLiteral("stocksList"), g_stocks);
    StockController::setInstance(nullptr);
    DataController::setInstance(nullptr);
    ShopController::setInstance(nullptr);
}

void runPlain(benchmark::State &state)
{
    scrollPlainRows(
        state, QStringLiteral(QUORVEL_BENCH_DIR "/PlainList.qml"), QStringLiteral("Stock"), kStocks, g_plain);
}

} // namespace

int main(int argc, char **argv)
{
    return sideBySide(
        argc, argv, "StockList", "stocks", "stock list", runStocks, runPlain, g_stocks, g_plain);
}
