#pragma once

#include "controllers/AuthController.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "features/wishes/providers/GiftProvider.h"
#include "features/wishes/providers/WillProvider.h"
#include "features/wishes/providers/WishProvider.h"
#include "features/wishes/providers/WishesEndpoints.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/kvstore/KvStore.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"
#include "utils/RecordRoutes.h"

#include <QPointer>

// The buyer's wishes, kept in "wishes" and forgotten at sign-out, and wills,
// kept in "will".
inline void wireWishes(const FeatureWiring &w)
{
    WishController::Dependencies wishUses;
    wishUses.container = w.store->container(QStringLiteral("wishes"));
    wishUses.shareLink = [host = w.settings->webHost](qint64 id, const QString &language) {
        return RecordRoutes::wishShareLink(host, id, language);
    };
    QPointer<LanguageService> language(w.language);
    wishUses.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
    wishUses.buildLink = w.shareLink;
    wishUses.wishes = &w.services->need<WishProvider>();
    WishController *wishes = w.put(std::make_unique<WishController>(std::move(wishUses)));
    QObject::connect(w.session, &AuthController::signedOut, wishes, &WishController::forgetWishes);
    QObject::connect(w.session, &AuthController::wishFiled, wishes, &WishController::addMyWish);
    w.put(std::make_unique<WillController>(w.store->container(QStringLiteral("will"))));
}

// The entry of the wishes and the gift finder: its routes, the containers its state is kept in, its endpoint
// rows, its wiring (with the buyer's lists, before the shop's, which is handed the wishes and wills) and its
// services.
inline FeatureEntry wishesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("wishes"),
        {
            route("/gift_finder", "SearchGiftPage", "Wishes/SearchGiftPage.qml", F),
            route("/wishes/:wishId", "WishPage", "Wishes/WishPage.qml", F),
            route("/wishes", "WishListsPage", "Wishes/WishListsPage.qml", C),
        },
        { QStringLiteral("will"), QStringLiteral("wishes") }, wishesEndpoints() };
    e.wire = &wireWishes;
    e.wiringPhase = WiringPhase::BuyerLists;
    e.services = [](ProgramServices &set) {
        set.putInstances<GiftProvider, WillController, WillProvider, WishController, WishProvider>();
    };
    return e;
}
