#pragma once

#include "app/RouteRows.h"

// One location for each route of the promotions feature's entry, in its order.
inline QList<RouteRow> promotionsRouteRows()
{
    using namespace route_rows;
    return {
        { "/businesses/12/promotions", "Promotions", P({ { "shop_id", "12" } }) },
        { "/businesses/12/new_promotion", "PromotionFormPage", P({ { "shop_id", "12" } }) },
        { "/businesses/12/edit_promotion/5", "PromotionFormPage",
            P({ { "shop_id", "12" }, { "promotionId", "5" } }) },
        { "/promotions/5?shopId=12", "PromotionView", P({ { "promotionId", "5" }, { "shopId", "12" } }), R },
    };
}
