/*
 * Gives the shell the stock pages' routes and the views a few small helpers, and makes the
 * StockController at start-up. The controller is put into the wiring first, because the shop
 * controller's own-branch choice is then connected to that very instance. The helpers keep no
 * state; only the current shop's id is looked up, from the services found for this object.
 */
#include "features/stocks/StockApp.h"

#include "controllers/shop/ShopController.h"
#include "features/stocks/controllers/StockController.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "utils/FeatureEntry.h"

using namespace Qt::StringLiterals;

StockApp::StockApp(QObject *parent)
    : QObject(parent)
{
}

StockApp::~StockApp() = default;

QList<std::pair<QString, QString>> StockApp::pages()
{
    // stocksEntry() holds the same six paths with the same pages, so a route changed here has to
    // change there too.
    return {
        { u"/businesses/:shop_id/stocks"_s, u"Stocks/pages/Stocks.qml"_s },
        { u"/stocks"_s, u"Stocks/pages/Stocks.qml"_s },
        { u"/stocks/:type/:typeId"_s, u"Stocks/pages/Stocks.qml"_s },
        { u"/histories"_s, u"Stocks/pages/Histories.qml"_s },
        { u"/businesses/:shop_id/histories"_s, u"Stocks/pages/Histories.qml"_s },
        { u"/businesses/:shop_id/assets"_s, u"Stocks/pages/TrackablesPage.qml"_s },
    };
}

bool StockApp::showsStock(bool allowed, int level)
{
    // Without the right to edit, level 4 hides the display and level 5 shows it.
    return allowed || level >= 5;
}

Stock StockApp::stockOf(const QString &type, double id, double shopId, int level)
{
    Stock s;
    s.stockableType = type;
    s.stockableId = qint64(id);
    // A shop id of 0 or less is not written, so the stock keeps its default shop.
    if (shopId > 0)
        s.shopId = qint64(shopId);
    s.level = level;
    return s;
}

double StockApp::currentShopId() const
{
    const ShopController *shops = ProgramServices::of(this).find<ShopController>();
    return shops ? double(shops->currentShopId()) : 0;
}

Trackable StockApp::newAssetOf(const Stock &stock)
{
    Trackable asset;
    asset.stockId = stock.id;
    asset.shopId = stock.shopId;
    asset.stock = stock;
    return asset;
}

QString StockApp::statusText(int status)
{
    return Trackable::getStatusTextByStatus(status);
}

QString StockApp::statusColor(int status)
{
    return Trackable::getStatusColorByStatus(status);
}

void StockApp::wire(const FeatureWiring &w)
{
    StockController *stocks
        = w.put(std::make_unique<StockController>(StockController::Dependencies { .data = w.hub,
            .shops = w.shops,
            .serviceBase = w.settings->apiBase(),
            .messages = w.messages,
            .stocks = &w.services->need<StockProvider>() }));
    // The shop controller holds this callback, so it may run after the stock controller is gone;
    // the QPointer is null then and the choice is dropped.
    w.shops->setOwnBranchChooser([stocks = QPointer<StockController>(stocks)](const Warehouse &branch) {
        if (stocks)
            stocks->chooseBranch(branch);
    });
}

void StockApp::putServices(ProgramServices &set)
{
    set.putInstances<StockController>();
}

#include "moc_StockApp.cpp"
