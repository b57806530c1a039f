#pragma once

#include "controllers/SettingController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "features/promotions/providers/PromotionsEndpoints.h"
#include "platform/ProgramServices.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"

#include <QPointer>

// The shop's promotions, kept in "promotions".
inline void wirePromotions(const FeatureWiring &w)
{
    auto promotions = std::make_unique<PromotionController>(w.listUses(QStringLiteral("promotions")));
    LanguageService *language = w.language;
    // A stored language the promotion's texts are not kept in (a device
    // language) falls back to English, so that what is typed in the English
    // fields names the promotion.
    promotions->setLanguageSource([language, settings = QPointer<SettingController>(w.referenceData)] {
        const QString code = language ? language->loadLanguageFromBox() : QString();
        if (settings)
            for (const Language &offered : settings->languages())
                if (offered.code == code)
                    return code;
        return QStringLiteral("en");
    });
    w.put(std::move(promotions));
}

// The entry of the shop's promotions: its routes, the containers its state is kept in, its endpoint rows, its
// wiring and its services.
inline FeatureEntry promotionsEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("promotions"),
        {
            route("/businesses/:shop_id/promotions", "Promotions", "Promotions/Promotions.qml")
                .opensFor("view", "Promotion"),
            route(
                "/businesses/:shop_id/new_promotion", "PromotionFormPage", "Promotions/PromotionFormPage.qml")
                .opensFor("create", "Promotion"),
            route("/businesses/:shop_id/edit_promotion/:promotionId", "PromotionFormPage",
                "Promotions/PromotionFormPage.qml")
                .opensFor("view", "Promotion")
                .opensFor("create", "Promotion"),
            route("/promotions/:promotionId", "PromotionView", "Promotions/PromotionView.qml", F),
        },
        { QStringLiteral("promotions") }, promotionsEndpoints() };
    e.wire = &wirePromotions;
    e.services = [](ProgramServices &set) { set.putInstances<PromotionController, PromotionProvider>(); };
    return e;
}
