/*
 * Holds the listings, collections and categories shown to views, filling them from server replies
 * and keeping some of them in a key-value box between runs. The constructors read the box, so
 * restored rows are there before a request is sent. Each request coroutine checks after its wait
 * that the controller still exists, then updates its list and signals the change; the load methods
 * start these coroutines without waiting. Listings pass through the currency fill before they are
 * held.
 */
#include "controllers/SellController.h"

#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "models/Shop.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

// Names of the stored lists in the box: a changed name would leave lists saved under the old one
// unread.
const QString kPopularSells = QStringLiteral("popular_sells");
const QString kNewSells = QStringLiteral("newsells");
const QString kTopCollections = QStringLiteral("top_collections");
const QString kCategoriesKey = QStringLiteral("categories");

qint64 sellKey(const Sell &s) { return s.id; }
// Records without an id share the key 0, so a keyed list cannot tell them apart.
qint64 collectionKey(const Collection &c) { return c.id.value_or(0); }
qint64 categoryKey(const Category &c) { return c.id.value_or(0); }

// A first page of 20 (9 and 7 for the top lists), newest first.
Pagination firstPage(qint64 perPage)
{
    Pagination p;
    p.perPage = perPage;
    return p;
}

Json sectionQuery(const Pagination &paging, const QString &section)
{
    Json query = paging.toJson();
    query.set(u"section", Json(section));
    return query;
}

// When no stored list comes back, the result is an empty list, so the constructors need no
// separate path for a first run.
template<class T> QList<T> restored(const KvContainer *box, const QString &key)
{
    return storedList<T>(box, key, BadEntry::DropsList).value_or(QList<T> {});
}

} // namespace

SellController::SellController(KvContainer *sells, QObject *parent)
    : QObject(parent)
    , m_box(sells)
    , m_popular(sellKey)
    , m_newSells(sellKey)
    , m_promotions(sellKey)
    , m_topCollections(collectionKey)
    , m_topCategories(categoryKey)
    , m_topCollectionsPagination(firstPage(9))
    , m_topCategoriesPagination(firstPage(20))
{
    // Only the popular and new listings and the top collections are restored; promotions and top
    // categories start empty and wait for the server.
    QList<Sell> popular = restored<Sell>(m_box, kPopularSells);
    fillCurrency(popular);
    m_popular.assign(popular);
    QList<Sell> fresh = restored<Sell>(m_box, kNewSells);
    fillCurrency(fresh);
    m_newSells.assign(fresh);
    m_topCollections.assign(restored<Collection>(m_box, kTopCollections));
}

SellController::~SellController() = default;

// A listing's own code wins and ends the work at once, leaving its product and collection as they
// are. Otherwise the shop's code is taken and handed down where none is set: with a shop in EUR, a
// product without a code and a collection in USD, the listing and product become EUR and the
// collection stays USD. Without a shop the code stays empty.
void SellController::fillCurrency(Sell &sell)
{
    if (!sell.currencyCode.isEmpty())
        return;
    sell.currencyCode = sell.shop ? sell.shop->currencyCode : QString();
    if (sell.product && sell.product->currencyCode.isEmpty())
        sell.product->currencyCode = sell.currencyCode;
    if (sell.collection && sell.collection->currencyCode.isEmpty())
        sell.collection->currencyCode = sell.currencyCode;
}

void SellController::fillCurrency(QList<Sell> &sells)
{
    for (Sell &s : sells)
        fillCurrency(s);
}

// Without a box the lists live in memory only.
void SellController::keep(const QString &key, const QList<Sell> &sells)
{
    if (m_box)
        m_box->write(key, jsonArrayOf(sells).dump());
}

void SellController::keepCollections()
{
    if (m_box)
        m_box->write(kTopCollections, jsonArrayOf(m_topCollections.records()).dump());
}

// Replaces the whole list and its stored copy; unlike appendPopular, it does not emit changed()
// itself.
void SellController::setPopular(QList<Sell> sells)
{
    fillCurrency(sells);
    m_popular.assign(sells);
    keep(kPopularSells, m_popular.records());
}

// Skips listings already held and repeats within the incoming page: with 1 and 2 held, an incoming
// 2, 3, 3 adds a single 3. The full list is stored again, not just the added rows.
void SellController::appendPopular(QList<Sell> sells)
{
    fillCurrency(sells);
    QList<Sell> added;
    for (const Sell &s : sells)
        if (!m_popular.rowOf(s.id) && std::none_of(added.cbegin(), added.cend(), [&](const Sell &a) {
                return a.id == s.id;
            }))
            added.append(s);
    m_popular.append(added);
    keep(kPopularSells, m_popular.records());
    Q_EMIT changed();
}

void SellController::setPopularLoaded(bool loaded)
{
    m_popularLoaded = loaded;
}

void SellController::setSells(QList<Sell> sells)
{
    fillCurrency(sells);
    m_sells = std::move(sells);
    Q_EMIT changed();
}

void SellController::setCategoryFilter(const QList<Category> &categories)
{
    m_categoryFilter = categories;
    Q_EMIT changed();
}

// Gives false only while a load is marked as running. True does not mean that rows arrived, since
// a failed reply ends in true as well.
QCoro::Task<bool> SellController::getNewsellsFromServer()
{
    if (m_newSellsLoading)
        co_return false;
    if (m_newSellsLoaded)
        co_return true;
    QPointer<SellController> self(this);
    // The loading mark is set only when there is nothing to show; with restored rows on hand the
    // refresh runs without it.
    if (m_newSells.count() == 0)
        m_newSellsLoading = true;
    const Json query = sectionQuery(firstPage(20), QStringLiteral("new"));
    auto loading = SellProvider::instance().getSells(query);
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return true;
    m_newSellsLoading = false;
    // Set before the reply is examined, so after a failed load too, later calls return without a
    // new request.
    m_newSellsLoaded = true;
    Q_EMIT changed();
    if (reply.ok()) {
        QList<Sell> rows = reply->data;
        fillCurrency(rows);
        m_newSells.assign(rows);
        keep(kNewSells, m_newSells.records());
        Q_EMIT changed();
    } else if (reply.refusal().unreadable) {
        qWarning().noquote() << "error loading new sells data";
    }
    co_return true;
}

// No loaded mark is kept here, so a later call fetches again. A failed reply gives false and
// leaves the earlier rows in place.
QCoro::Task<bool> SellController::getPromotionsFromServer()
{
    if (m_promotionLoading)
        co_return false;
    QPointer<SellController> self(this);
    if (m_promotions.count() == 0)
        m_promotionLoading = true;
    const Json query = sectionQuery(firstPage(20), QStringLiteral("promotion"));
    auto loading = SellProvider::instance().getSells(query);
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return false;
    m_promotionLoading = false;
    Q_EMIT changed();
    if (!reply.ok()) {
        qWarning().noquote() << "Error getting promotions" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    // The reply is const and the currency fill edits rows in place, hence the copy.
    QList<Sell> rows = reply->data;
    fillCurrency(rows);
    m_promotions.assign(rows);
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> SellController::searchTopCategoriesFromServer()
{
    QPointer<SellController> self(this);
    m_topCategoriesPagination = firstPage(9);
    Json query = m_topCategoriesPagination.toJson();
    query.set(u"with_counts", Json(QStringLiteral("1")));
    query.set(u"section", Json(QStringLiteral("top")));
    auto loading = HomeProvider::instance().getData<Page<Category>>(QStringLiteral("/types"), query);
    const ApiResult<Page<Category>> reply = co_await loading;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qWarning().noquote() << "error" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    // The server's paging replaces the requested one; a reply without it leaves the requested page
    // of 9 standing.
    if (reply->meta)
        m_topCategoriesPagination = *reply->meta;
    // Categories gather over the run: the same id is replaced where it stands.
    for (const Category &c : reply->data)
        m_topCategories.upsert(c);
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> SellController::searchTopCollectionsFromServer()
{
    QPointer<SellController> self(this);
    m_topCollectionsPagination = firstPage(7);
    Json query = m_topCollectionsPagination.toJson();
    query.set(u"with_counts", Json(QStringLiteral("1")));
    query.set(u"section", Json(QStringLiteral("top")));
    auto loading = HomeProvider::instance().getData<Page<Collection>>(QStringLiteral("/collections"), query);
    const ApiResult<Page<Collection>> reply = co_await loading;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qWarning().noquote() << "error" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    if (reply->meta)
        m_topCollectionsPagination = *reply->meta;
    // Unlike the categories, collections are replaced as a whole, so the held and stored lists
    // match the last good reply.
    m_topCollections.assign(reply->data);
    keepCollections();
    Q_EMIT changed();
    co_return true;
}

// The caller does not wait, and the coroutine's bool is not handed back.
void SellController::loadNewSells()
{
    startDetached(getNewsellsFromServer(), QStringLiteral("Loading the new listings"));
}

void SellController::loadPromotions()
{
    startDetached(getPromotionsFromServer(), QStringLiteral("Loading the promotions"));
}

void SellController::loadTopCategories()
{
    startDetached(searchTopCategoriesFromServer(), QStringLiteral("Loading the top categories"));
}

void SellController::loadTopCollections()
{
    startDetached(searchTopCollectionsFromServer(), QStringLiteral("Loading the top collections"));
}

// The type is checked along with the id because typeId can also refer to something other than a
// product, whose id could be the same number. The search stops at the first match and covers only
// the list given to setSells.
void SellController::productChanged(const Product &product)
{
    for (Sell &s : m_sells)
        if (s.type == QStringLiteral("product") && s.typeId == product.id) {
            s.product = product;
            break;
        }
    Q_EMIT changed();
}

CategoryCache::CategoryCache(KvContainer *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_categories(restored<Category>(settings, kCategoriesKey))
{
}

// A category without a parent is never returned, not even for a parentId of 0.
QList<Category> CategoryCache::childrenOf(qint64 parentId) const
{
    QList<Category> out;
    for (const Category &c : m_categories)
        if (c.parentId && *c.parentId == parentId)
            out.append(c);
    return out;
}

// Merges by id and removes nothing: with 1 and 2 held, putting 2 and 3 replaces 2 in its place and
// adds 3 at the end.
void CategoryCache::put(const QList<Category> &categories)
{
    for (const Category &c : categories) {
        auto at = std::find_if(m_categories.begin(), m_categories.end(),
            [&](const Category &known) { return known.id == c.id; });
        if (at != m_categories.end())
            *at = c;
        else
            m_categories.append(c);
    }
    // Written once after the merge, as the whole list, so the stored copy matches memory.
    if (m_settings) {
        m_settings->write(kCategoriesKey, jsonArrayOf(m_categories).dump());
    }
    Q_EMIT changed();
}
