#pragma once

#include "utils/FeatureEntry.h"

// The entry of the stock sub-application: its routes and the containers its state is kept in.
inline FeatureEntry stocksEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("stocks"),
        {
            route("/businesses/:shop_id/stocks", "Stocks", "Stocks/pages/Stocks.qml")
                .opensFor("view", "Stock"),
            route("/stocks", "Stocks", "Stocks/pages/Stocks.qml").opensFor("view", "Stock"),
            route("/stocks/:type/:typeId", "Stocks", "Stocks/pages/Stocks.qml").opensFor("view", "Stock"),
            route("/histories", "Histories", "Stocks/pages/Histories.qml").opensFor("view", "Stock"),
            route("/businesses/:shop_id/histories", "Histories", "Stocks/pages/Histories.qml")
                .opensFor("view", "Stock"),
            route("/businesses/:shop_id/assets", "TrackablesPage", "Stocks/pages/TrackablesPage.qml")
                .opensFor("view", "Stock"),
        },
        { QStringLiteral("stocks") } };
    // Opening a stock page evaluates the start-up bindings again.
    for (RouteEntry &r : e.routes)
        r.rebinds = true;
    return e;
}
