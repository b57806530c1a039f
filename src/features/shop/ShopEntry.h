/*
 * Builds the shop feature's FeatureEntry: a table of routes, a list of container names and a
 * callback that registers services. A route ties a path pattern to a page name and its QML file,
 * and opensFor adds an action and a record kind to some of them. The entry is built afresh on each
 * call and returned by value, so it shares no state between callers. The services callback runs
 * later, against the ProgramServices set its caller hands in.
 */
#pragma once

#include "features/shop/controllers/ViewController.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's pages: its home, its forms, its set-up lists, its visits and its reports: its
// routes, the containers its state is kept in and its services.
inline FeatureEntry shopEntry()
{
    using namespace entry;
    // The path parameter has two spellings: the views and reports routes use :shop_id, the other
    // routes with a shop use :shopId. ViewController::openPage reads its shop under the key
    // shop_id, so a renaming has to be made on both sides. BusinessHomePage stands under two
    // paths, /shopform without an id and /businesses/:shopId with one.
    FeatureEntry e { QStringLiteral("shop"),
        {
            route("/create-shop", "ShopFormInfo", "Shops/ShopFormInfo.qml", F),
            route("/businesses/:shopId/print", "PrintPage", "Shops/PrintPage.qml"),
            route("/businesses/:shopId/import", "ImportWidget", "Shops/ImportWidget.qml"),
            route("/businesses/:shopId/attributes", "ShopAttributesPage", "Shops/ShopAttributesPage.qml")
                .opensFor("edit", "Attribute"),
            route("/businesses/:shopId/features", "ShopFeaturesPage", "Shops/ShopFeaturesPage.qml")
                .opensFor("edit", "Feature"),
            route("/businesses/:shopId/sources", "ShopSourcesPage", "Shops/ShopSourcesPage.qml")
                .opensFor("edit", "Source"),
            route("/businesses/:shopId/mediums", "ShopMediumsPage", "Shops/ShopMediumsPage.qml")
                .opensFor("edit", "Medium"),
            route("/businesses/:shopId/campaigns", "ShopCampaignsPage", "Shops/ShopCampaignsPage.qml")
                .opensFor("edit", "Campaign"),
            route("/businesses/:shopId/expense_categories", "ShopExpenseCategoriesPage",
                "Shops/ShopExpenseCategoriesPage.qml")
                .opensFor("edit", "ExpenseCategory"),
            route("/businesses/:shopId/categories", "ShopCategoriesPage", "Shops/ShopCategoriesPage.qml")
                .opensFor("edit", "Category"),
            route("/businesses/:shop_id/views", "Views", "Visits/Views.qml"),
            route("/businesses/:shop_id/reports", "IncomeStatementPage", "Financials/IncomeStatementPage.qml")
                .opensFor("view", "Report"),
            route("/shop/details/:shopId", "ShopPage", "Shops/ShopPage.qml"),
            route("/shopform", "BusinessHomePage", "Shops/BusinessHomePage.qml"),
            route("/shops", "ShopsPage", "Shops/ShopsPage.qml", F),
            route("/myshops", "MyShopsPage", "Shops/MyShopsPage.qml", F),
            route("/shops/:shopId", "BusinessFormPage", "Shops/BusinessFormPage.qml"),
            route("/businesses/:shopId", "BusinessHomePage", "Shops/BusinessHomePage.qml"),
            route("/shop/catalog/:shopId", "BusinessCatalogPage", "Shops/BusinessCatalogPage.qml", F),
        },
        { QStringLiteral("shops"), QStringLiteral("attributes"), QStringLiteral("features"),
            QStringLiteral("campaigns"), QStringLiteral("sources"), QStringLiteral("mediums"),
            QStringLiteral("routes") } };
    // Captures nothing, so the callback can outlive this function. ViewControllerForeign::create
    // asks the engine's set for a ViewController first and makes one of its own only when it finds
    // none.
    e.services = [](ProgramServices &set) { set.putInstances<ViewController>(); };
    return e;
}
