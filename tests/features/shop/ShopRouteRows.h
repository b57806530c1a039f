/*
 * Builds a fresh list on each call that pairs a concrete location with a page name and the
 * parameters belonging to it, keeping no state between calls. The id is written twice in a row,
 * once in the location and once as a string in the parameters, so both must change together.
 */
#pragma once

#include "app/RouteRows.h"

// One location for each route of the shop feature's entry, in its order.
inline QList<RouteRow> shopRouteRows()
{
    using namespace route_rows;
    // Key spelling matters: the views and reports rows use shop_id, the other rows with an id use
    // shopId. The id sits in the path except in /shopform?shopId=12, where the query carries it;
    // that row and /businesses/12 both pair BusinessHomePage with shopId "12". Locations without
    // an id, such as /myshops, have empty parameters.
    return {
        { "/create-shop", "ShopFormInfo", {}, R },
        { "/businesses/3/print", "PrintPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/import", "ImportWidget", P({ { "shopId", "3" } }) },
        { "/businesses/3/attributes", "ShopAttributesPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/features", "ShopFeaturesPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/sources", "ShopSourcesPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/mediums", "ShopMediumsPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/campaigns", "ShopCampaignsPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/expense_categories", "ShopExpenseCategoriesPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/categories", "ShopCategoriesPage", P({ { "shopId", "3" } }) },
        { "/businesses/12/views", "Views", P({ { "shop_id", "12" } }) },
        { "/businesses/12/reports", "IncomeStatementPage", P({ { "shop_id", "12" } }) },
        { "/shop/details/12", "ShopPage", P({ { "shopId", "12" } }) },
        { "/shopform?shopId=12", "BusinessHomePage", P({ { "shopId", "12" } }) },
        { "/shops", "ShopsPage", {}, R },
        { "/myshops", "MyShopsPage", {}, R },
        { "/shops/12", "BusinessFormPage", P({ { "shopId", "12" } }) },
        { "/businesses/12", "BusinessHomePage", P({ { "shopId", "12" } }) },
        { "/shop/catalog/12", "BusinessCatalogPage", P({ { "shopId", "12" } }), R },
    };
}
