/*
 * Builds the one CollectionController from the program's services and describes the feature as a
 * FeatureEntry. collectionsEntry only stores wireCollections as a function pointer, so nothing is
 * built until the entry is wired. The wiring fills a Dependencies record with plain pointers and
 * with callbacks, then moves it into the new controller. Through the callbacks a changed
 * collection reaches the listings, wishes and wills without the controller knowing those classes.
 * Callbacks that reach another object hold it by QPointer and do nothing, or give an empty value,
 * once it is gone.
 */
#pragma once

#include "controllers/AuthController.h"
#include "controllers/SettingController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/collections/providers/CollectionsEndpoints.h"
#include "features/listings/controllers/SellController.h"
#include "features/wishes/controllers/WillController.h"
#include "features/wishes/controllers/WishController.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/kvstore/KvStore.h"
#include "providers/ViewProvider.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"
#include "utils/RecordRoutes.h"

#include <QPointer>

// The collections, kept in "collections", over the catalogue built just
// before; the market's listings, the wishes and the wills hear of each
// change.
inline void wireCollections(const FeatureWiring &w)
{
    // Looked up once, here: the callbacks below keep these pointers, so both controllers have to
    // be registered before this wiring runs.
    WishController *wishes = w.registry.find<WishController>();
    WillController *wills = w.registry.find<WillController>();
    CollectionController::Dependencies collectionUses;
    collectionUses.hub = w.hub;
    collectionUses.shops = w.shops;
    collectionUses.session = w.session;
    collectionUses.products = w.registry.find<ProductController>();
    collectionUses.container = w.store->container(QStringLiteral("collections"));
    collectionUses.messages = w.messages;
    collectionUses.collections = &w.services->need<CollectionProvider>();
    collectionUses.views = &w.services->need<ViewProvider>();
    // The host is read while wiring and kept in the callback, so each link uses the value the
    // settings had at that moment.
    collectionUses.shareLink = [host = w.settings->webHost](qint64 id, const QString &language) {
        return RecordRoutes::collectionShareLink(host, id, language);
    };
    QPointer<LanguageService> language(w.language);
    collectionUses.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
    // The language list is read at each call rather than copied now, so codes that arrive later
    // are seen; without the settings the result is an empty list.
    collectionUses.languageCodes = [settings = QPointer<SettingController>(w.referenceData)] {
        QStringList codes;
        if (settings)
            for (const Language &l : settings->languages())
                codes.append(l.code);
        return codes;
    };
    collectionUses.buildLink = w.shareLink;
    collectionUses.sellCollectionChanged
        = [market = QPointer<SellController>(w.sells)](const Collection &collection) {
              if (market)
                  market->collectionChanged(collection);
          };
    collectionUses.wishCollectionChanged
        = [wishes = QPointer<WishController>(wishes)](const Collection &collection) {
              if (wishes)
                  wishes->collectionChanged(collection);
          };
    collectionUses.willCollectionChanged
        = [wills = QPointer<WillController>(wills)](const Collection &collection) {
              if (wills)
                  wills->collectionChanged(collection);
          };
    // Unlike the callbacks above it carries a wish, not a collection: the one a new wish list was
    // saved in.
    collectionUses.addMyWish = [wishes = QPointer<WishController>(wishes)](const Wish &wish) {
        if (wishes)
            wishes->addMyWish(wish);
    };
    // The record is moved from here, so every dependency has to be set above this line. The
    // controller's ownership goes to the wiring, and the plain pointer is kept only for the
    // connection below.
    CollectionController *collectionList
        = w.put(std::make_unique<CollectionController>(std::move(collectionUses)));
    // A deleted collection's wishes leave the user's own.
    QObject::connect(
        collectionList, &CollectionController::collectionDeleted, wishes, &WishController::forgetCollection);
}

// The entry of the collections: its routes, the containers its state is kept in, its endpoint rows, its
// wiring (with the shop's lists, after the catalogue) and its services.
inline FeatureEntry collectionsEntry()
{
    using namespace entry;
    // Both "/collectionform/:collectionId" and "/collections/:collectionId" lead to
    // CollectionPage, while "/collections" alone is the listing. The container named here is the
    // one wireCollections asks the store for.
    FeatureEntry e { QStringLiteral("collections"),
        {
            route("/collectionform/", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collectionform/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collection", "CollectionPage", "Collections/CollectionPage.qml", F),
            route("/collections/:collectionId", "CollectionPage", "Collections/CollectionPage.qml"),
            route("/collections", "CollectionsPage", "Collections/CollectionsPage.qml", F),
        },
        { QStringLiteral("collections") }, collectionsEndpoints() };
    e.wire = &wireCollections;
    e.wiringPhase = WiringPhase::ShopLists;
    e.services = [](ProgramServices &set) {
        set.putInstances<CollectionController, CollectionProvider, ViewProvider>();
    };
    return e;
}
