// CollectionController: its state, the stored lists, the listings and the
// collection shown, and the picker's choice. The saves and the changes sent
// to the server are in CollectionSaving.cpp, the copy and the share in
// CollectionSharing.cpp, the form's editors in CollectionEdits.cpp.

#include "features/collections/controllers/CollectionController.h"
#include "features/collections/controllers/CollectionParts.h"

#include "controllers/AuthController.h"
#include "controllers/StoredRecordLists.h"
#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/Collection.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Photo.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ViewProvider.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

// The two keys inside the container; onInit writes them and restoreLists reads them, so both sides
// have to use the same names.
const QString kCollectionsKey = QStringLiteral("collections");
const QString kNewCollectionsKey = QStringLiteral("newcollections");

// Bits of m_unrestored, one for each stored list still waiting for its restore. They are combined
// and cleared separately, so each value has to be its own power of two.
enum StoredCollectionList : unsigned { StoredCollections = 1, StoredNew = 2 };

// The key by which the list models tell rows apart. A collection with id 42 gives "42"; an unsaved
// one with uid "C-7-1" gives "uid:C-7-1", and the prefix keeps a uid from ever matching an id.
QString collectionRowKey(const Collection &c)
{
    return c.id ? QString::number(*c.id) : QStringLiteral("uid:") + c.uid.value_or(QString());
}

// Reads a route's text as a number, ignoring blanks around it: " 12 " gives 12, while "12a", an
// empty text or a missing one gives none. Callers can so tell "no number" from a real 0.
std::optional<qint64> integerOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// Checks the three dependencies the controller cannot work without, then ties the list models to
// their lists and the products' saves to m_awaitedProducts.
CollectionController::CollectionController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(uses))
    , m_pagination(freshPagination())
    , m_myPagination(freshPagination())
    , m_collectionsModel(collectionRowKey)
    , m_myModel(collectionRowKey)
{
    required(m_deps.messages, "CollectionController::messages");
    required(m_deps.collections, "CollectionController::collections");
    required(m_deps.views, "CollectionController::views");
    // The models hold their own rows, so code that changes m_collections or m_myCollections has to
    // emit the matching signal, or the views keep the old rows.
    connect(this, &CollectionController::collectionsChanged, this,
        [this] { m_collectionsModel.assign(m_collections); });
    connect(this, &CollectionController::myCollectionsChanged, this,
        [this] { m_myModel.assign(m_myCollections); });
    if (m_deps.products)
        connect(m_deps.products, &ProductController::saved, this, [this](const Product &product, bool) {
            // The awaited products are filed by uid, and only a product with a server id can be
            // put into a collection.
            if (product.id <= 0 || !product.uid)
                return;
            const auto awaited = m_awaitedProducts.constFind(*product.uid);
            if (awaited == m_awaitedProducts.cend())
                return;
            // Copied before the erase, which ends the iterator's entry. Erasing first also means
            // that a later save of the same product does not put it in again.
            const Collection collection = *awaited;
            m_awaitedProducts.erase(awaited);
            // Still shown, it takes the product as the picker's tap does (a
            // wish list as a wish); otherwise as any product put into it.
            if (idOf(collection) == idOf(m_collection)) {
                // toggleProduct takes out a product that is already in the collection, so it is
                // called only when the product is not there yet.
                if (!holdsProduct(product.id))
                    toggleProduct(product);
            } else {
                addProductToCollection(collection, product);
            }
        });
}

// Files a collection under the uid of a product still being made; the constructor's handler picks
// it up when that product is saved. Without a uid, or for a collection without a server id,
// nothing is filed. A second call with the same uid replaces the first collection.
void CollectionController::takeWhenSaved(const QString &uid, const Collection &collection)
{
    if (!uid.isEmpty() && idOf(collection) > 0)
        m_awaitedProducts.insert(uid, collection);
}

CollectionController::~CollectionController() = default;

MessageService *CollectionController::messages() const
{
    return m_deps.messages;
}

Pagination CollectionController::freshPagination(bool my)
{
    Pagination p;
    p.my = my;
    return p;
}

// As soon as one side has an id, only the ids count, so a saved collection (5) never equals an
// unsaved one (0), even with the same uid. The uids decide only when neither has an id; a missing
// uid counts as empty.
bool CollectionController::sameCollection(const Collection &a, const Collection &b)
{
    if (idOf(a) > 0 || idOf(b) > 0)
        return idOf(a) == idOf(b);
    return a.uid.value_or(QString()) == b.uid.value_or(QString());
}

// User 7 with shop 3 at 1700000000000000 gives "C-7-3-1700000000000000"; without a shop the middle
// part is left out, giving "C-7-1700000000000000".
QString CollectionController::newCollectionUid(
    qint64 userId, std::optional<qint64> shopId, qint64 epochMicros)
{
    QString uid = QStringLiteral("C-") + QString::number(userId);
    if (shopId)
        uid += u'-' + QString::number(*shopId);
    return uid + u'-' + QString::number(epochMicros);
}

// ---- Start hook and the stored lists --------------------------------------------------

void CollectionController::writeList(const QString &key, const QList<Collection> &list) const
{
    // Without a container the lists live in memory only. A failed write is logged and the list in
    // memory stays as it is.
    KvContainer *box = m_deps.container;
    if (box && !writeRecordList(*box, key, list))
        qCWarning(lcControllers).noquote() << QStringLiteral("stored %1 not written").arg(key);
}

// Ties the lists to their stored copies and starts the restore. The connections come first, so
// that a change made while the restore is still running is noticed and written.
void CollectionController::onInit()
{
    // Connected once, however often this hook runs; a second set of connections would write each
    // list twice per change.
    if (!m_watching) {
        m_watching = true;
        connect(this, &CollectionController::collectionsChanged, this, [this] {
            // The list has changed since the restore began, so the stored copy is out of date:
            // clearing the bit keeps restoreLists from putting it over the newer list.
            m_unrestored &= ~unsigned(StoredCollections);
            writeList(kCollectionsKey, m_collections);
        });
        connect(this, &CollectionController::newCollectionsChanged, this, [this] {
            m_unrestored &= ~unsigned(StoredNew);
            writeList(kNewCollectionsKey, m_newCollections);
        });
    }
    startDetached(restoreLists(), QStringLiteral("Restoring the collection lists"));
}

// Reads the two stored lists once the container is loaded and decodes them on a worker. Only a
// list not changed meanwhile is replaced. With both bits set the mask is 3; a collectionsChanged
// during the wait leaves 2, so only the new collections are taken from the store.
QCoro::Task<> CollectionController::restoreLists()
{
    KvContainer *box = m_deps.container;
    if (!box)
        co_return;
    m_unrestored |= StoredCollections | StoredNew;
    ++m_restoreRuns;
    QPointer<CollectionController> self(this);
    if (!box->isLoaded()) {
        auto loaded = nextSignal(box, &KvContainer::loaded);
        co_await loaded;
        // The controller can be destroyed during any wait here, so self is tested after each one
        // before a member is touched.
        if (!self)
            co_return;
    }
    struct Restored
    {
        std::optional<QList<Collection>> collections, fresh;
    };
    // The container is read here, on the calling thread, and the worker gets only the values read.
    // The lambda captures neither the controller nor the container.
    auto decode = [listed = box->read(kCollectionsKey), fresh = box->read(kNewCollectionsKey)] {
        return Restored { decodedRecordList<Collection>(kCollectionsKey, listed),
            decodedRecordList<Collection>(kNewCollectionsKey, fresh) };
    };
    QCoro::Task<Restored> decoding = onWorker(std::move(decode));
    Restored restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // A list that could not be decoded is none and leaves the one in memory alone.
    if ((m_unrestored & StoredCollections) && restored.collections) {
        m_collections = std::move(*restored.collections);
        // The model is filled by hand because collectionsChanged is not emitted: its handler would
        // write back the very list just read.
        m_collectionsModel.assign(m_collections);
    }
    if ((m_unrestored & StoredNew) && restored.fresh)
        m_newCollections = std::move(*restored.fresh);
    m_unrestored = 0;
    Q_EMIT changed();
}

// ---- State ----------------------------------------------------------------------------

void CollectionController::setSelectedCollections(const QList<Collection> &chosen)
{
    m_selected = chosen;
    Q_EMIT changed();
}

// Tells of the change even when the same collection is set again; no comparison is made.
void CollectionController::setCollection(const Collection &collection)
{
    m_collection = collection;
    notifyCollection();
}

// Two signals, because the properties read from the collection notify through collectionChanged,
// while openState, askedId and the loading flags notify through changed. getCollection relies on
// this to announce the state it sets just before setCollection.
void CollectionController::notifyCollection()
{
    Q_EMIT collectionChanged();
    Q_EMIT changed();
}

// Changes only the term the pages read and starts no search. The equality test keeps a field bound
// both ways from signalling without end.
void CollectionController::setTerm(const QString &term)
{
    if (m_term == term)
        return;
    m_term = term;
    Q_EMIT changed();
}

void CollectionController::setPhotoIndex(int index)
{
    if (m_photoIndex == index)
        return;
    m_photoIndex = index;
    Q_EMIT changed();
}

void CollectionController::setPagination(const Pagination &pagination)
{
    m_pagination = pagination;
    Q_EMIT changed();
}

void CollectionController::setMyPagination(const Pagination &pagination)
{
    m_myPagination = pagination;
    Q_EMIT changed();
}

void CollectionController::setCategories(const QList<Category> &categories)
{
    m_categories = categories;
    Q_EMIT changed();
}

// ---- Loading ------------------------------------------------------------------------------

QCoro::Task<> CollectionController::getCollectionsFromServer(QString section)
{
    // A paging record whose "to" is 0 ends the paging: nothing more is asked until a fresh record
    // is set. The loading flag lets one page be fetched at a time.
    if (m_pagination.to == 0 || m_loading)
        co_return;
    m_loading = true;
    Q_EMIT changed();
    Json query = m_pagination.toJson();
    query.set(u"home", Json(QStringLiteral("home")));
    query.set(u"api", Json(QStringLiteral("true")));
    if (!section.isEmpty())
        query.set(u"section", Json(section));
    // The chosen categories travel as one text value holding the JSON array of their ids, not as a
    // nested array. Without a choice the key is left out.
    if (!m_categories.isEmpty()) {
        Json ids = Json::array();
        for (const Category &c : m_categories)
            ids.append(Json(c.id.value_or(0)));
        query.set(u"categories", Json(QString::fromUtf8(ids.dump())));
    }
    QPointer<CollectionController> self(this);
    auto request = m_deps.collections->getCollections(std::move(query));
    ApiResult<Page<Collection>> reply = co_await request;
    if (!self)
        co_return;
    // Cleared before the reply is looked at, so that a failed load can be tried again.
    m_loading = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("collections not loaded:") << reply.errorMessage(kCollectionUnknownError);
        Q_EMIT changed();
        co_return;
    }
    // The server's paging record replaces ours and is what the next call sends; without one the
    // old record stays, and the same page would be asked for again.
    if (reply->meta)
        m_pagination = *reply->meta;
    for (Collection c : reply->data) {
        c.home = true;
        // The products that came along go to the catalogue too, so they are known there without a
        // fetch of their own.
        if (m_deps.products && !c.products.isEmpty())
            m_deps.products->addProducts(c.products);
        bool found = false;
        // A collection already listed is replaced in its place and keeps its row; one not found
        // goes to the end. Pages that overlap so give no double rows.
        for (Collection &entry : m_collections)
            if (idOf(entry) == idOf(c)) {
                entry = c;
                found = true;
                break;
            }
        if (!found)
            m_collections.append(c);
    }
    // Emitted once after the whole page, since each emission refills the model and, after onInit,
    // writes the stored list.
    Q_EMIT collectionsChanged();
    Q_EMIT changed();
}

// Loads the next page of the user's own collections. It works like getCollectionsFromServer but
// tests no loading flag itself: loadMyCollections does that before starting it.
QCoro::Task<> CollectionController::getMyCollectionsFromServer()
{
    if (m_myPagination.to == 0)
        co_return;
    m_loadingMine = true;
    Q_EMIT changed();
    Json query = m_myPagination.toJson();
    query.set(u"me", Json(QStringLiteral("true")));
    query.set(u"api", Json(QStringLiteral("true")));
    QPointer<CollectionController> self(this);
    auto request = m_deps.collections->getCollections(std::move(query), QStringLiteral("/my/collections"));
    ApiResult<Page<Collection>> reply = co_await request;
    if (!self)
        co_return;
    m_loadingMine = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("own collections not loaded:") << reply.errorMessage(kCollectionUnknownError);
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_myPagination = *reply->meta;
    for (Collection c : reply->data) {
        bool found = false;
        for (Collection &entry : m_myCollections)
            if (idOf(entry) == idOf(c)) {
                // The home mark is set by the general listing, not by this request, so the value
                // of the entry being replaced is carried over.
                c.home = entry.home;
                entry = c;
                found = true;
                break;
            }
        if (!found)
            m_myCollections.append(c);
    }
    Q_EMIT myCollectionsChanged();
    Q_EMIT changed();
}

void CollectionController::loadCollections(const QString &section)
{
    startDetached(getCollectionsFromServer(section), QStringLiteral("Loading collections"));
}

void CollectionController::loadMyCollections()
{
    if (m_loadingMine)
        return;
    startDetached(getMyCollectionsFromServer(), QStringLiteral("Loading own collections"));
}

void CollectionController::refreshCollections()
{
    // A guest's list is left alone, before anything is cleared.
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return;
    // A refresh lists everyone's collections again: "my" stays false.
    m_collections.clear();
    Q_EMIT collectionsChanged();
    m_pagination = freshPagination(false);
    // A load still under way would otherwise make getCollectionsFromServer return at its first
    // test, and the emptied list would not be asked for again.
    m_loading = false;
    loadCollections();
}

void CollectionController::refreshMyCollections()
{
    m_myPagination = freshPagination(false);
    // Reset for the same reason as in refreshCollections: loadMyCollections returns at once while
    // the flag is set. The rows stay and are replaced one by one as the reply brings them.
    m_loadingMine = false;
    loadMyCollections();
}

bool CollectionController::hasCategory(qint64 categoryId) const
{
    return std::any_of(m_categories.cbegin(), m_categories.cend(),
        [categoryId](const Category &c) { return c.id.value_or(0) == categoryId; });
}

// Changes the filter only; the listing keeps its rows until reloadCollections asks for it again. A
// category without an id counts as 0.
void CollectionController::toggleCategory(const Category &category)
{
    const qint64 id = category.id.value_or(0);
    if (hasCategory(id))
        m_categories.removeIf([id](const Category &c) { return c.id.value_or(0) == id; });
    else
        m_categories.append(category);
    Q_EMIT changed();
}

// Sets the filter and drops the search term, then lists from the first page. The fresh paging
// record made by reloadCollections carries no earlier term either.
void CollectionController::applyCategories(const QList<Category> &categories, const QString &section)
{
    m_categories = categories;
    m_term.clear();
    reloadCollections(section);
}

void CollectionController::reloadCollections(const QString &section)
{
    // The paging record has to be fresh before the load: the old one would ask for a later page,
    // or for nothing at all if its "to" is 0.
    m_pagination = freshPagination(false);
    m_collections.clear();
    Q_EMIT collectionsChanged();
    Q_EMIT changed();
    loadCollections(section);
}

void CollectionController::searchCollections(const QString &term, const QString &section, bool my)
{
    m_term = term;
    m_pagination = freshPagination(my);
    // The term is kept twice: m_term is what the pages show, while the copy in the paging record
    // is what goes into the request.
    m_pagination.term = term;
    m_collections.clear();
    Q_EMIT collectionsChanged();
    Q_EMIT changed();
    loadCollections(section);
}

void CollectionController::chooseCategories(const QVariantList &categories)
{
    setCategories(SellController::categoriesOf(categories));
}

void CollectionController::moreCollections(const QString &term, const QString &section)
{
    if (m_loading)
        return;
    // The paging record may have been replaced by the server's after the last page, so the term is
    // put in again before the next request.
    m_pagination.term = term;
    Q_EMIT changed();
    loadCollections(section);
}

QCoro::Task<std::optional<Collection>> CollectionController::getCollection(
    std::optional<QString> collectionId, std::optional<QString> shopId, std::optional<Collection> col,
    std::optional<QString> ref, bool refresh)
{
    // Whatever was asked before is no longer the one to show.
    ++m_openTurn;
    // Most answers below come from memory, so the state starts as shown; it turns to Opening only
    // when another collection has to be fetched. The asked id is 0 when the text is missing or not
    // a number.
    m_openState = Shown;
    m_askedId = col ? qint64(idOf(*col)) : integerOf(collectionId).value_or(0);
    if (col) {
        setCollection(*col);
        viewCollection();
        co_return std::optional<Collection>(m_collection);
    }
    // The collection already shown is reused only if its products are complete: with 3 products
    // held of a count of 10, the search goes on below.
    const std::optional<qint64> id = integerOf(collectionId);
    if (!refresh && id && *id != 0 && *id == idOf(m_collection)
        && m_collection.products.size() >= m_collection.productsCount) {
        viewCollection();
        co_return std::optional<Collection>(m_collection);
    }
    QPointer<CollectionController> self(this);
    const std::optional<qint64> shop = integerOf(shopId);
    if (shopId && m_deps.shops) {
        // The shop goes to the collection it was fetched for, whichever is
        // current when it arrives.
        auto fetchShop
            = [](QPointer<CollectionController> controller, ShopController *shops, QString shopText,
                  std::optional<qint64> wantedId, std::optional<QString> wantedUid) -> QCoro::Task<> {
            // This lambda captures nothing and takes what it needs as parameters, because the
            // coroutine outlives the lambda object. Parameters are copied into the coroutine's
            // frame; captures would be gone after the first wait.
            auto fetching = shops->getShop(shopText);
            std::optional<Shop> fetched = co_await fetching;
            if (!controller || !fetched)
                co_return;
            const auto meant = [&](const Collection &c) {
                // A positive id decides alone; the uid is compared only for a collection that has
                // none yet.
                if (wantedId && *wantedId > 0)
                    return idOf(c) == *wantedId;
                return wantedUid && c.uid == wantedUid;
            };
            bool listed = false;
            for (Collection &entry : controller->m_collections)
                if (meant(entry)) {
                    entry.shop = *fetched;
                    listed = true;
                }
            if (listed)
                Q_EMIT controller->collectionsChanged();
            if (meant(controller->m_collection)) {
                controller->m_collection.shop = *fetched;
                controller->notifyCollection();
                controller->viewCollection();
            }
        };
        // With an id the target is known at once, so the shop is fetched alongside the collection.
        if (id && *id >= 1) {
            startDetached(
                fetchShop(self, m_deps.shops, *shopId, id, std::nullopt), QStringLiteral("Fetching a shop"));
        } else {
            // An unsaved collection is known by its uid, made or found below.
            QTimer::singleShot(0, this, [this, fetchShop, shopText = *shopId] {
                startDetached(fetchShop(QPointer<CollectionController>(this), m_deps.shops, shopText,
                                  std::nullopt, m_collection.uid),
                    QStringLiteral("Fetching a shop"));
            });
        }
    }
    // Without a positive id there is nothing to ask the server for: the listed collection with the
    // uid in ref is shown or, failing that, a new one is made. No view is recorded on this path.
    if (!id || *id < 1) {
        if (ref && !ref->isEmpty()) {
            for (const Collection &entry : std::as_const(m_collections))
                if (entry.uid == *ref) {
                    setCollection(entry);
                    co_return std::optional<Collection>(m_collection);
                }
        }
        const RecordContext &context = RecordContext::current();
        Collection fresh;
        // The clock gives milliseconds, so 1700000000123 becomes 1700000000123000 in the uid.
        fresh.uid
            = newCollectionUid(context.signedInUserId(), shop, QDateTime::currentMSecsSinceEpoch() * 1000);
        fresh.shopId = shop;
        if (shop) {
            // If the shop is one of the user's own, its record and currency are there at once,
            // without waiting for the fetch. The copy drops the shop's products, so the new
            // collection does not carry them along.
            for (const Shop &s : context.signedInUserShops())
                if (s.id == *shop) {
                    Shop owned = s;
                    owned.products.clear();
                    fresh.currencyCode = owned.currencyCode;
                    fresh.shop = std::move(owned);
                    break;
                }
        }
        setCollection(fresh);
        co_return std::optional<Collection>(m_collection);
    }
    if (!refresh) {
        // A listed collection is shown as it is, without a request; passing refresh skips this and
        // asks the server.
        for (const Collection &entry : std::as_const(m_collections))
            if (idOf(entry) == *id) {
                setCollection(entry);
                viewCollection();
                co_return std::optional<Collection>(m_collection);
            }
    }
    // Remembers which request this is. Each later call raises m_openTurn, so a reply that lands
    // after another collection was asked for can be told apart and dropped.
    const quint64 turn = m_openTurn;
    m_loadingCollection = true;
    // Another collection than the one shown: the page waits for it with
    // nothing of the last one on screen to edit or save. A refresh of the one
    // shown keeps it shown.
    if (idOf(m_collection) != *id) {
        m_openState = Opening;
        setCollection(Collection());
    }
    Q_EMIT changed();
    auto request = m_deps.collections->getCollection(*id);
    ApiResult<Collection> reply = co_await request;
    if (!self)
        co_return std::nullopt;
    // Another collection was asked for meanwhile: it is that one's turn.
    if (turn != m_openTurn)
        co_return std::nullopt;
    m_loadingCollection = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collection %1 not loaded:").arg(*id)
                                           << reply.errorMessage(kCollectionUnknownError);
        // Only a page that was waiting with nothing shown turns to NotFound; a failed refresh
        // leaves the shown collection and its state alone.
        if (m_openState == Opening)
            m_openState = NotFound;
        Q_EMIT changed();
        co_return std::nullopt;
    }
    m_openState = Shown;
    Collection loaded = reply.value();
    // A shop fetched meanwhile stays with it.
    if (!loaded.shop && idOf(m_collection) == idOf(loaded) && m_collection.shop)
        loaded.shop = m_collection.shop;
    // setCollection comes before viewCollection, which reads the current collection. addCollection
    // also puts the loaded copy into the listing, so the next opening finds it there.
    setCollection(loaded);
    addCollection(loaded);
    viewCollection();
    co_return std::optional<Collection>(m_collection);
}

// Routes give an empty text for a missing value, while getCollection tells a missing value by
// none, so each empty text is turned into none here.
void CollectionController::open(
    const QString &collectionId, const QString &shopId, const QString &uid, bool refresh)
{
    startDetached(getCollection(collectionId.isEmpty() ? std::nullopt : std::optional<QString>(collectionId),
                      shopId.isEmpty() ? std::nullopt : std::optional<QString>(shopId), std::nullopt,
                      uid.isEmpty() ? std::nullopt : std::optional<QString>(uid), refresh),
        QStringLiteral("Opening a collection"));
}

void CollectionController::viewCollection()
{
    // An unsaved collection has no id to count, and one the user can edit is not counted as
    // viewed.
    if (idOf(m_collection) <= 0 || m_collection.canEdit())
        return;
    Json body = Json::object();
    body.set(u"type", Json(QStringLiteral("collection")));
    body.set(u"id", Json(QString::number(idOf(m_collection))));
    startDetached(m_deps.views->postView(std::move(body)), QStringLiteral("Recording a collection view"));
}

void CollectionController::addCollection(const Collection &collection)
{
    for (Collection &entry : m_collections)
        if (sameCollection(entry, collection)) {
            // The incoming copy need not carry the home mark, so the listed entry's own is kept.
            const bool home = entry.home;
            entry = collection;
            entry.home = home;
            Q_EMIT collectionsChanged();
            return;
        }
    m_collections.prepend(collection);
    Q_EMIT collectionsChanged();
}

Shop CollectionController::collectionShop() const
{
    return m_collection.shop ? Shop(*m_collection.shop) : Shop();
}

// Wraps each photo in a QVariant, since QML reads this property as a plain list of values; no
// photos gives an empty list.
QVariantList CollectionController::collectionPhotos() const
{
    QVariantList out;
    if (m_collection.photos)
        for (const Photo &photo : *m_collection.photos)
            out.append(QVariant::fromValue(photo));
    return out;
}

void CollectionController::toggleSelected(const Collection &collection)
{
    const qint64 id = idOf(collection);
    if (isSelected(id))
        m_selected.removeIf([id](const Collection &c) { return idOf(c) == id; });
    else
        m_selected.append(collection);
    Q_EMIT changed();
}

bool CollectionController::isSelected(qint64 id) const
{
    return std::any_of(
        m_selected.cbegin(), m_selected.cend(), [id](const Collection &c) { return idOf(c) == id; });
}

// Starts the choice with the given collections and opens the picker, then waits until
// finishSelection emits selectionFinished. The awaited result is that signal's list.
QCoro::Task<QList<Collection>> CollectionController::selectCollections(QList<Collection> initial)
{
    m_selected = std::move(initial);
    Q_EMIT changed();
    QPointer<CollectionController> self(this);
    Navigation::to(QStringLiteral("/mycollections"));
    auto closing = nextSignal(this, &CollectionController::selectionFinished);
    const QList<Collection> chosen = co_await closing;
    co_return chosen;
}

void CollectionController::chooseProductCollections()
{
    if (!m_deps.products)
        return;
    // A lambda without captures, with guarded pointers as parameters, for the same reason as
    // fetchShop in getCollection: its coroutine goes on after this method has returned.
    const auto run
        = [](QPointer<CollectionController> self, QPointer<ProductController> products) -> QCoro::Task<> {
        auto choosing
            = self->selectCollections(products->product().collections.value_or(QList<Collection>()));
        const QList<Collection> chosen = co_await choosing;
        if (!products)
            co_return;
        // The product is read again after the wait, so that changes made to it while the picker
        // was open are kept and only its collections are replaced.
        Product edited = products->product();
        edited.collections = chosen;
        products->setProduct(edited);
    };
    startDetached(run(QPointer<CollectionController>(this), QPointer<ProductController>(m_deps.products)),
        QStringLiteral("Choosing a product's collections"));
}

// The other half of selectCollections: the signal wakes the waiting coroutine and carries a choice
// that may be empty.
void CollectionController::finishSelection()
{
    Q_EMIT selectionFinished(m_selected);
}

// The shop record decides which list counts: with one, the collection's own products; without one,
// the products of its wishes. Wishes that name no product are passed over, so the result can be
// shorter than the list of wishes.
QList<Product> CollectionController::collectionProducts() const
{
    if (m_collection.shop)
        return m_collection.products;
    QList<Product> out;
    for (const Wish &wish : m_collection.wishes)
        if (wish.product)
            out.append(*wish.product);
    return out;
}

// Filters a copy by title, so the collection itself is not changed. An empty term keeps every
// product.
QList<Product> CollectionController::productsMatching(const QString &term) const
{
    QList<Product> out = collectionProducts();
    if (!term.isEmpty())
        out.removeIf([&term](const Product &p) { return !p.title.contains(term, Qt::CaseInsensitive); });
    return out;
}

#include "moc_CollectionController.cpp"
