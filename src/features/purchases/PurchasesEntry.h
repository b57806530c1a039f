#pragma once

#include "features/purchases/controllers/PurchaseController.h"
#include "features/purchases/providers/PurchasesEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The purchases from suppliers, kept in "purchases".
inline void wirePurchases(const FeatureWiring &w)
{
    w.put(std::make_unique<PurchaseController>(w.listUses(QStringLiteral("purchases"))));
}

// The entry of the shop's purchases: its routes, the containers its state is kept in, its endpoint rows, its
// wiring and its services.
inline FeatureEntry purchasesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("purchases"),
        {
            route("/businesses/:shop_id/purchases", "Purchases", "Purchases/Purchases.qml")
                .opensFor("edit", "Purchase"),
            route("/businesses/:shop_id/new_purchase", "PurchaseFormPage", "Purchases/PurchaseFormPage.qml")
                .opensFor("create", "Purchase"),
            route("/businesses/:shop_id/purchases/:purchaseId", "PurchasePage", "Purchases/PurchasePage.qml")
                .opensFor("edit", "Purchase"),
            route("/businesses/:shop_id/edit_purchase/:purchaseId", "PurchaseFormPage",
                "Purchases/PurchaseFormPage.qml")
                .opensFor("edit", "Purchase")
                .opensFor("create", "Purchase"),
        },
        { QStringLiteral("purchases") }, purchasesEndpoints() };
    e.wire = &wirePurchases;
    e.services = [](ProgramServices &set) { set.putInstances<PurchaseController>(); };
    return e;
}
