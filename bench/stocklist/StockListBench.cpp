// Scrolling the phone stock list over 10,000 stocks offscreen: the stock
// page as the route opens it, beside a list of 10,000 one-line text rows,
// the two in turns in one run. A frame's cost is the thread's processor time
// from a scroll step to the rendered frame (polish, sync and render of the
// software scene graph), a step's least over the rounds; the run reports the
// 95th percentile of each and their ratio.
#include "core/messages/MessageService.h"
#include "features/stocks/StockApp.h"
#include "models/catalogue/Product.h"
#include "models/stocks/Stock.h"
#include "orderlist/BenchShop.h"
#include "orderlist/ScrollScene.h"
#include "providers/StockProvider.h"

#include <memory>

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

// The shop's stocks, held by its data hub, and the controller the stock
// page finds.
struct Stocks
{
    BenchShop shop;
    std::unique_ptr<StockController> stocks;

    Stocks()
    {
        stocks = std::make_unique<StockController>(StockController::Dependencies { .data = shop.data.get(),
            .shops = &shop.shops,
            .messages = MessageService::instance(),
            .stocks = &StockProvider::instance() });
        // The list the hub holds; the page's own request finds no server.
        shop.data->stockList().reset(shopStocks());
        StockController::setInstance(stocks.get());
    }
    ~Stocks() { StockController::setInstance(nullptr); }
};

} // namespace

int main(int argc, char **argv)
{
    ListBench bench(argc, argv);
    Stocks held;
    PlainRows rows(QStringLiteral(QUORVEL_BENCH_DIR "/PlainList.qml"), QStringLiteral("Stock"), kStocks);
    ScrollSide plain { "plain", [&rows] { return rows.make(); } };
    ScrollSide stocks = pageSide("stocks", "qrc:/Quorvel/Stocks/pages/Stocks.qml", "stocksList");
    ListBench::registerScrolls("StockList/scrolls_in_turns", { &plain, &stocks });
    ListBench::run();
    ListBench::printRatio("stock list", stocks, plain);
    return 0;
}
