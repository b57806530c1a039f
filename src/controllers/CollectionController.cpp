/*
 * Keeps the general and own collection lists, the one collection being viewed or edited and the
 * selection, and moves them between the server, the key-value container and the local store.
 * Server work runs in coroutines that test a QPointer before touching the controller again. A
 * collection with a shop id above zero is saved as a listing (Sell), one without as a wish list,
 * which decides the reply's type and where a copy is kept. onInit() connects the list signals to
 * the stored copies, so list changes must emit their signal. Taps on products show at once and are
 * undone when refused.
 */
#include "controllers/CollectionController.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/ProductController.h"
#include "controllers/RowAsSent.h"
#include "controllers/SellController.h"
#include "controllers/ShopController.h"
#include "controllers/StoredRecordLists.h"
#include "core/Worker.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Sell.h"
#include "models/Photo.h"
#include "models/Sell.h"
#include "models/Shop.h"
#include "models/Wish.h"
#include "models/support/RecordContext.h"
#include "models/support/StoreKeys.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/objectstore/Store.h"
#include "providers/CollectionProvider.h"
#include "providers/ViewProvider.h"
#include "services/RecordForms.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

const QString kCollectionsKey = QStringLiteral("collections");
const QString kNewCollectionsKey = QStringLiteral("newcollections");
const QString kCollectionUnknownError = QStringLiteral("An unknown error occurred. Please try again.");

// Bit flags, combined in m_unrestored to tell which lists still wait for their stored copy.
enum StoredCollectionList : unsigned { StoredCollections = 1, StoredNew = 2 };

// The key by which the list models tell rows apart: "42" for a collection with id 42, "uid:C-12-5"
// for an unsaved one with that uid. The prefix keeps a uid made of digits from being taken for an
// id.
QString collectionRowKey(const Collection &c)
{
    return c.id ? QString::number(*c.id) : QStringLiteral("uid:") + c.uid.value_or(QString());
}

// A missing id reads as 0, so a test for `> 0` asks whether the server knows the collection.
qint64 idOf(const Collection &c)
{
    return c.id.value_or(0);
}

// A missing shop reads as 0 in the same way; 0 stands for a wish list in the saving code.
qint64 shopOf(const Collection &c)
{
    return c.shopId.value_or(0);
}

// Spaces around the number are allowed: " 12 " gives 12. Missing, empty or non-numeric text gives
// nothing.
std::optional<qint64> integerOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A listing of this collection's shop offering it: by its id, or by the
// uid of the unsaved collection it embeds.
bool offerOfCollection(const Sell &offer, const Collection &collection)
{
    if (offer.shopId != shopOf(collection) || offer.type != QStringLiteral("collection"))
        return false;
    // The test for a positive id keeps an unsaved collection, whose id reads as 0, from matching
    // every listing whose type id is 0.
    if (idOf(collection) > 0 && offer.typeId == idOf(collection))
        return true;
    // The collection's uid has to be present, because two missing uids would compare equal and
    // join unrelated records.
    return offer.collection && collection.uid && offer.collection->uid == collection.uid;
}

// The product's entry of a shop's collection: its id and, for a variant,
// that variant.
qsizetype productRow(const Collection &c, qint64 productId, qint64 variantId)
{
    for (qsizetype i = 0; i < c.products.size(); ++i) {
        const Product &p = c.products.at(i);
        // Without a variant the first entry of the product matches, whatever its variant. With
        // entries (5, variant 1) and (5, variant 2), asking for product 5 and variant 2 gives row
        // 1, and asking for product 5 alone gives row 0.
        if (p.id == productId && (variantId <= 0 || p.variantId.value_or(0) == variantId))
            return i;
    }
    return -1;
}

qsizetype wishRow(const Collection &c, qint64 productId)
{
    for (qsizetype i = 0; i < c.wishes.size(); ++i)
        if (c.wishes.at(i).typeId == productId)
            return i;
    return -1;
}

// A tap on a product of the picker: takes its entry out when `row` holds
// one, else appends `make()`; true when it added.
template<class Entry, class Make> bool flipEntry(QList<Entry> &entries, qsizetype row, Make make)
{
    // `row` has to come from the same list just before this call, since it is used as an index
    // without another search.
    if (row >= 0) {
        entries.removeAt(row);
        return false;
    }
    entries.append(make());
    return true;
}

// Puts back what one tap changed in `now`'s `entries` (found by `rowOf`):
// takes out the entry it added, or returns the one it removed to its former
// place; later taps on other products stay.
template<class Entry, class RowOf>
void undoTap(Collection &now, const Collection &before, QList<Entry> Collection::*entries, RowOf rowOf, bool adding)
{
    // Works on the list as it is now, not on the old copy. If C was removed from [A, B, C] and A
    // after it, the list is [B]; C stood at 2, the smaller of 2 and the size 1 is 1, and the
    // result is [B, C]. An entry that is already back, or already gone, is left alone.
    QList<Entry> &list = now.*entries;
    const qsizetype row = rowOf(now);
    const qsizetype old = rowOf(before);
    if (adding && row >= 0)
        list.removeAt(row);
    else if (!adding && row < 0 && old >= 0)
        list.insert(std::min(old, list.size()), (before.*entries).at(old));
}

// A known collection is replaced where it stands, so its row does not move; only a new one goes to
// the front.
void upsertFront(QList<Collection> &list, const Collection &collection)
{
    for (Collection &entry : list)
        if (CollectionController::sameCollection(entry, collection)) {
            entry = collection;
            return;
        }
    list.prepend(collection);
}

} // namespace

CollectionController::CollectionController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(uses))
    , m_pagination(freshPagination())
    , m_myPagination(freshPagination())
    , m_collectionsModel(collectionRowKey)
    , m_myModel(collectionRowKey)
{
    // The models follow the lists only through these signals. Code that changes a list without
    // emitting has to assign the model itself, as restoreLists() does.
    connect(this, &CollectionController::collectionsChanged, this,
        [this] { m_collectionsModel.assign(m_collections); });
    connect(this, &CollectionController::myCollectionsChanged, this, [this] { m_myModel.assign(m_myCollections); });
    if (m_deps.products)
        connect(m_deps.products, &ProductController::saved, this, [this](const Product &product, bool) {
            // A product can be matched only by the uid it was registered under in takeWhenSaved(),
            // and can be added only once it has a server id.
            if (product.id <= 0 || !product.uid)
                return;
            const auto awaited = m_awaitedProducts.constFind(*product.uid);
            if (awaited == m_awaitedProducts.cend())
                return;
            // Copied before the erase, which ends the life of the entry the iterator points to.
            // Erasing makes the wait a single one: a later save of the same product adds nothing.
            const Collection collection = *awaited;
            m_awaitedProducts.erase(awaited);
            // Still shown, it takes the product as the picker's tap does (a
            // wish list as a wish); otherwise as any product put into it.
            if (idOf(collection) == idOf(m_collection)) {
                // toggleProduct() would take out a product that is already held, so this is asked
                // first.
                if (!holdsProduct(product.id))
                    toggleProduct(product);
            } else {
                addProductToCollection(collection, product);
            }
        });
}

// Registers a collection that shall receive a product still being made. The collection needs a
// server id because the product is added to it by id; a second call with the same uid replaces the
// first.
void CollectionController::takeWhenSaved(const QString &uid, const Collection &collection)
{
    if (!uid.isEmpty() && idOf(collection) > 0)
        m_awaitedProducts.insert(uid, collection);
}

CollectionController::~CollectionController() = default;

// The instance given at construction wins; without one the shared service is used.
MessageService *CollectionController::messages() const
{
    return m_deps.messages ? m_deps.messages : MessageService::instance();
}

Pagination CollectionController::freshPagination(bool my)
{
    Pagination p;
    p.my = my;
    return p;
}

// As soon as one side has an id, only the ids count: a saved collection 7 and an unsaved draft
// with the same uid are different. The uids decide only between two collections without an id,
// where a missing uid equals an empty one.
bool CollectionController::sameCollection(const Collection &a, const Collection &b)
{
    if (idOf(a) > 0 || idOf(b) > 0)
        return idOf(a) == idOf(b);
    return a.uid.value_or(QString()) == b.uid.value_or(QString());
}

// User 12 and shop 5 at 1700000000123000 give "C-12-5-1700000000123000"; without a shop the middle
// number is left out, giving "C-12-1700000000123000".
QString CollectionController::newCollectionUid(qint64 userId, std::optional<qint64> shopId, qint64 epochMicros)
{
    QString uid = QStringLiteral("C-") + QString::number(userId);
    if (shopId)
        uid += u'-' + QString::number(*shopId);
    return uid + u'-' + QString::number(epochMicros);
}

// ---- Start hook and the stored lists --------------------------------------------------

void CollectionController::writeList(const QString &key, const QList<Collection> &list) const
{
    // Without a container nothing is stored and nothing is reported; a write that fails leaves a
    // console line, and the list in memory stays valid.
    KvContainer *box = m_deps.container;
    if (box && !writeRecordList(*box, key, list))
        qCWarning(lcControllers).noquote() << QStringLiteral("stored %1 not written").arg(key);
}

void CollectionController::onInit()
{
    // A second call restores the lists again but must not connect again, or every change would be
    // written twice.
    if (!m_watching) {
        m_watching = true;
        connect(this, &CollectionController::collectionsChanged, this, [this] {
            // A list changed before its stored copy is decoded is the newer one. Clearing its bit
            // keeps restoreLists() from replacing it with the old content.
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

QCoro::Task<> CollectionController::restoreLists()
{
    KvContainer *box = m_deps.container;
    if (!box)
        co_return;
    // Both bits are set before the first wait, so a change made at any time during the restore can
    // clear its own.
    m_unrestored |= StoredCollections | StoredNew;
    ++m_restoreRuns;
    QPointer<CollectionController> self(this);
    // The container may still be loading, and its values are read only after it reports that it is
    // loaded.
    if (!box->isLoaded()) {
        auto loaded = nextSignal(box, &KvContainer::loaded);
        co_await loaded;
        if (!self)
            co_return;
    }
    struct Restored
    {
        std::optional<QList<Collection>> collections, fresh;
    };
    // The raw values are read here, when the lambda is built, and only the decoding runs on the
    // worker. The container itself is not touched from the other thread.
    auto decode = [listed = box->read(kCollectionsKey), fresh = box->read(kNewCollectionsKey)] {
        return Restored { decodedRecordList<Collection>(kCollectionsKey, listed), decodedRecordList<Collection>(kNewCollectionsKey, fresh) };
    };
    QCoro::Task<Restored> decoding = onWorker(std::move(decode));
    Restored restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // Taken only if nothing changed the list meanwhile and the stored text could be decoded;
    // otherwise the list in memory stays.
    if ((m_unrestored & StoredCollections) && restored.collections) {
        m_collections = std::move(*restored.collections);
        // The model is filled directly. Emitting collectionsChanged() here would write the list
        // just read straight back to the container.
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

void CollectionController::setCollection(const Collection &collection)
{
    m_collection = collection;
    notifyCollection();
}

void CollectionController::notifyCollection()
{
    // The narrower signal comes first, then the general one that the other state of the controller
    // shares. Changes to m_collection are announced through this method so that neither is
    // forgotten.
    Q_EMIT collectionChanged();
    Q_EMIT changed();
}

void CollectionController::setTerm(const QString &term)
{
    // Setting the same term again emits nothing, which also stops a two-way binding from going
    // round in circles.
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
    // A reply's meta replaces the pagination, so a page that ends at 0 stops the paging here. The
    // second test keeps two loads from asking for the same page at once.
    if (m_pagination.to == 0 || m_loading)
        co_return;
    m_loading = true;
    Q_EMIT changed();
    Json query = m_pagination.toJson();
    query.set(u"home", Json(QStringLiteral("home")));
    query.set(u"api", Json(QStringLiteral("true")));
    if (!section.isEmpty())
        query.set(u"section", Json(section));
    if (!m_categories.isEmpty()) {
        Json ids = Json::array();
        for (const Category &c : m_categories)
            ids.append(Json(c.id.value_or(0)));
        // The ids travel as one string that holds a JSON array, not as a nested array in the
        // query.
        query.set(u"categories", Json(QString::fromUtf8(ids.dump())));
    }
    QPointer<CollectionController> self(this);
    auto request = CollectionProvider::instance().getCollections(std::move(query));
    ApiResult<Page<Collection>> reply = co_await request;
    if (!self)
        co_return;
    m_loading = false;
    // The pagination and the list stay as they were, so the next call asks for the same page
    // again.
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collections not loaded:") << reply.errorMessage(kCollectionUnknownError);
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_pagination = *reply->meta;
    // Merged by id: a collection already listed is replaced where it stands and others are
    // appended. Pages that overlap therefore make no duplicates, and rows already shown keep their
    // order.
    for (Collection c : reply->data) {
        // Marks the collections that came through this general list; addCollection() and the own
        // list's merge keep the mark when they replace an entry.
        c.home = true;
        // Products that come inside a collection are handed to the product controller, so that
        // they are known there too.
        if (m_deps.products && !c.products.isEmpty())
            m_deps.products->addProducts(c.products);
        bool found = false;
        for (Collection &entry : m_collections)
            if (idOf(entry) == idOf(c)) {
                entry = c;
                found = true;
                break;
            }
        if (!found)
            m_collections.append(c);
    }
    // Emitted once after the whole page: the signal reassigns the model and, after onInit(),
    // writes the stored list.
    Q_EMIT collectionsChanged();
    Q_EMIT changed();
}

QCoro::Task<> CollectionController::getMyCollectionsFromServer()
{
    // Only the end of the paging is tested here. Running two loads side by side is prevented in
    // loadMyCollections(), so callers should come through that method.
    if (m_myPagination.to == 0)
        co_return;
    m_loadingMine = true;
    Q_EMIT changed();
    Json query = m_myPagination.toJson();
    query.set(u"me", Json(QStringLiteral("true")));
    query.set(u"api", Json(QStringLiteral("true")));
    QPointer<CollectionController> self(this);
    auto request = CollectionProvider::instance().getCollections(std::move(query), QStringLiteral("/my/collections"));
    ApiResult<Page<Collection>> reply = co_await request;
    if (!self)
        co_return;
    m_loadingMine = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("own collections not loaded:") << reply.errorMessage(kCollectionUnknownError);
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_myPagination = *reply->meta;
    for (Collection c : reply->data) {
        bool found = false;
        for (Collection &entry : m_myCollections)
            if (idOf(entry) == idOf(c)) {
                // The mark belongs to the entry held here and is carried over, because the next
                // line replaces the entire entry.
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
    // Without a signed-in user the lists stay as they are, instead of being emptied for a load
    // that is not wanted.
    const RecordContext &context = RecordContext::current();
    if (!context.isSignedIn())
        return;
    // A refresh lists everyone's collections again: "my" stays false.
    m_collections.clear();
    Q_EMIT collectionsChanged();
    m_pagination = freshPagination(false);
    // A flag left from a load still under way would make the call below return at once.
    m_loading = false;
    loadCollections();
}

void CollectionController::refreshMyCollections()
{
    // The own list is not emptied: the reply is merged into it by id, so the rows stay on screen
    // during the refresh.
    m_myPagination = freshPagination(false);
    m_loadingMine = false;
    loadMyCollections();
}

bool CollectionController::hasCategory(qint64 categoryId) const
{
    return std::any_of(m_categories.cbegin(), m_categories.cend(),
        [categoryId](const Category &c) { return c.id.value_or(0) == categoryId; });
}

void CollectionController::toggleCategory(const Category &category)
{
    // Categories without an id all read as 0 and so count as one and the same for this toggle.
    const qint64 id = category.id.value_or(0);
    if (hasCategory(id))
        m_categories.removeIf([id](const Category &c) { return c.id.value_or(0) == id; });
    else
        m_categories.append(category);
    Q_EMIT changed();
}

void CollectionController::applyCategories(const QList<Category> &categories, const QString &section)
{
    // The search term is dropped along with the old categories; the fresh pagination made by the
    // reload carries none either.
    m_categories = categories;
    m_term.clear();
    reloadCollections(section);
}

void CollectionController::reloadCollections(const QString &section)
{
    // The pagination is reset before the load because the request's query is built from it; the
    // old one would ask for a later page of the new list.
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
    // The term is set on the pagination too, since that is what the query is made of; m_term alone
    // would not reach the server.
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
    // The pagination left by the last reply is kept, so this asks for what follows in the same
    // list and only renews the term.
    m_pagination.term = term;
    Q_EMIT changed();
    loadCollections(section);
}

// Tries the cheapest source first: the collection handed in, the current one if complete, a listed
// one, and the server last. A missing, unreadable or non-positive id finds an unsaved collection
// by `ref` or makes a new one. `refresh` skips the current and the listed copy but not a
// collection handed in.
QCoro::Task<std::optional<Collection>> CollectionController::getCollection(std::optional<QString> collectionId,
    std::optional<QString> shopId, std::optional<Collection> col, std::optional<QString> ref, bool refresh)
{
    // Whatever was asked before is no longer the one to show.
    ++m_openTurn;
    m_openState = Shown;
    // Remembers which collection was asked for; an id that is missing or cannot be read counts as
    // 0.
    m_askedId = col ? qint64(idOf(*col)) : integerOf(collectionId).value_or(0);
    if (col) {
        setCollection(*col);
        viewCollection();
        co_return std::optional<Collection>(m_collection);
    }
    const std::optional<qint64> id = integerOf(collectionId);
    // The current collection is used only if it holds all its products. With a count of 30 and 20
    // products held, the code goes on to the list or the server.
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
        auto fetchShop = [](QPointer<CollectionController> controller, ShopController *shops, QString shopText,
                             std::optional<qint64> wantedId, std::optional<QString> wantedUid) -> QCoro::Task<> {
            auto fetching = shops->getShop(shopText);
            std::optional<Shop> fetched = co_await fetching;
            if (!controller || !fetched)
                co_return;
            // A positive id decides alone. Without one the uid is compared, and a missing uid
            // matches nothing.
            const auto meant = [&](const Collection &c) {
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
            // The current collection is a copy of its own, so it needs the shop as well as the
            // list entry. If another one is current by now, it stays untouched.
            if (meant(controller->m_collection)) {
                controller->m_collection.shop = *fetched;
                controller->notifyCollection();
                controller->viewCollection();
            }
        };
        if (id && *id >= 1) {
            startDetached(fetchShop(self, m_deps.shops, *shopId, id, std::nullopt), QStringLiteral("Fetching a shop"));
        } else {
            // An unsaved collection is known by its uid, made or found below.
            QTimer::singleShot(0, this, [this, fetchShop, shopText = *shopId] {
                startDetached(fetchShop(QPointer<CollectionController>(this), m_deps.shops, shopText, std::nullopt,
                                  m_collection.uid),
                    QStringLiteral("Fetching a shop"));
            });
        }
    }
    if (!id || *id < 1) {
        // An unsaved collection that is already listed is opened again by its uid, so that a
        // second one is not started in its place.
        if (ref && !ref->isEmpty()) {
            for (const Collection &entry : std::as_const(m_collections))
                if (entry.uid == *ref) {
                    setCollection(entry);
                    co_return std::optional<Collection>(m_collection);
                }
        }
        const RecordContext &context = RecordContext::current();
        Collection fresh;
        // The clock gives milliseconds, so the factor of 1000 brings them to the unit the uid is
        // built from: 1700000000123 becomes 1700000000123000.
        fresh.uid = newCollectionUid(context.signedInUserId(), shop, QDateTime::currentMSecsSinceEpoch() * 1000);
        fresh.shopId = shop;
        if (shop) {
            // The shop is taken from the signed-in user's own shops without asking the server. Its
            // products are dropped from the copy so that the collection does not carry them along.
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
        // A listed copy is shown without a request, even if it holds fewer products than the
        // collection counts; only `refresh` goes past it.
        for (const Collection &entry : std::as_const(m_collections))
            if (idOf(entry) == *id) {
                setCollection(entry);
                viewCollection();
                co_return std::optional<Collection>(m_collection);
            }
    }
    // Taken after the increment at the top. Each later call raises m_openTurn, so an answer that
    // finds another number there belongs to an earlier request and is dropped.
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
    auto request = CollectionProvider::instance().getCollection(*id);
    ApiResult<Collection> reply = co_await request;
    if (!self)
        co_return std::nullopt;
    // Another collection was asked for meanwhile: it is that one's turn.
    if (turn != m_openTurn)
        co_return std::nullopt;
    // Reset only by the latest request, because an overtaken one has already returned above.
    m_loadingCollection = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collection %1 not loaded:").arg(*id) << reply.errorMessage(kCollectionUnknownError);
        // Only a page that was waiting with nothing to show turns into "not found"; a failed
        // refresh leaves the shown collection usable.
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
    // The current collection is set first, so that the page can show it, and the list then takes
    // the same copy. viewCollection() comes last because it reads the current collection.
    setCollection(loaded);
    addCollection(loaded);
    viewCollection();
    co_return std::optional<Collection>(m_collection);
}

void CollectionController::open(const QString &collectionId, const QString &shopId, const QString &uid, bool refresh)
{
    // Empty strings from the views become missing values. getCollection() starts a shop fetch for
    // any shop id that is present, so an empty one must not count as present.
    startDetached(getCollection(collectionId.isEmpty() ? std::nullopt : std::optional<QString>(collectionId),
                      shopId.isEmpty() ? std::nullopt : std::optional<QString>(shopId), std::nullopt,
                      uid.isEmpty() ? std::nullopt : std::optional<QString>(uid), refresh),
        QStringLiteral("Opening a collection"));
}

void CollectionController::viewCollection()
{
    // Views are recorded only for collections the server knows, and not for people who can edit
    // them, whose own visits would otherwise count.
    if (idOf(m_collection) <= 0 || m_collection.canEdit())
        return;
    Json body = Json::object();
    body.set(u"type", Json(QStringLiteral("collection")));
    body.set(u"id", Json(QString::number(idOf(m_collection))));
    startDetached(ViewProvider::instance().postView(std::move(body)), QStringLiteral("Recording a collection view"));
}

void CollectionController::addCollection(const Collection &collection)
{
    for (Collection &entry : m_collections)
        if (sameCollection(entry, collection)) {
            // The flag of the listed entry outlives the replacement: a collection opened on its
            // own does not lose its place among the general ones.
            const bool home = entry.home;
            entry = collection;
            entry.home = home;
            Q_EMIT collectionsChanged();
            return;
        }
    m_collections.prepend(collection);
    Q_EMIT collectionsChanged();
}

// ---- Saving ---------------------------------------------------------------------------------

ApiForm CollectionController::collectionForm(const Collection &collection, bool withWish)
{
    ApiForm form;
    // These three fields are held back from the generic ones: the categories go as a list of ids
    // under "types" below, and the products and the shop are not sent with a save.
    for (const auto &[name, value] : formFieldsOf(collection.toServerJson()))
        if (name != QStringLiteral("products") && name != QStringLiteral("categories") && name != QStringLiteral("shop"))
            form.field(name, value);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    Json types = Json::array();
    for (const Category &c : collection.categories)
        types.append(Json(c.id.value_or(0)));
    form.field(QStringLiteral("types"), QString::fromUtf8(types.dump()));
    // Follows the same test by which the saving methods choose to read the reply as a Sell;
    // changing one without the other would decode the wrong type.
    if (shopOf(collection) > 0)
        form.field(QStringLiteral("with_sell"), QStringLiteral("true"));
    // saveNew() asks for this and reads the reply for a collection without a shop as a Wish.
    if (withWish)
        form.field(QStringLiteral("with_wish"), QStringLiteral("true"));
    return form;
}

namespace {

// One "images[]" part per photo to upload, in the photos' order.
// A photo a save uploads: content held here, or a file of its own picked here
// that the server does not have yet.
bool photoIsNew(const Photo &photo)
{
    // A photo that has an id but no bytes is one the server already holds, so it is not sent
    // again.
    return photo.bytes || (!photo.id && photoMayBeSent(photo));
}

void addImageParts(ApiForm &form, const std::optional<QList<Photo>> &photos)
{
    if (!photos)
        return;
    for (const Photo &photo : *photos) {
        if (!photoIsNew(photo))
            continue;
        std::optional<QByteArray> content = photoUploadContent(photo);
        // A photo whose content cannot be read is passed over, and the others are still sent.
        if (!content)
            continue;
        ApiForm::File part;
        part.name = QStringLiteral("images[]");
        // The name comes from the photo, else from its path, else it is "photo". Only the last
        // part is sent, so "/tmp/a/b.jpg" becomes "b.jpg".
        part.fileName = QFileInfo(photo.name.value_or(photo.path.value_or(QStringLiteral("photo")))).fileName();
        part.data = std::move(*content);
        form.file(std::move(part));
    }
}

} // namespace

void CollectionController::takeWish(const Wish &wish)
{
    // The hook replaces the session's list rather than adding to it, so a wish is taken in one
    // place only.
    if (m_deps.addMyWish)
        m_deps.addMyWish(wish);
    else if (m_deps.session)
        m_deps.session->addWish(wish);
}

void CollectionController::tellSaved(const Collection &saved)
{
    // Each listener is optional. The other parts that hold a copy of the collection learn of a
    // change only through this method, so it is called after local edits as well as after saves.
    if (m_deps.wishCollectionChanged)
        m_deps.wishCollectionChanged(saved);
    if (m_deps.willCollectionChanged)
        m_deps.willCollectionChanged(saved);
    if (m_deps.sellCollectionChanged)
        m_deps.sellCollectionChanged(saved);
}

void CollectionController::mergeListing(
    const Sell &offer, const Collection &sent, bool byUid, const RowAsSent<objectbox::Sell> *asSent)
{
    if (!m_deps.hub)
        return;
    Sell kept = offer;
    // The listing takes the uid of the collection that was sent, so that it meets the row kept
    // under that uid before the server gave an id.
    if (byUid)
        kept.uid = sent.uid.value_or(QString());
    // A change saved here while the send was under way stays, marked, in the
    // store and in the hub, and goes with the next send.
    if (asSent && !asSent->writeUnlessChanged([&](objectstore::Store &store) { kept.toObjectBox(store); }))
        return;
    HubList<Sell> &offers = m_deps.hub->sellList();
    // A row matches by the server's id, by the uid sent, or by offering the same collection. The
    // tests for a positive id and a non-empty uid keep unsaved rows without either from matching
    // each other.
    const qsizetype row = offers.indexWhere([&](const Sell &s) {
        return (offer.id > 0 && s.id == offer.id) || (byUid && sent.uid && !sent.uid->isEmpty() && s.uid == *sent.uid)
            || offerOfCollection(s, sent);
    });
    if (row >= 0)
        offers.replaceAt(row, kept);
    else
        offers.insertAt(0, kept);
    // With `asSent` the store was already written above, under its check for changes; writing
    // again here would bypass that check.
    if (!asSent && m_deps.hub->store())
        kept.toObjectBox(*m_deps.hub->store());
}

void CollectionController::keepUnsaved(const Collection &collection)
{
    DataController *hub = m_deps.hub;
    if (!hub)
        return;
    const std::shared_ptr<objectstore::Store> store = hub->store();
    // Without a shop there is no listing to mark, so the collection itself goes to the store.
    if (shopOf(collection) <= 0) {
        // A wish list is kept under its uid, so that "saved locally" holds.
        if (store)
            collection.toObjectBox(*store);
        return;
    }
    HubList<Sell> &offers = hub->sellList();
    const qsizetype row = offers.indexWhere([&](const Sell &s) { return offerOfCollection(s, collection); });
    Sell offer;
    if (row >= 0) {
        // The known listing is changed rather than built anew, so its id and the fields not set
        // here survive.
        offer = offers.at(row);
        offer.collection = collection;
        offer.price = collection.price;
        // Marks the listing as holding changes that the server does not have yet.
        offer.unsaved = 1;
        offers.replaceAt(row, offer);
    } else {
        // A listing that does not exist on the server has id 0, so the collection's uid identifies
        // it until a save gives it one.
        offer.id = 0;
        offer.type = QStringLiteral("collection");
        offer.typeId = idOf(collection);
        offer.shopId = shopOf(collection);
        offer.price = collection.price;
        offer.reductionType = QStringLiteral("amount");
        offer.uid = collection.uid.value_or(QString());
        offer.collection = collection;
        if (collection.shop)
            offer.shop = *collection.shop;
        offer.unsaved = 1;
        offers.insertAt(0, offer);
    }
    // Written last, when either branch has filled the listing completely; the hub's list already
    // shows it.
    if (store)
        offer.toObjectBox(*store);
}

QCoro::Task<bool> CollectionController::save()
{
    if (m_collection.title.isEmpty()) {
        messages()->showError(tr_(QStringLiteral("Please provide a collection title")));
        co_return false;
    }
    Q_EMIT changed();
    QPointer<CollectionController> self(this);
    // The copy fixes what this save sends: the editor may change the current collection while the
    // request is under way.
    Collection sent = m_collection;
    ApiForm files;
    if (sent.photos) {
        LoaderHandle sorting = messages()->showLoader(true);
        // The upload parts are read before the list is reduced to the photos the server has, since
        // the new ones are dropped from it below.
        addImageParts(files, sent.photos);
        QList<Photo> kept;
        for (const Photo &photo : *sent.photos)
            if (!photoIsNew(photo))
                kept.append(photo);
        sorting.close();
        // An empty result does not replace the list, so a collection whose photos are all new
        // keeps them in both copies.
        if (!kept.isEmpty()) {
            sent.photos = kept;
            m_collection.photos = kept;
        }
    }
    ApiForm form = collectionForm(sent, false);
    // The fields are built from the reduced photo list, so the parts gathered earlier are added
    // afterwards.
    for (const ApiForm::File &part : std::as_const(files.files))
        form.file(part);
    const bool asOffer = shopOf(sent) > 0;
    LoaderHandle sending = messages()->showLoader(true);
    // Exactly one of the two is filled, chosen by `asOffer`; every later access has to follow the
    // same test.
    std::optional<ApiResult<Sell>> offerReply;
    std::optional<ApiResult<Collection>> collectionReply;
    if (asOffer) {
        auto request = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        offerReply = co_await request;
    } else {
        auto request = CollectionProvider::instance().postCollection(std::move(form));
        collectionReply = co_await request;
    }
    sending.close();
    if (!self)
        co_return false;
    const bool ok = asOffer ? offerReply->ok() : collectionReply->ok();
    if (!ok) {
        const ApiRefusal &refusal = asOffer ? offerReply->refusal() : collectionReply->refusal();
        if (!refusal.offline()) {
            // A refusal with a message is the server's judgement on the content, so it is shown
            // and nothing is kept locally. Without a message, or offline, the collection is stored
            // as unsaved below.
            if (refusal.message && !refusal.message->isEmpty()) {
                messages()->showError(*refusal.message);
                co_return false;
            }
            messages()->showError(tr_(kCollectionUnknownError));
        } else {
            messages()->showError(tr_(QStringLiteral("Connection error. Collection saved locally")));
        }
        keepUnsaved(m_collection);
        // False also covers the case where the collection was kept locally, so the form stays
        // open.
        co_return false;
    }
    Collection saved;
    if (asOffer) {
        const Sell &offer = offerReply->value();
        // The reply is a listing that may come without its collection; what was sent then stands
        // in for it.
        if (offer.collection)
            saved = *offer.collection;
        else
            saved = sent;
        mergeListing(offer, sent, false);
    } else {
        saved = collectionReply->value();
        if (m_deps.hub && m_deps.hub->store())
            saved.toObjectBox(*m_deps.hub->store());
    }
    m_collection = saved;
    notifyCollection();
    // Goes by sameCollection(): an entry with the saved id is replaced in place, and otherwise the
    // collection is added at the front.
    upsertFront(m_collections, saved);
    Q_EMIT collectionsChanged();
    // The shop on screen holds its own list of collections, which is brought up to date only if
    // the saved one belongs to that shop. The shop is edited as a copy and set again, so that its
    // controller learns of the change.
    if (m_deps.shops && shopOf(saved) > 0 && shopOf(saved) == m_deps.shops->currentShopId()) {
        Shop shop = m_deps.shops->currentShop();
        bool found = false;
        for (Collection &entry : shop.collections)
            if (idOf(entry) == idOf(saved)) {
                entry = saved;
                found = true;
            }
        if (!found)
            shop.collections.append(saved);
        m_deps.shops->setCurrentShop(shop);
    }
    tellSaved(saved);
    co_return true;
}

void CollectionController::saveCollection()
{
    // Nothing is saved for a collection that did not load: what the page
    // holds then is no collection of the person's.
    if (m_saving || m_openState != Shown)
        return;
    // Blocks a second save until the coroutine below clears it, which it does for a failed save as
    // well.
    m_saving = true;
    Q_EMIT changed();
    const auto run = [](QPointer<CollectionController> controller) -> QCoro::Task<> {
        auto saving = controller->save();
        const bool ok = co_await saving;
        if (!controller)
            co_return;
        controller->m_saving = false;
        Q_EMIT controller->changed();
        if (!ok)
            co_return;
        // Copied because a receiver of the first signal may change the current collection before
        // the second one is sent.
        const Collection saved = controller->m_collection;
        Q_EMIT controller->formClosed(controller->m_lastForm, true, saved);
        // The pointer is tested again, since a receiver of formClosed() may have destroyed the
        // controller.
        if (controller)
            Q_EMIT controller->saved(saved);
    };
    startDetached(run(QPointer<CollectionController>(this)), QStringLiteral("Saving a collection"));
}

// Opens a collection form and gives back what it saved, or nothing when it was closed without
// saving or the controller is gone. It relies on the new page taking the number after m_lastForm.
QCoro::Task<std::optional<Collection>> CollectionController::openFormAndWait(QPointer<CollectionController> collections,
    QString route)
{
    if (!collections)
        co_return std::nullopt;
    // The page the route makes is the next collection page.
    const int form = collections->m_lastForm + 1;
    // Other forms' closings may come first, in the same turn as this one's.
    auto closings = signalQueue(collections.data(), &CollectionController::formClosed);
    Navigation::to(route);
    while (collections) {
        auto closing = closings.next();
        const std::tuple<int, bool, Collection> closed = co_await closing;
        // Closings of other forms arrive through the same signal. With m_lastForm at 3 this waits
        // for form 4 and passes over a closing of form 3.
        if (std::get<0>(closed) != form)
            continue;
        if (!std::get<1>(closed))
            co_return std::nullopt;
        const Collection saved = std::get<2>(closed);
        co_return saved;
    }
    co_return std::nullopt;
}

void CollectionController::closeForm(int form)
{
    // Reports a form that closed without saving: the false flag ends a wait in openFormAndWait()
    // with no collection, and the empty one is not read.
    Q_EMIT formClosed(form, false, Collection {});
}

// Sends a collection without touching the current one. Unlike save() it shows no error and keeps
// nothing locally on failure: it logs the reason and returns nothing, and the caller tells the
// user.
QCoro::Task<std::optional<Collection>> CollectionController::saveNew(Collection collection)
{
    ApiForm form = collectionForm(collection, true);
    addImageParts(form, collection.photos);
    const bool asOffer = shopOf(collection) > 0;
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    std::optional<Collection> saved;
    if (asOffer) {
        auto request = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Sell> reply = co_await request;
        sending.close();
        if (!self)
            co_return std::nullopt;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return std::nullopt;
        }
        saved = reply->collection ? *reply->collection : collection;
        // Matched by uid as well, because a new collection has no id by which its local listing
        // could be found.
        mergeListing(reply.value(), collection, true);
    } else {
        auto request = Provider::fetch<Wish>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Wish> reply = co_await request;
        sending.close();
        if (!self)
            co_return std::nullopt;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return std::nullopt;
        }
        // The wish may come without its collection; the one that was sent is then reported as the
        // result.
        saved = reply->collection ? *reply->collection : collection;
        takeWish(reply.value());
    }
    tellSaved(*saved);
    co_return saved;
}

// Sends a collection kept earlier and says whether the server took it. A failure is only logged,
// and the stored copy is not changed, so it can be sent again.
QCoro::Task<bool> CollectionController::saveOld(Collection collection)
{
    ApiForm form = collectionForm(collection, false);
    addImageParts(form, collection.photos);
    const bool asOffer = shopOf(collection) > 0;
    QPointer<CollectionController> self(this);
    Collection saved = collection;
    if (asOffer) {
        // The stored listing being sent: the one the hub holds for the
        // collection, else the one kept under the collection's own key.
        QString listingKey = collection.uid.value_or(QString());
        if (m_deps.hub) {
            const HubList<Sell> &offers = m_deps.hub->sellList();
            const qsizetype row = offers.indexWhere([&](const Sell &s) { return offerOfCollection(s, collection); });
            // The key follows the listing's own id and uid, which can differ from those of the
            // collection it offers.
            if (row >= 0)
                listingKey = storeKeyOf(offers.at(row).id, offers.at(row).uid);
        }
        // Made before the request, because it is the state at sending time that the store is
        // compared with when the answer comes.
        const RowAsSent<objectbox::Sell> asSent(m_deps.hub ? m_deps.hub->store() : nullptr, listingKey);
        auto request = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Sell> reply = co_await request;
        if (!self)
            co_return false;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return false;
        }
        // A reply without a collection leaves the one that was sent as the saved one.
        if (reply->collection)
            saved = *reply->collection;
        mergeListing(reply.value(), collection, true, &asSent);
    } else {
        auto request = CollectionProvider::instance().postCollection(std::move(form));
        ApiResult<Collection> reply = co_await request;
        if (!self)
            co_return false;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return false;
        }
        saved = reply.value();
    }
    tellSaved(saved);
    co_return true;
}

QCoro::Task<bool> CollectionController::renameCollection(QString title)
{
    editTitle(title);
    // Copied after the title is edited, and kept for telling later whether the same collection is
    // still current.
    const Collection sent = m_collection;
    QPointer<CollectionController> self(this);
    auto saving = saveNew(sent);
    const std::optional<Collection> saved = co_await saving;
    if (!self)
        co_return false;
    if (!saved) {
        messages()->showError(tr_(QStringLiteral("Couldn't save wishlist")));
        Q_EMIT renamed(false);
        co_return false;
    }
    // The editor's own changes stay; it now names the collection the server
    // made, so that the next rename updates it. A tap made meanwhile on
    // another collection keeps that one current.
    if (sameCollection(m_collection, sent) && saved->id) {
        m_collection.id = saved->id;
        // An owner is taken over only if the reply names one, so a missing user id does not wipe
        // the known one.
        if (saved->userId > 0)
            m_collection.userId = saved->userId;
        notifyCollection();
    }
    Q_EMIT renamed(true);
    co_return true;
}

void CollectionController::rename(const QString &title)
{
    startDetached(renameCollection(title), QStringLiteral("Renaming a collection"));
}

// ---- Other operations -----------------------------------------------------------------------

void CollectionController::addProductToCollection(Collection collection, Product product)
{
    // A product already in the list is replaced in place; a new one goes to the front.
    const auto put = [&product](QList<Product> &products) {
        for (Product &p : products)
            if (p.id == product.id) {
                p = product;
                return;
            }
        products.prepend(product);
    };
    put(collection.products);
    // The current collection gets the product on its own and is not replaced by the parameter,
    // which may be an older copy without the editor's changes.
    if (idOf(collection) == idOf(m_collection)) {
        put(m_collection.products);
        notifyCollection();
    }
    // The id has to be positive, or an unsaved collection would overwrite the first unsaved entry
    // of the list.
    for (Collection &entry : m_collections)
        if (idOf(entry) > 0 && idOf(entry) == idOf(collection)) {
            entry = collection;
            Q_EMIT collectionsChanged();
            break;
        }
    if (m_deps.products)
        m_deps.products->addProduct(product);
    // Takes its values as parameters and captures nothing, because the lambda object is gone when
    // the coroutine resumes.
    const auto send = [](QPointer<CollectionController> self, qint64 collectionId, qint64 productId) -> QCoro::Task<> {
        LoaderHandle sending = self->messages()->showLoader(true);
        auto request = CollectionProvider::instance().addProductToCollection(collectionId, productId);
        ApiResult<Collection> reply = co_await request;
        sending.close();
        if (!self || !reply.ok())
            co_return;
        self->tellSaved(self->m_collection);
        self->messages()->showSuccess(tr_(QStringLiteral("Product added to collection successfully")));
    };
    startDetached(send(QPointer<CollectionController>(this), idOf(collection), product.id),
        QStringLiteral("Adding a product to a collection"));
}

bool CollectionController::holdsProduct(qint64 productId, qint64 variantId) const
{
    // Without a shop the contents are the wishes, and the variant plays no part. With a shop they
    // are the products, and asking without a variant finds the product in any variant.
    if (!m_collection.shop)
        return wishRow(m_collection, productId) >= 0;
    if (variantId > 0)
        return productRow(m_collection, productId, variantId) >= 0;
    return std::any_of(m_collection.products.cbegin(), m_collection.products.cend(),
        [productId](const Product &p) { return p.id == productId; });
}

void CollectionController::toggleProduct(const Product &product, qint64 variantId)
{
    // The server changes a collection by its id, so a tap on an unsaved one does nothing.
    if (idOf(m_collection) <= 0)
        return;
    // The state before the tap goes along with the request: a refusal is undone from it, and it
    // also decides which kind of request is sent.
    const Collection before = m_collection;
    bool adding = false;
    if (!m_collection.shop) {
        adding = flipEntry(m_collection.wishes, wishRow(m_collection, product.id), [&] {
            Wish wish;
            // A wish with id 0 holds the place until sendToggle() puts the server's wish there.
            wish.id = 0;
            wish.type = QStringLiteral("product");
            wish.typeId = product.id;
            wish.product = product;
            return wish;
        });
    } else {
        adding = flipEntry(m_collection.products, productRow(m_collection, product.id, variantId), [&] {
            Product entry = product;
            // Zero or below means no variant and is stored as a missing value, so that
            // productRow() finds the entry again.
            entry.variantId = variantId > 0 ? std::optional<qint64>(variantId) : std::nullopt;
            entry.variant = nullptr;
            for (const Variant &v : product.variants)
                if (v.id == variantId)
                    entry.variant = v;
            return entry;
        });
        if (adding && m_collection.photos && product.photos)
            for (const Photo &photo : *product.photos) {
                // A photo counts as held only if it has an id equal to one in the collection;
                // photos without an id are appended each time.
                const bool held = std::any_of(m_collection.photos->cbegin(), m_collection.photos->cend(),
                    [&photo](const Photo &p) { return p.id && p.id == photo.id; });
                if (!held)
                    m_collection.photos->append(photo);
            }
    }
    // The screen and the other lists change before the server is asked, so that a tap shows at
    // once; sendToggle() puts things right if it is refused.
    notifyCollection();
    // Every list that shows the collection shows the change.
    tellSaved(m_collection);
    startDetached(sendToggle(before, product, variantId, adding), QStringLiteral("Changing a collection's products"));
}

// Sends one tap and settles its outcome. A refusal is undone, an offline reply leaves the change
// in place, and a wish made by the server replaces the local one.
QCoro::Task<> CollectionController::sendToggle(Collection before, Product product, qint64 variantId, bool adding)
{
    QPointer<CollectionController> self(this);
    const qint64 collectionId = idOf(before);
    QString refused;
    bool undo = false;
    std::optional<Wish> savedWish;
    if (!before.shop) {
        if (!m_deps.session)
            co_return;
        auto request = m_deps.session->addToWishList(QString::number(collectionId), product.description, product.id,
            adding ? QStringLiteral("true") : QStringLiteral("false"), QStringLiteral("product"), collectionId,
            QStringLiteral("collection"), adding ? 0 : variantId);
        auto reply = co_await request;
        if (!self)
            co_return;
        // Three outcomes are told apart: a refusal is undone, a wish is taken over when adding,
        // and no reply at all leaves the tap as it stands.
        if (reply && std::holds_alternative<SessionRefusal>(*reply)) {
            undo = true;
            refused = std::get<SessionRefusal>(*reply).message;
        } else if (reply && adding) {
            savedWish = std::get<Wish>(*reply);
        }
    } else if (adding) {
        Json body = Json::object();
        // The field is always present and is null for a product without a variant.
        body.set(u"variant_id", variantId > 0 ? Json(variantId) : Json(nullptr));
        auto request = CollectionProvider::instance().addProductToCollection(collectionId, product.id, std::move(body));
        ApiResult<Collection> reply = co_await request;
        if (!self)
            co_return;
        // Being offline is no refusal, so the change stays on screen and no error is shown.
        if (!reply.ok() && !reply.offline()) {
            undo = true;
            refused = reply.errorMessage(kCollectionUnknownError);
        }
    } else {
        auto request = CollectionProvider::instance().deleteProductFromCollection(collectionId, product.id,
            variantId > 0 ? std::optional<qint64>(variantId) : std::nullopt);
        ApiResult<Done> reply = co_await request;
        if (!self)
            co_return;
        if (!reply.ok() && !reply.offline()) {
            undo = true;
            refused = reply.errorMessage(kCollectionUnknownError);
        }
    }
    // With another collection on screen by now there is nothing to undo or fill in here, and no
    // error is shown for the one left behind.
    if (idOf(m_collection) != collectionId)
        co_return;
    if (savedWish) {
        const qsizetype row = wishRow(m_collection, product.id);
        // The entry may be gone again through a later tap; the server's wish then goes only to the
        // wish list below and is not put back into the collection.
        if (row >= 0) {
            m_collection.wishes[row] = *savedWish;
            notifyCollection();
        }
        takeWish(*savedWish);
        tellSaved(m_collection);
        co_return;
    }
    if (!undo)
        co_return;
    // Put back what this tap changed, leaving later taps on other products alone.
    if (!before.shop)
        undoTap(m_collection, before, &Collection::wishes,
            [&](const Collection &c) { return wishRow(c, product.id); }, adding);
    else
        undoTap(m_collection, before, &Collection::products,
            [&](const Collection &c) { return productRow(c, product.id, variantId); }, adding);
    // The undo has to reach the same places as the tap did, so both calls of toggleProduct() are
    // repeated.
    notifyCollection();
    tellSaved(m_collection);
    messages()->showError(refused.isEmpty() ? tr_(kCollectionUnknownError) : refused);
}

// Shows the given collection in the editor and the list first, then sends its status alone. The
// result says whether the server accepted it.
QCoro::Task<bool> CollectionController::updateStatus(Collection collection)
{
    if (idOf(collection) == idOf(m_collection)) {
        m_collection = collection;
        notifyCollection();
    }
    // Only the first entry with this id is replaced, and an id of 0 matches none, so unsaved
    // entries are left alone.
    for (Collection &entry : m_collections)
        if (idOf(entry) == idOf(collection) && idOf(entry) > 0) {
            entry = collection;
            Q_EMIT collectionsChanged();
            break;
        }
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    auto request = CollectionProvider::instance().updateStatus(idOf(collection), int(collection.status));
    ApiResult<Done> reply = co_await request;
    sending.close();
    if (!self)
        co_return false;
    if (reply.ok())
        co_return true;
    const std::optional<QString> &message = reply.refusal().message;
    if (message && !message->isEmpty())
        messages()->showError(*message);
    else
        qCWarning(lcControllers).noquote() << QStringLiteral("collection status not changed:") << reply.errorMessage(kCollectionUnknownError);
    co_return false;
}

void CollectionController::togglePublished()
{
    // A switch between two states: Published becomes Inactive, and every other status becomes
    // Published.
    Collection changedOne = m_collection;
    changedOne.status = changedOne.status == CollectionStatus::Published ? CollectionStatus::Inactive
                                                                          : CollectionStatus::Published;
    startDetached(updateStatus(changedOne), QStringLiteral("Publishing a collection"));
}

// Deletes on the server only and leaves both lists alone; removeCollection() is the one that also
// takes the collection out of them.
QCoro::Task<bool> CollectionController::deleteCollection(qint64 id)
{
    QPointer<CollectionController> self(this);
    auto request = CollectionProvider::instance().deleteCollection(id);
    ApiResult<Done> reply = co_await request;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collection %1 not deleted:").arg(id) << reply.errorMessage(kCollectionUnknownError);
        co_return false;
    }
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> CollectionController::removeCollection(Collection collection)
{
    const qint64 id = idOf(collection);
    if (id <= 0)
        co_return false;
    QPointer<CollectionController> self(this);
    // Taken before the wait because the error below is shown before the controller is known to be
    // alive still.
    MessageService *messages = this->messages();
    auto request = CollectionProvider::instance().deleteCollection(id);
    const ApiResult<Done> reply = co_await request;
    if (!reply.ok()) {
        // Nothing left the lists yet: the collection stays where it stood.
        if (messages)
            messages->showError(reply.errorMessage(kCollectionUnknownError));
        co_return false;
    }
    // The server has deleted the collection, so the answer is true even though no controller is
    // left to update its lists.
    if (!self)
        co_return true;
    const auto gone = [id](const Collection &c) { return idOf(c) == id; };
    // Both lists are cleared of it before any signal goes out, so a receiver finds neither still
    // holding it. Only a list that lost an entry is announced, which spares the other a model
    // update.
    const bool listed = self->m_collections.removeIf(gone) > 0;
    const bool mine = self->m_myCollections.removeIf(gone) > 0;
    if (listed)
        Q_EMIT self->collectionsChanged();
    if (mine)
        Q_EMIT self->myCollectionsChanged();
    Q_EMIT self->collectionDeleted(id);
    co_return true;
}

QCoro::Task<> CollectionController::copyCollection(Collection collection)
{
    Json json = collection.toJson();
    // Without its id and owner the copy is posted as a new collection; "old" names the one it was
    // made from, or is null if that was never saved.
    json.set(u"id", Json(nullptr));
    json.set(u"user_id", Json(nullptr));
    json.set(u"old", collection.id ? Json(*collection.id) : Json(nullptr));
    ApiForm form;
    for (const auto &[name, value] : formFieldsOf(json))
        form.field(name, value);
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    auto request = CollectionProvider::instance().postCollection(std::move(form));
    ApiResult<Collection> reply = co_await request;
    sending.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collection not copied:") << reply.errorMessage(kCollectionUnknownError);
        messages()->showError(tr_(QStringLiteral("Couldn't save.")));
        co_return;
    }
    // The list takes the server's version, which carries the new id; being unknown there, it goes
    // to the front.
    addCollection(reply.value());
}

void CollectionController::copy(const Collection &collection)
{
    startDetached(copyCollection(collection), QStringLiteral("Copying a collection"));
}

QString CollectionController::shareLink(const Collection &collection) const
{
    QString language = m_deps.language ? m_deps.language() : QString();
    // English is used when no language hook is set or when it gives an empty code.
    if (language.isEmpty())
        language = QStringLiteral("en");
    // Without a link hook the result is empty, and sharing then goes on with an empty link.
    return m_deps.shareLink ? m_deps.shareLink(idOf(collection), language) : QString();
}

QString CollectionController::socialTitle(const Collection &collection)
{
    // A price above zero goes in front of the title, separated by a space; otherwise the title
    // stands alone.
    if (collection.price > 0)
        return formatPrice(collection.currencyCode, collection.price) + u' ' + collection.title;
    return collection.title;
}

QCoro::Task<QString> CollectionController::shareCollection(Collection collection, bool shortLink)
{
    QPointer<CollectionController> self(this);
    const QString longLink = shareLink(collection);
    QString link = longLink;
    // Without a link builder the long link is shared as it is, whatever `shortLink` says.
    if (m_deps.buildLink) {
        auto building = m_deps.buildLink(
            collection.description, collection.getPhotoUrl(), socialTitle(collection), longLink, shortLink);
        link = co_await building;
    }
    // The signal needs a living controller, but the link is returned in either case because it no
    // longer depends on one.
    if (self)
        Q_EMIT shareRequested(link,
            tr_(QStringLiteral("Hi! Please take a look at my wishlist for *@title* on QuorVel @link"),
                { { QStringLiteral("title"), collection.title }, { QStringLiteral("link"), link } }));
    co_return link;
}

void CollectionController::share(const Collection &collection, bool shortLink)
{
    startDetached(shareCollection(collection, shortLink), QStringLiteral("Sharing a collection"));
}

bool CollectionController::canEdit(const Collection &collection) const
{
    const RecordContext &context = RecordContext::current();
    if (context.signedInUserId() <= 0)
        return false;
    // A collection without an id exists only here, so any signed-in user may edit it.
    if (!collection.id)
        return true;
    // A wish list belongs to its user alone; for one of another user the tests below decide, and
    // without a shop id the answer is no.
    if (shopOf(collection) == 0 && collection.userId == context.signedInUserId())
        return true;
    if (!collection.shopId)
        return false;
    // A shop's collection: one of the user's shops, and the right to edit
    // collections there. The server still decides.
    return context.ownsShop(*collection.shopId) && context.can(QStringLiteral("edit"), QStringLiteral("Collection"));
}

void CollectionController::editPhotos(const QVariantList &photos)
{
    // Values that are no photos are passed over. The list is set even if it ends up empty, so the
    // collection then has an empty list rather than none.
    QList<Photo> taken;
    taken.reserve(photos.size());
    for (const QVariant &value : photos)
        if (value.canConvert<Photo>())
            taken.append(value.value<Photo>());
    m_collection.photos = taken;
    notifyCollection();
}

Shop CollectionController::collectionShop() const
{
    // Gives an empty shop for a wish list, so the views need no test for a missing one.
    return m_collection.shop ? Shop(*m_collection.shop) : Shop();
}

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
    // Selection goes by id, so collections without one share the id 0 and are taken out together.
    const qint64 id = idOf(collection);
    if (isSelected(id))
        m_selected.removeIf([id](const Collection &c) { return idOf(c) == id; });
    else
        m_selected.append(collection);
    Q_EMIT changed();
}

bool CollectionController::isSelected(qint64 id) const
{
    return std::any_of(m_selected.cbegin(), m_selected.cend(), [id](const Collection &c) { return idOf(c) == id; });
}

// Opens the page of own collections and waits for the choice, starting from `initial`. It ends
// only when finishSelection() emits its signal; leaving the page alone does not resume it.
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
    const auto run = [](QPointer<CollectionController> self, QPointer<ProductController> products) -> QCoro::Task<> {
        // A product without collections starts with an empty selection.
        auto choosing = self->selectCollections(products->product().collections.value_or(QList<Collection>()));
        const QList<Collection> chosen = co_await choosing;
        if (!products)
            co_return;
        // The product is read again after the wait, so that edits made to it during the choice are
        // not lost when it is set.
        Product edited = products->product();
        edited.collections = chosen;
        products->setProduct(edited);
    };
    startDetached(run(QPointer<CollectionController>(this), QPointer<ProductController>(m_deps.products)),
        QStringLiteral("Choosing a product's collections"));
}

void CollectionController::finishSelection()
{
    // Sends the selection as it stands, which may be empty; m_selected is kept.
    Q_EMIT selectionFinished(m_selected);
}

QList<Product> CollectionController::collectionProducts() const
{
    if (m_collection.shop)
        return m_collection.products;
    QList<Product> out;
    // A wish without its product is left out, so this list can be shorter than the wishes, and its
    // rows must not be used as indexes into them.
    for (const Wish &wish : m_collection.wishes)
        if (wish.product)
            out.append(*wish.product);
    return out;
}

QList<Product> CollectionController::productsMatching(const QString &term) const
{
    QList<Product> out = collectionProducts();
    // Only the title is searched, without regard to case: "shi" keeps "T-Shirt". An empty term
    // keeps everything.
    if (!term.isEmpty())
        out.removeIf([&term](const Product &p) { return !p.title.contains(term, Qt::CaseInsensitive); });
    return out;
}
