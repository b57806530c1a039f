/*
 * Loads the marketplace's listings, categories and collections through two providers, holds them
 * for the views and keeps part of them in a key-value container for the next start. Data enters on
 * three paths: the constructor reads the popular, new and top-collection lists, restore() decodes
 * six more values on a worker, and the loader coroutines take in server replies. Lists of listings
 * pass through fillCurrency() before they reach a model. The bits in m_unrestored settle who wins
 * when a newer value arrives during the restore. After a wait, a coroutine must check its QPointer
 * before it touches a member again.
 */
#include "features/listings/controllers/SellController.h"

#include "controllers/CategoryCache.h"
#include "core/RecordRows.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

const QString kPopularSells = QStringLiteral("popular_sells");
const QString kNewSells = QStringLiteral("newsells");
const QString kTopCollections = QStringLiteral("top_collections");
const QString kSellsKey = QStringLiteral("sells");
const QString kGridKey = QStringLiteral("gridview");
const QString kStyleKey = QStringLiteral("view_style_sell");
const QString kSwipeKey = QStringLiteral("swipeView");
const QString kSlidesKey = QStringLiteral("slides");
const QString kGiftKey = QStringLiteral("gift");

// The values the start hook restores; each bit is cleared once the value is
// set, so a value set while the restore runs is not overwritten by it.
enum StoredSellValue : unsigned {
    // Each value is a separate power of two, so the bits can be set and cleared on their own;
    // StoredAll is their sum, 1+2+4+8+16+32 = 63, and has to grow with any bit added here.
    StoredSells = 1,
    StoredGrid = 2,
    StoredStyle = 4,
    StoredSwipe = 8,
    StoredSlides = 16,
    StoredGift = 32,
    StoredAll = 63,
};

// The accepted style names. restore() and chooseStyle() both check against this list, and
// displayStyles() offers its entries as buttons.
const QStringList kStyles { QStringLiteral("grid"), QStringLiteral("list"), QStringLiteral("list-tile"),
    QStringLiteral("swipe") };

// The key functions tell each record model which rows are the same record, so a row put in with a
// held key replaces that row instead of adding one.
qint64 sellKey(const Sell &s)
{
    return s.id;
}
qint64 collectionKey(const Collection &c)
{
    // A collection without an id gets key 0, so two such records count as the same row.
    return c.id.value_or(0);
}
qint64 categoryKey(const Category &c)
{
    return c.id.value_or(0);
}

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

template<class T> QList<T> restored(const KvContainer *box, const QString &key)
{
    // With nothing to restore the result is an empty list, so the constructor can assign it
    // without a test.
    return storedList<T>(box, key, BadEntry::DropsList).value_or(QList<T> {});
}

// A kept JSON list read with T::fromJson; none when nothing or no list is
// kept, or an entry cannot be read (`what` is printed then).
template<class T> std::optional<QList<T>> decodedList(const QByteArray &stored, const char *what)
{
    // A null array stands for a key with no value. An array that is empty but not null goes on to
    // the parser.
    if (stored.isNull())
        return std::nullopt;
    // Parsing and T::fromJson report bad input by throwing. The list is built in a local, so one
    // bad entry gives up the whole list and no half-read one gets out.
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        const JsonIn root = doc.root();
        if (!root.isArray())
            return std::nullopt;
        QList<T> out;
        out.reserve(root.size());
        root.forEach([&out](const JsonIn &entry) { out.append(T::fromJson(entry)); });
        return out;
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << error.what() << what;
        return std::nullopt;
    }
}

// A kept JSON boolean or text; none when nothing of that kind is kept.
std::optional<bool> decodedBool(const QByteArray &stored)
{
    if (stored.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        // The kind is tested before the text, because a kept string "true" has the same text form
        // as the boolean and would otherwise pass for it.
        if (doc.root().kind() != Json::Kind::Bool)
            return std::nullopt;
        return doc.root().textForm() == u"true";
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<QString> decodedText(const QByteArray &stored)
{
    if (stored.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        // A kept number or boolean also has a text form; the kind test stops it from being taken
        // for a style name.
        if (doc.root().kind() != Json::Kind::String)
            return std::nullopt;
        return doc.root().textForm();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<Gift> decodedGift(const QByteArray &stored)
{
    if (stored.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        if (!doc.root().isObject())
            return std::nullopt;
        return Gift::fromJson(doc.root());
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << error.what() << "error loading gift";
        return std::nullopt;
    }
}

bool sameCategory(const Category &a, const Category &b)
{
    // Two categories without an id compare equal, as both count as 0.
    return a.id.value_or(0) == b.id.value_or(0);
}

} // namespace

SellController::SellController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_box(uses.box)
    , m_sellProvider(required(uses.sells, "SellController::sells"))
    , m_home(required(uses.home, "SellController::home"))
    , m_popular(sellKey)
    , m_newSells(sellKey)
    , m_promotions(sellKey)
    , m_topCollections(collectionKey)
    , m_topCategories(categoryKey)
    , m_sells(sellKey)
    , m_sellsPagination(firstPage(20))
    , m_categoriesPagination(firstPage(500))
    , m_topCollectionsPagination(firstPage(9))
    , m_topCategoriesPagination(firstPage(20))
{
    // These three lists are read here, in the constructor, and not by restore(), so they have no
    // bit in m_unrestored. The currency is filled on the local list, before the model takes the
    // rows.
    QList<Sell> popular = restored<Sell>(m_box, kPopularSells);
    fillCurrency(popular);
    m_popular.assign(popular);
    QList<Sell> fresh = restored<Sell>(m_box, kNewSells);
    fillCurrency(fresh);
    m_newSells.assign(fresh);
    m_topCollections.assign(restored<Collection>(m_box, kTopCollections));
}

SellController::~SellController() = default;

void SellController::fillCurrency(Sell &sell)
{
    // A listing with its own code ends the work here, and its product and collection are left as
    // they are. Otherwise, with a shop in "EUR", the listing becomes "EUR", a product without a
    // code becomes "EUR" too, and a product already in "USD" stays in "USD".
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

void SellController::keep(const QString &key, const QList<Sell> &sells)
{
    // Without a container the lists live in memory only, so every write is behind this test.
    if (m_box)
        m_box->write(key, jsonArrayOf(sells).dump());
}

void SellController::keepCollections()
{
    if (m_box)
        m_box->write(kTopCollections, jsonArrayOf(m_topCollections.records()).dump());
}

void SellController::setPopular(QList<Sell> sells)
{
    fillCurrency(sells);
    m_popular.assign(sells);
    keep(kPopularSells, m_popular.records());
}

void SellController::appendPopular(QList<Sell> sells)
{
    fillCurrency(sells);
    QList<Sell> added;
    // Two tests are needed: rowOf() knows just the rows already held, while the search in `added`
    // catches an id that comes twice in the new rows. With 1 and 2 held, the rows 2, 3, 3 add a
    // single 3.
    for (const Sell &s : sells)
        if (!m_popular.rowOf(s.id)
            && std::none_of(added.cbegin(), added.cend(), [&](const Sell &a) { return a.id == s.id; }))
            added.append(s);
    m_popular.append(added);
    // The whole list is written again, not just the added rows, since the key holds one JSON
    // array.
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
    // Clearing the bit makes a restore still under way skip its kept listings, so they can't
    // replace these newer rows. Nothing is written to the container here; this class writes
    // "sells" from getSellsFromServer() only.
    m_unrestored &= ~unsigned(StoredSells);
    m_sells.assign(sells);
    Q_EMIT changed();
}

QCoro::Task<bool> SellController::getNewsellsFromServer()
{
    // False means that a load is already running; true means that the list was loaded before or
    // that this call has asked for it, not that the reply was good.
    if (m_newSellsLoading)
        co_return false;
    if (m_newSellsLoaded)
        co_return true;
    // The controller may be destroyed while the reply is awaited. The guard lives in the
    // coroutine's frame, so it can still be tested afterwards, when `this` may no longer be used.
    QPointer<SellController> self(this);
    // The loading flag goes up only when there is nothing to show. Rows restored from the
    // container stay on screen while they are refreshed, with newSellsLoading still false.
    if (m_newSells.count() == 0)
        m_newSellsLoading = true;
    const Json query = sectionQuery(firstPage(20), QStringLiteral("new"));
    auto loading = m_sellProvider->getSells(query);
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return true;
    m_newSellsLoading = false;
    // Set whatever the reply was, so after a refusal too later calls return true at once without
    // asking the server again.
    m_newSellsLoaded = true;
    Q_EMIT changed();
    if (reply.ok()) {
        QList<Sell> rows = reply->data;
        fillCurrency(rows);
        m_newSells.assign(rows);
        keep(kNewSells, m_newSells.records());
        Q_EMIT changed();
    } else if (reply.refusal().unreadable) {
        // Only a reply that could not be read is logged; other refusals leave the held rows in
        // place without a message.
        qCWarning(lcControllers).noquote() << "The new listings could not be loaded";
    }
    co_return true;
}

QCoro::Task<bool> SellController::getPromotionsFromServer()
{
    // Unlike the new listings there is no "loaded" flag, so each call made while the loading flag
    // is down asks the server again.
    if (m_promotionLoading)
        co_return false;
    QPointer<SellController> self(this);
    if (m_promotions.count() == 0)
        m_promotionLoading = true;
    const Json query = sectionQuery(firstPage(20), QStringLiteral("promotion"));
    auto loading = m_sellProvider->getSells(query);
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return false;
    // The flag is lowered and announced before the reply is judged, so a refusal ends the loading
    // state as well.
    m_promotionLoading = false;
    Q_EMIT changed();
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << "The promotions could not be loaded:" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    QList<Sell> rows = reply->data;
    fillCurrency(rows);
    m_promotions.assign(rows);
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> SellController::searchTopCategoriesFromServer()
{
    QPointer<SellController> self(this);
    // Each call starts from a fresh record of 9, whatever paging an earlier reply left behind.
    m_topCategoriesPagination = firstPage(9);
    Json query = m_topCategoriesPagination.toJson();
    query.set(u"with_counts", Json(QStringLiteral("1")));
    query.set(u"section", Json(QStringLiteral("top")));
    auto loading = m_home->getData<Page<Category>>(QStringLiteral("/types"), query);
    const ApiResult<Page<Category>> reply = co_await loading;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << "The top categories could not be loaded:" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    // The paging in the reply is optional; without it the record made for this request stays.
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
    auto loading = m_home->getData<Page<Collection>>(QStringLiteral("/collections"), query);
    const ApiResult<Page<Collection>> reply = co_await loading;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << "The top collections could not be loaded:" << reply.refusal().bodyExcerpt();
        co_return false;
    }
    if (reply->meta)
        m_topCollectionsPagination = *reply->meta;
    // The collections are replaced as a whole, while the top categories are merged. The new list
    // is then written so that the constructor can show it at the next start.
    m_topCollections.assign(reply->data);
    keepCollections();
    Q_EMIT changed();
    co_return true;
}

void SellController::loadNewSells()
{
    // The task's result is dropped here, as in the three loaders below; a view follows the load
    // through changed() and the loading flags.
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

void SellController::productChanged(const Product &product)
{
    // `rows` refers to the model's own list, which upsert() changes. The row is therefore copied
    // first, and the loop is left right after the row is put back. typeId is compared because it
    // holds the offered product's id, while `id` is the listing's own.
    const QList<Sell> &rows = m_sells.records();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).type == QStringLiteral("product") && rows.at(i).typeId == product.id) {
            Sell s = rows.at(i);
            s.product = product;
            m_sells.upsert(s);
            break;
        }
    Q_EMIT changed();
}

// ---- Start hook and the kept values ----------------------------------------------------

void SellController::onInit()
{
    // A QCoro task runs at once up to its first wait, so the bits and the run count are set before
    // onInit() returns, and a setter called right after it is already seen by the restore.
    startDetached(restore(), QStringLiteral("Restoring the market"));
}

void SellController::keepValue(const QString &key, const QByteArray &json, unsigned restoredBit)
{
    // The bit is cleared even without a container, as the value set now must win over a kept one
    // in any case. A failed write is logged, and the value stays in force for this run.
    m_unrestored &= ~restoredBit;
    if (m_box && !m_box->write(key, json))
        qCWarning(lcControllers).noquote() << QStringLiteral("stored %1 not written").arg(key);
}

QCoro::Task<> SellController::restore()
{
    if (!m_box)
        co_return;
    m_unrestored |= StoredAll;
    // This is a count and not a flag, so with two overlapping runs restoring() stays true until
    // both have ended.
    ++m_restoreRuns;
    QPointer<SellController> self(this);
    // The container may still be loading at this point; the values are read only after its signal
    // has come.
    if (!m_box->isLoaded()) {
        auto loaded = nextSignal(m_box, &KvContainer::loaded);
        co_await loaded;
        if (!self)
            co_return;
    }
    // An empty optional means that nothing usable was kept, and the member then stays as it is.
    struct Restored
    {
        std::optional<QList<Sell>> sells;
        std::optional<QList<Slide>> slides;
        std::optional<Gift> gift;
        std::optional<bool> grid, swipe;
        std::optional<QString> style;
    };
    // The container is read here, on the calling thread, in the captures. The lambda holds only
    // bytes and not `this`, so the worker shares no state with the controller and may finish after
    // it is gone.
    auto decode
        = [sells = m_box->read(kSellsKey), slides = m_box->read(kSlidesKey), gift = m_box->read(kGiftKey),
              grid = m_box->read(kGridKey), swipe = m_box->read(kSwipeKey), style = m_box->read(kStyleKey)] {
              Restored r;
              r.sells = decodedList<Sell>(sells, "error loading sells");
              if (r.sells)
                  fillCurrency(*r.sells);
              r.slides = decodedList<Slide>(slides, "error loading slides");
              r.gift = decodedGift(gift);
              r.grid = decodedBool(grid);
              r.swipe = decodedBool(swipe);
              r.style = decodedText(style);
              return r;
          };
    QCoro::Task<Restored> decoding = onWorker(std::move(decode));
    Restored restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // If setGridView(false) is called during the decoding, bit 2 leaves the mask and 63 becomes
    // 61. 61 & 2 is 0, so the kept grid value is ignored, while 61 & 4 is still set and the kept
    // style is taken.
    if ((m_unrestored & StoredGrid) && restored.grid)
        m_gridView = *restored.grid;
    // A kept name that is not in kStyles is dropped, and the current style stays.
    if ((m_unrestored & StoredStyle) && restored.style && kStyles.contains(*restored.style))
        m_viewStyle = *restored.style;
    if ((m_unrestored & StoredSwipe) && restored.swipe)
        m_swipeView = *restored.swipe;
    // An empty kept list is ignored, so the placeholder slide remains and a slide show still has a
    // slide.
    if ((m_unrestored & StoredSlides) && restored.slides && !restored.slides->isEmpty())
        m_slides = std::move(*restored.slides);
    if ((m_unrestored & StoredSells) && restored.sells)
        m_sells.assign(*restored.sells);
    if ((m_unrestored & StoredGift) && restored.gift)
        m_gift = std::move(*restored.gift);
    // The restore is over for every value, so an overlapping run that ends later finds no bit set
    // and changes nothing.
    m_unrestored = 0;
    Q_EMIT changed();
}

QList<Product> SellController::marketProducts() const
{
    QList<Product> out;
    // A listing of type "product" that came without its product record is left out, so the result
    // can be shorter than the feed.
    for (const Sell &s : m_sells.records())
        if (s.type == QStringLiteral("product") && s.product)
            out.append(*s.product);
    return out;
}

QVariantList SellController::marketProductChoices() const
{
    return recordRows(marketProducts());
}

void SellController::setSlides(QList<Slide> slides)
{
    m_slides = std::move(slides);
    keepValue(kSlidesKey, jsonArrayOf(m_slides).dump(), StoredSlides);
}

// ---- Listing queries ----------------------------------------------------------------------

Pagination SellController::freshPagination(qint64 perPage)
{
    return firstPage(perPage);
}

void SellController::putPriceRange(Json &query, qint64 &minPrice, qint64 &maxPrice)
{
    // The prices are references, so a swap reaches the caller's fields. 50 and 20 become 20 and
    // 50, and both are sent; 50 and 0 send just min_price "50".
    if (minPrice <= 0 && maxPrice <= 0)
        return;
    // A maximum of 0 means no upper end. Without the first test, 50 and 0 would be swapped into a
    // maximum of 50.
    if (maxPrice > 0 && maxPrice < minPrice)
        std::swap(minPrice, maxPrice);
    if (minPrice > 0)
        query.set(u"min_price", Json(QString::number(minPrice)));
    if (maxPrice > 0)
        query.set(u"max_price", Json(QString::number(maxPrice)));
}

void SellController::putOrder(Json &query, const QString &order)
{
    if (order.isEmpty())
        return;
    // "price:asc" gives order_by "price" and direction "asc". Without a colon the direction is
    // sent as an empty text, and anything after a second colon stays in the direction.
    query.set(u"order_by", Json(order.section(u':', 0, 0)));
    query.set(u"direction", Json(order.section(u':', 1)));
}

std::optional<Search> SellController::searchOf(const Json &extra)
{
    if (!extra.isObject() || !extra.value(u"search").isObject())
        return std::nullopt;
    try {
        // Search::fromJson() reads from a parsed document and not from a Json value, so the object
        // is written out as text and parsed again.
        const JsonDoc doc = JsonDoc::parse(extra.value(u"search").dump());
        return Search::fromJson(doc.root());
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << "stored search not read:" << error.what();
        return std::nullopt;
    }
}

QString SellController::categoryIds(const QList<Category> &categories, qint64 extra)
{
    Json ids = Json::array();
    // Ids 3 and 7 with an extra of 9 give an array of 3, 7 and 9, returned as one text because it
    // is sent as a single query value. A category without an id is sent as 0.
    for (const Category &c : categories)
        ids.append(Json(c.id.value_or(0)));
    if (extra > 0)
        ids.append(Json(extra));
    return QString::fromUtf8(ids.dump());
}

// ---- The market feed --------------------------------------------------------------------

QCoro::Task<> SellController::getSellsFromServer(bool newSells)
{
    // A `to` of 0 in the last reply's paging marks the end of the feed. The test comes before
    // `newSells` resets the record, so a caller starting over after the end must put in a fresh
    // record first, as loadData() does.
    if (m_sellsPagination.to == 0 || m_loadingSells)
        co_return;
    m_loadingSells = true;
    if (newSells)
        m_sellsPagination = firstPage(20);
    Q_EMIT changed();
    Json query = m_sellsPagination.toJson();
    query.set(u"api", Json(QStringLiteral("true")));
    // The chosen categories are read when the request is built, so a choice made later counts from
    // the next load.
    if (!m_selectedCategories.isEmpty())
        query.set(u"types", Json(categoryIds(m_selectedCategories)));
    QPointer<SellController> self(this);
    auto loading = m_sellProvider->getSells(std::move(query));
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return;
    m_loadingSells = false;
    if (!reply.ok()) {
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_sellsPagination = *reply->meta;
    QList<Sell> rows = reply->data;
    fillCurrency(rows);
    // Rows from the server are newer than the kept ones, so a restore that is still running must
    // not put the kept listings over them.
    m_unrestored &= ~unsigned(StoredSells);
    // A later page is merged by id: a listing that moved between two pages is replaced where it
    // stands and not shown twice. A first page, or any page into an empty feed, becomes the whole
    // list.
    if (!newSells && m_sells.count() > 0) {
        for (const Sell &s : std::as_const(rows))
            m_sells.upsert(s);
    } else {
        m_sells.assign(rows);
    }
    Q_EMIT changed();
    // Only this page is kept: the next start shows it at once.
    auto encode = [rows] { return jsonArrayOf(rows).dump(); };
    // The text is built on a worker from a copy of the rows, so the feed may change meanwhile.
    // This is a second wait, so the guard has to be tested again before the write.
    QCoro::Task<QByteArray> encoding = onWorker(std::move(encode));
    const QByteArray kept = co_await std::move(encoding);
    if (self && m_box)
        m_box->write(kSellsKey, kept);
}

void SellController::loadSells(bool newSells)
{
    startDetached(getSellsFromServer(newSells), QStringLiteral("Loading the market"));
}

void SellController::loadData()
{
    // Both paging records are replaced before the loads, because getSellsFromServer() looks at the
    // old `to` before anything else.
    m_sellsPagination = firstPage(20);
    m_categoriesPagination = firstPage(500);
    // With false, the categories are asked for only when none are held and no load is running.
    searchTypeFromServer(false);
    loadSells(true);
    if (m_loadNewShops)
        m_loadNewShops();
}

// ---- Categories --------------------------------------------------------------------------

void SellController::setCategoryCache(CategoryCache *cache)
{
    m_categoryCache = cache;
    // The cache's signal is passed on, so a change made to the cache elsewhere also redraws the
    // views bound to this controller.
    if (cache)
        connect(cache, &CategoryCache::changed, this, &SellController::changed);
    Q_EMIT changed();
}

void SellController::keepCategories(const QVariantList &categories)
{
    putCategories(categoriesOf(categories));
}

void SellController::putCategories(const QList<Category> &categories)
{
    // With a cache the rows go there alone, and categories() reads from the same place. The
    // controller's own list serves only while no cache is set.
    if (m_categoryCache) {
        m_categoryCache->put(categories);
    } else {
        for (const Category &c : categories) {
            auto at = std::find_if(m_ownCategories.begin(), m_ownCategories.end(),
                [&](const Category &known) { return sameCategory(known, c); });
            if (at != m_ownCategories.end())
                *at = c;
            else
                m_ownCategories.append(c);
        }
    }
    Q_EMIT changed();
}

const QList<Category> &SellController::categories() const
{
    return m_categoryCache ? m_categoryCache->categories() : m_ownCategories;
}

void SellController::setSelectedCategories(const QList<Category> &categories)
{
    // Only the choice changes here; the feed is not asked again until a load is started.
    m_selectedCategories = categories;
    Q_EMIT changed();
}

void SellController::toggleSelectedCategory(const Category &category)
{
    const qsizetype before = m_selectedCategories.size();
    m_selectedCategories.removeIf([&](const Category &c) { return sameCategory(c, category); });
    // An unchanged size means that nothing was removed, so the category was not chosen yet and is
    // added.
    if (m_selectedCategories.size() == before)
        m_selectedCategories.append(category);
    Q_EMIT changed();
}

QList<Category> SellController::categoriesOf(const QVariantList &categories)
{
    QList<Category> out;
    // Values that are not categories are skipped without a message, so the result can be shorter
    // than the input.
    for (const QVariant &v : categories)
        if (v.canConvert<Category>())
            out.append(v.value<Category>());
    return out;
}

void SellController::chooseCategories(const QVariantList &categories)
{
    setSelectedCategories(categoriesOf(categories));
}

bool SellController::isSelectedCategory(double categoryId) const
{
    // Script numbers arrive as doubles, and the id is cut to a whole number before it is compared.
    return std::any_of(m_selectedCategories.cbegin(), m_selectedCategories.cend(),
        [categoryId](const Category &c) { return c.id.value_or(0) == qint64(categoryId); });
}

void SellController::setCategoriesPagination(const Pagination &paging)
{
    m_categoriesPagination = paging;
    Q_EMIT changed();
}

void SellController::setCategoryFilter(const QString &text)
{
    if (m_categoryFilter == text)
        return;
    // The list itself is not touched; filteredCategories() applies the text each time it is read.
    m_categoryFilter = text;
    Q_EMIT changed();
}

QVariantList SellController::getCategories() const
{
    QVariantList out;
    for (const Category &c : filteredCategories())
        out.append(QVariant::fromValue(c));
    return out;
}

namespace {

QVariantList sellCategoryValues(const QList<Category> &categories)
{
    QVariantList out;
    for (const Category &c : categories)
        out.append(QVariant::fromValue(c));
    return out;
}

} // namespace

QVariantList SellController::categoryList() const
{
    return sellCategoryValues(categories());
}

QVariantList SellController::topCategoryList() const
{
    return sellCategoryValues(topCategories());
}

QList<Category> SellController::filteredCategories() const
{
    // Both sides are lowered, so "SHO" finds "Shoes". An empty filter lets every category through.
    const QString filter = m_categoryFilter.toLower();
    QList<Category> out;
    for (const Category &c : categories())
        if (filter.isEmpty() || c.name.toLower().contains(filter))
            out.append(c);
    return out;
}

Category SellController::category(double categoryId) const
{
    const qint64 id = qint64(categoryId);
    // Records without an id count as 0 in the search below, so ids under 1 are turned away first
    // and can't match one of them.
    if (id < 1)
        return {};
    // Both getters return references, so the addresses point to the held lists and no list is
    // copied. The top categories come first and win when both lists hold the id.
    for (const QList<Category> *list : { &topCategories(), &categories() })
        for (const Category &c : *list)
            if (c.id.value_or(0) == id)
                return c;
    return {};
}

void SellController::searchTypeFromServer(bool reload)
{
    qCDebug(lcControllers).noquote() << "loading types";
    // A reload passes this test even when categories are held or a load is running.
    if (!reload && (!categories().isEmpty() || m_loadingCategories))
        return;
    if (reload) {
        m_categoriesPagination = firstPage(500);
        if (categories().isEmpty())
            qCDebug(lcControllers).noquote() << "reload";
    }
    startDetached(fetchTypes(reload), QStringLiteral("Loading the categories"));
}

void SellController::categoriesEndReached()
{
    // The next page of the last reply's paging; none once a page ended them.
    if (m_loadingCategories || m_categoriesPagination.to == 0)
        return;
    startDetached(fetchTypes(false), QStringLiteral("Loading more categories"));
}

QCoro::Task<> SellController::fetchTypes(bool reload)
{
    Q_UNUSED(reload);
    // This is set before the first wait, so a second call made right after the start already finds
    // the flag and does not ask for the same page.
    m_loadingCategories = true;
    Q_EMIT changed();
    Json query = m_categoriesPagination.toJson();
    query.set(u"with_counts", Json(QStringLiteral("1")));
    QPointer<SellController> self(this);
    auto loading = m_home->getData<Page<Category>>(QStringLiteral("/types"), std::move(query));
    const ApiResult<Page<Category>> reply = co_await loading;
    if (!self)
        co_return;
    m_loadingCategories = false;
    if (!reply.ok()) {
        Q_EMIT changed();
        co_return;
    }
    // The reply's paging is what moves categoriesEndReached() on to the next page, or stops it
    // with a `to` of 0.
    if (reply->meta)
        m_categoriesPagination = *reply->meta;
    // putCategories() emits changed(), which also announces the lowered loading flag.
    putCategories(reply->data);
}

// ---- How listing lists are drawn ------------------------------------------------------

void SellController::setGridView(bool grid)
{
    m_gridView = grid;
    keepValue(kGridKey, Json(grid).dump(), StoredGrid);
    Q_EMIT changed();
}

void SellController::setViewStyle(const QString &style)
{
    m_viewStyle = style;
    keepValue(kStyleKey, Json(style).dump(), StoredStyle);
    Q_EMIT changed();
}

void SellController::setSwipeView(bool swipe)
{
    m_swipeView = swipe;
    keepValue(kSwipeKey, Json(swipe).dump(), StoredSwipe);
    Q_EMIT changed();
}

void SellController::setShowFilters(bool shown)
{
    if (m_showFilters == shown)
        return;
    // The filter panel's state is not written to the container, so it starts hidden in each run.
    m_showFilters = shown;
    Q_EMIT changed();
}

QVariantList displayStyleButtons(const QStringList &styles, const QString &current)
{
    // The table sets the order of the buttons, not `styles`: "swipe" and "grid" passed in that
    // order still give grid first.
    static const struct
    {
        const char *style;
        const char *icon;
        int size;
    } buttons[] = { { "grid", "grid", 25 }, { "list", "list", 32 }, { "list-tile", "list-outlined", 32 },
        { "swipe", "swipe-vertical", 32 } };
    QVariantList out;
    for (const auto &b : buttons) {
        const QString style = QString::fromLatin1(b.style);
        if (!styles.contains(style))
            continue;
        // When `current` is none of the offered styles, no button is marked.
        out.append(QVariant::fromValue(DisplayStyle { .style = style,
            .icon = QString::fromLatin1(b.icon),
            .size = b.size,
            .current = style == current }));
    }
    return out;
}

QVariantList SellController::displayStyles() const
{
    return displayStyleButtons(kStyles, m_viewStyle);
}

void SellController::chooseStyle(const QString &style)
{
    // An unknown name changes nothing and writes nothing.
    if (!kStyles.contains(style))
        return;
    m_viewStyle = style;
    // Choosing "list" while swiping sets the style to "list" and turns swipeView off. Both values
    // are written, so the next start restores a matching pair.
    m_swipeView = style == QStringLiteral("swipe");
    keepValue(kStyleKey, Json(m_viewStyle).dump(), StoredStyle);
    keepValue(kSwipeKey, Json(m_swipeView).dump(), StoredSwipe);
    Q_EMIT changed();
}

void SellController::setGift(const Gift &gift)
{
    m_gift = gift;
    // The gift is kept as a JSON object, the one form that decodedGift() accepts at the next
    // start.
    keepValue(kGiftKey, m_gift.toJson().dump(), StoredGift);
    Q_EMIT changed();
}

void SellController::collectionChanged(const Collection &collection)
{
    // A collection without an id is looked up as 0. As in productChanged(), only the first match
    // is changed, and changed() is emitted even when no listing matches.
    const qint64 id = collection.id.value_or(0);
    const QList<Sell> &rows = m_sells.records();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i).type == QStringLiteral("collection") && rows.at(i).typeId == id) {
            Sell s = rows.at(i);
            s.collection = collection;
            m_sells.upsert(s);
            break;
        }
    Q_EMIT changed();
}

#include "moc_SellController.cpp"
