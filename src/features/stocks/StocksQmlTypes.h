/*
 * Registers the stock widgets, the stock controller and the sub-application's helper object with
 * QML under their own class names. The widgets are ordinary elements that a view creates as often
 * as it likes, while the controller and StockApp are singletons made through create(). The
 * controller is shared with the rest of the program when the engine's service set has one;
 * StockApp is made new for each engine.
 */
#pragma once

#include "controllers/DataController.h"
#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/stocks/StockApp.h"
#include "features/stocks/widgets/AssetLabel.h"
#include "features/stocks/widgets/StockDisplays.h"
#include "features/stocks/widgets/StockForm.h"
#include "features/stocks/widgets/StockTable.h"
#include "features/stocks/widgets/StockTileFace.h"
#include "features/stocks/widgets/StockTileFeed.h"
#include "features/stocks/widgets/TrackableForm.h"
#include "providers/StockProvider.h"

#include <QQmlEngine>

// The stock sub-application's types as the views see them.
struct StockFormForeign
{
    // QML creates StockForm itself; this struct only carries the registration, and no object of it
    // is made.
    Q_GADGET
    QML_FOREIGN(StockForm)
    QML_NAMED_ELEMENT(StockForm)
};

struct TrackableFormForeign
{
    Q_GADGET
    QML_FOREIGN(TrackableForm)
    QML_NAMED_ELEMENT(TrackableForm)
};

struct StockAssetsForeign
{
    Q_GADGET
    QML_FOREIGN(StockAssets)
    QML_NAMED_ELEMENT(StockAssets)
};

struct SellableStocksForeign
{
    Q_GADGET
    QML_FOREIGN(SellableStocks)
    QML_NAMED_ELEMENT(SellableStocks)
};

struct StockFiguresForeign
{
    Q_GADGET
    QML_FOREIGN(StockFigures)
    QML_NAMED_ELEMENT(StockFigures)
};

struct AssetLabelForeign
{
    Q_GADGET
    QML_FOREIGN(AssetLabel)
    QML_NAMED_ELEMENT(AssetLabel)
};

struct StockTableForeign
{
    Q_GADGET
    QML_FOREIGN(StockTable)
    QML_NAMED_ELEMENT(StockTable)
};

struct StockTileFeedForeign
{
    Q_GADGET
    QML_FOREIGN(StockTileFeed)
    QML_NAMED_ELEMENT(StockTileFeed)
};

struct StockTileFaceForeign
{
    Q_GADGET
    QML_FOREIGN(StockTileFace)
    QML_NAMED_ELEMENT(StockTileFace)
};

// The stock controller's branch filter: start-up's instance, or a fresh one
// for a view made alone.
struct StockControllerForeign
{
    Q_GADGET
    QML_FOREIGN(StockController)
    QML_NAMED_ELEMENT(StockController)
    QML_SINGLETON

public:
    static StockController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (StockController *c = AppQml::fromSet<StockController>(engine))
            return c;
        // Made without `shops` and `serviceBase`: ownBranchName() stays empty and refreshShop()
        // does nothing in such a view.
        return new StockController(
            StockController::Dependencies { .data = AppQml::found<DataController>(engine),
                .messages = &ProgramServices::needFor<MessageService>(engine),
                .stocks = AppQml::found<StockProvider>(engine) });
    }
};

struct StockAppForeign
{
    Q_GADGET
    QML_FOREIGN(StockApp)
    QML_NAMED_ELEMENT(StockApp)
    QML_SINGLETON

public:
    // One for each engine, since currentShopId() finds its services through the object itself.
    static StockApp *create(QQmlEngine *, QJSEngine *) { return new StockApp(nullptr); }
};
