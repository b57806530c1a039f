#pragma once

#include "features/promotions/controllers/PromotionController.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's promotions: its routes, the containers its state is kept in, its endpoint rows and
// its services.
inline FeatureEntry promotionsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("promotions"),
        {
            route("/businesses/:shop_id/promotions", "Promotions", "Promotions/Promotions.qml"),
            route("/businesses/:shop_id/new_promotion", "PromotionFormPage",
                "Promotions/PromotionFormPage.qml"),
            route("/businesses/:shop_id/edit_promotion/:promotionId", "PromotionFormPage",
                "Promotions/PromotionFormPage.qml"),
            route("/promotions/:promotionId", "PromotionView", "Promotions/PromotionView.qml", F),
        },
        { QStringLiteral("promotions") }, promotionsEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<PromotionController, PromotionProvider>(); };
    return e;
}
