/*
 * Creates a wish list in two steps that share `m_collection`: `start` replaces it with an empty
 * one, tied to the shop if there is one, and `saveCollection` saves a copy of it under the current
 * name. The saving is a coroutine, so the object and the tapped item may both be gone when it
 * resumes.
 */
#include "widgets/tiles/NewWishlist.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/collections/controllers/CollectionController.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "providers/ViewProvider.h"
#include "widgets/tiles/HomeSections.h"

#include <QPointer>

NewWishlist::NewWishlist(QObject *parent)
    : QObject(parent)
    , m_name(tr_(QStringLiteral("New Wishlist")))
{
}

void NewWishlist::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_collections = services.find<CollectionController>();
    m_views = services.find<ViewProvider>();
}

void NewWishlist::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void NewWishlist::start()
{
    Json body = Json::object();
    body.set(u"type", Json(m_viewType));
    body.set(u"id", Json(nullptr));
    // Runs detached, so the fresh list below waits for no reply; without a provider only the
    // record is skipped.
    if (m_views)
        startDetached(m_views->postView(std::move(body)), QStringLiteral("Recording a view"));
    m_collection = Collection();
    if (m_shop.canConvert<Shop>() && m_shop.value<Shop>().id > 0)
        m_collection.shopId = m_shop.value<Shop>().id;
}

QCoro::Task<bool> NewWishlist::saveCollection(QQuickItem *anchor)
{
    CollectionController *collections = m_collections;
    if (!collections)
        co_return false;
    Collection fresh = m_collection;
    fresh.title = m_name;
    Json names = Json::object();
    names.set(u"en", Json(m_name));
    names.set(u"fr", Json(m_name));
    fresh.name = names;
    // Both are held weakly across the wait: a destroyed object ends the coroutine before any
    // member is touched, and a destroyed item becomes a null anchor.
    QPointer<NewWishlist> self(this);
    QPointer<QQuickItem> opener(anchor);
    auto saving = collections->saveNew(fresh);
    const std::optional<Collection> saved = co_await saving;
    if (!self)
        co_return false;
    if (!saved) {
        MessageService::instance()->showError(tr_(QStringLiteral("Couldn't save wishlist")));
        co_return false;
    }
    // `this->` is needed because the local `saved` hides the signal of that name.
    Q_EMIT this->saved();
    // Its products next, where the user fills it.
    ListingClicks clicks(this);
    clicks.collectionClick(opener.data(), *saved, true);
    co_return true;
}

void NewWishlist::save(QQuickItem *anchor)
{
    startDetached(saveCollection(anchor), QStringLiteral("Saving a new wish list"));
}

#include "moc_NewWishlist.cpp"
