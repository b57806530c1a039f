/*
 * Keeps the feed and its search: the items read so far, the page record, the filters and the
 * stored view settings. Loads go through getFeedsFromServer(), which builds the request with
 * feedQuery(), sends a waiting photo or the plain query, and passes the reply to
 * handleSearchResult(). m_pagination steers this: a currentPage of 0 starts a new list and a "to"
 * of 0 ends loading. m_loading holds back a second load; startSearch() and restartFeed() call
 * overtakeLoad() first, so an older reply is dropped by its m_searchRun number. Coroutines that
 * touch the controller after waiting check a QPointer first.
 */
#include "features/feeds/controllers/FeedController.h"

#include "controllers/vision/LocalImageMatching.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/Feed.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/listings/controllers/SellController.h"
#include "features/wishes/controllers/WishItems.h"
#include "models/catalogue/Variant.h"
#include "models/shop/PromotionProduct.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/objectstore/Store.h"
#include "providers/HomeProvider.h"
#include "providers/ImageMatches.h"
#include "providers/ViewProvider.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace feed_keys {

// Not "suggestions", the listing search's list in the same container: each
// list is its own.
const QString kFeedSuggestions = QStringLiteral("feedSuggestions");
const QString kGridView = QStringLiteral("gridview");
const QString kViewStyle = QStringLiteral("view_style_feed");
const QString kSwipeView = QStringLiteral("swipeView");
const QString kLandingSwiped = QStringLiteral("landingSwiped");
const QString kCategoriesSwiped = QStringLiteral("categoriesSwiped");
const QString kShopsSwiped = QStringLiteral("shopsSwiped");
const QString kFeedsSwiped = QStringLiteral("feedsSwiped");
const QString kFeeds = QStringLiteral("feeds");

// Items from the server by id; an item made here by its uid.
QString feedKey(const Feed &f)
{
    // The prefix keeps the two kinds of key apart: server item 42 is "42", while a local item with
    // uid "42" is "u:42".
    return f.id != 0 ? QString::number(f.id) : QStringLiteral("u:") + f.uid;
}

// A decimal text that always shows its fraction ("50.0").
QString fractionText(double value)
{
    QString text = QString::number(value, 'g', 15);
    // 50 prints as "50" and becomes "50.0"; 48.85 already has its point. A text with an exponent,
    // such as "1e+20", is left alone, as ".0" after it would not be a number.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

Pagination typesRecord()
{
    Pagination p;
    // The categories are asked for in one large page, as nothing here goes on to a second one.
    p.perPage = 500;
    return p;
}

} // namespace feed_keys

using namespace feed_keys;

FeedController::FeedController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(uses))
    , m_feeds(feedKey)
    , m_pagination(freshPagination())
    , m_typesPagination(typesRecord())
    , m_suggestions(m_deps.filter, kFeedSuggestions)
{
    // Only these three are demanded. The feeds container and the object store may be absent, and
    // the code that uses them checks for that at each use.
    required(m_deps.server, "FeedController::server");
    required(m_deps.home, "FeedController::home");
    required(m_deps.views, "FeedController::views");
}

FeedController::~FeedController() = default;

Pagination FeedController::freshPagination(
    const QString &term, qint64 perPage, const QString &orderBy, const QString &direction)
{
    // A "to" of 1 lets the first load through, since getFeedsFromServer() stops at 0, and a
    // currentPage of 0 tells it to empty the list before asking.
    Pagination p;
    p.page = 1;
    p.perPage = perPage;
    p.to = 1;
    p.currentPage = 0;
    p.term = term;
    p.orderBy = orderBy;
    p.direction = direction;
    p.my = false;
    return p;
}

KvContainer *FeedController::feedsBox()
{
    // Opened at the first call and then held. If the opener gives null, nothing is held and the
    // next call tries again.
    if (!m_feedsBox && m_deps.feeds)
        m_feedsBox = m_deps.feeds();
    return m_feedsBox;
}

void FeedController::writeFlag(const QString &key, bool value)
{
    // Without a container the flag lives in memory only. The bare words are valid JSON.
    if (KvContainer *box = feedsBox())
        box->write(key, value ? "true" : "false");
}

void FeedController::onInit()
{
    KvContainer *box = feedsBox();
    m_gridView = storedBool(box, kGridView, m_gridView);
    m_viewStyle = storedString(box, kViewStyle, m_viewStyle);
    m_swipeView = storedBool(box, kSwipeView, m_swipeView);
    // For the four swiped flags it is the presence of the key that counts, not its value: even a
    // stored "false" reads as swiped.
    m_landingSwiped = !storedBytes(box, kLandingSwiped).isNull();
    m_categoriesSwiped = !storedBytes(box, kCategoriesSwiped).isNull();
    m_shopsSwiped = !storedBytes(box, kShopsSwiped).isNull();
    m_feedsSwiped = !storedBytes(box, kFeedsSwiped).isNull();
    // The container's own list goes first; the object store is read only when the container has no
    // such key. A list that is there but cannot be read leaves the feed as it was, with a warning.
    if (storedBytes(box, kFeeds).isNull()) {
        startDetached(restoreFromStore(), QStringLiteral("Reading the kept feed"));
    } else if (std::optional<QList<Feed>> kept = storedList<Feed>(box, kFeeds, BadEntry::SkipsEntry)) {
        m_feeds.assign(*kept);
    } else {
        qCWarning(lcControllers).noquote() << "The feed could not be loaded";
    }
    Q_EMIT changed();
}

QCoro::Task<> FeedController::restoreFromStore()
{
    const std::shared_ptr<objectstore::Store> store = m_deps.store ? m_deps.store() : nullptr;
    if (!store)
        co_return;
    m_restoring = true;
    QPointer<FeedController> self(this);
    // The worker holds its own shared pointer to the store and never touches the controller, so
    // the store stays open for the whole read even if the controller goes away.
    auto reading = onWorker([store] {
        QList<Feed> out;
        for (const objectbox::Feed &entity : store->box<objectbox::Feed>().getAll())
            out.append(Feed::fromObjectBox(*store, entity));
        return out;
    });
    QList<Feed> kept;
    try {
        kept = co_await std::move(reading);
    } catch (const std::exception &error) {
        // After a failed read the code goes on with an empty list, so that m_restoring is still
        // cleared and changed() still sent.
        qCWarning(lcControllers).noquote() << "The feed could not be loaded:" << error.what();
    }
    // The controller may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!self)
        co_return;
    m_restoring = false;
    // A page that came meanwhile is newer than what the store kept.
    if (m_feeds.records().isEmpty())
        m_feeds.assign(kept);
    Q_EMIT changed();
}

QCoro::Task<> FeedController::saveFeeds()
{
    const std::shared_ptr<objectstore::Store> store = m_deps.store ? m_deps.store() : nullptr;
    if (!store)
        co_return;
    // The records are copied into the task here, on the controller's side, so pages that arrive
    // during the writing do not alter the list being written. Nothing after the wait uses the
    // controller, hence no QPointer.
    auto writing = onWorker([store, feeds = m_feeds.records()] {
        for (const Feed &f : feeds)
            f.toObjectBox(*store);
        return true;
    });
    try {
        co_await std::move(writing);
    } catch (const std::exception &error) {
        qCWarning(lcControllers).noquote() << "feeds not kept:" << error.what();
    }
}

void FeedController::clearFeeds()
{
    m_feeds.clear();
    Q_EMIT changed();
}

void FeedController::setFeedsPagination(const Pagination &pagination)
{
    m_pagination = pagination;
    Q_EMIT changed();
}

void FeedController::setSearch(const Search &search)
{
    m_search = search;
    Q_EMIT changed();
}

void FeedController::setPhoto(const Photo &photo)
{
    m_photo = photo;
    Q_EMIT changed();
}

void FeedController::setSelectedCategories(const QList<Category> &categories)
{
    m_selected = categories;
    Q_EMIT changed();
}

void FeedController::setTopCategories(const QList<Category> &categories)
{
    m_topCategories = categories;
    Q_EMIT changed();
}

void FeedController::setType(const QString &type)
{
    m_type = type;
    Q_EMIT changed();
}

void FeedController::setOrder(const QString &order)
{
    m_order = order;
    Q_EMIT changed();
}

void FeedController::setMinPrice(double price)
{
    // Whole units only: 12.9 becomes 12. Zero or less becomes 0, which stands for no bound.
    m_minPrice = price > 0 ? qint64(price) : 0;
    Q_EMIT changed();
}

void FeedController::setMaxPrice(double price)
{
    m_maxPrice = price > 0 ? qint64(price) : 0;
    Q_EMIT changed();
}

void FeedController::setLocation(double latitude, double longitude)
{
    m_latitude = latitude;
    m_longitude = longitude;
    Q_EMIT changed();
}

void FeedController::setDistance(double metres)
{
    m_distance = metres;
    Q_EMIT changed();
}

void FeedController::setSearchText(const QString &text)
{
    m_searchText = text;
    Q_EMIT changed();
}

void FeedController::setShowFilters(bool show)
{
    m_showFilters = show;
    Q_EMIT changed();
}

Json FeedController::feedQuery()
{
    Json query = m_pagination.toJson();
    if (!m_selected.isEmpty())
        query.set(u"types", Json(SellController::categoryIds(m_selected)));
    // A lone bound goes out as itself; two in the wrong order are swapped.
    SellController::putPriceRange(query, m_minPrice, m_maxPrice);
    // Both coordinates must be set, and 0 counts as unset. The distance goes out only along with
    // them, so a distance alone has no effect on the query.
    if (m_latitude != 0 && m_longitude != 0) {
        query.set(u"latitude", Json(fractionText(m_latitude)));
        query.set(u"longitude", Json(fractionText(m_longitude)));
        query.set(u"distance", Json(fractionText(m_distance)));
    }
    if (!m_type.isEmpty())
        query.set(u"type", Json(m_type));
    SellController::putOrder(query, m_order);
    return query;
}

QCoro::Task<> FeedController::getFeedsFromServer(bool save)
{
    // A call made while a load runs is dropped, not queued. Callers that must get through call
    // overtakeLoad() first.
    if (m_pagination.to == 0 || m_loading)
        co_return;
    // A fresh record starts a new feed; a page that follows extends it.
    const bool fresh = m_pagination.currentPage == 0;
    if (fresh)
        m_feeds.clear();
    // Set before changed() goes out, so that a slot which asks for more in answer to the signal
    // returns at the guard above.
    m_loading = true;
    // The number of the search this load belongs to, compared again once the reply is there.
    const quint64 run = m_searchRun;
    Q_EMIT changed();
    Json query = feedQuery();
    QPointer<FeedController> self(this);
    const QString path = m_photo.pathText();
    ApiResult<Page<Feed>> reply;
    // The photo goes with the first page alone; pages that follow are asked for through getFeeds()
    // with the page record.
    if (fresh && (!path.isEmpty() || m_photo.bytes)) {
        m_search = Search();
        // Only a photo picked or edited in this run is read.
        std::optional<MatchQuery> search = photoSearchOf(query, m_photo, MatchQuery::Rows::Feeds);
        // Used up here, whether or not it could be read, so the next fresh load does not send it
        // again.
        m_photo = Photo();
        if (search) {
            auto sending = matchedListings<Page<Feed>>(m_deps.matching, std::move(*search));
            reply = co_await std::move(sending);
        } else {
            qCWarning(lcControllers).noquote() << "feed: the photo cannot be read; searching by text";
            auto sending = m_deps.server->getFeeds<Feed>(query);
            reply = co_await std::move(sending);
        }
    } else {
        auto sending = m_deps.server->getFeeds<Feed>(query);
        reply = co_await std::move(sending);
    }
    // An overtaken load leaves m_loading as it is: overtakeLoad() has already reset it, and by now
    // it may belong to the newer load.
    if (!self || m_searchRun != run)
        co_return;
    m_loading = false;
    if (!reply.ok()) {
        // m_pagination has not moved, so the next loadMore() asks for the same page again.
        qCWarning(lcControllers).noquote() << "The feed page could not be loaded:" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    handleSearchResult(reply.value(), query, save);
}

void FeedController::handleSearchResult(const Page<Feed> &page, const Json &query, bool save)
{
    if (page.meta) {
        m_pagination = m_pagination.following(page.meta);
    } else {
        // A reply without page data counts as the last one: a "to" of 0 makes later calls of
        // getFeedsFromServer() return at once until a new record is set.
        m_pagination = Pagination();
        m_pagination.to = 0;
    }
    // Taken from the query that was sent, because the record has just been replaced.
    m_pagination.my = query.value(u"my").toText().toLower() == u"true";
    // Matched by feedKey(), so an item that comes again on a later page updates the one held
    // instead of being listed twice.
    for (const Feed &f : page.data)
        m_feeds.upsert(f);
    if (std::optional<Search> stored = SellController::searchOf(page.extra)) {
        m_search = std::move(*stored);
        // Has to follow the replacement of m_pagination above, which would otherwise overwrite the
        // search's id.
        m_pagination.id = m_search.id;
    }
    Q_EMIT changed();
    if (save)
        startDetached(saveFeeds(), QStringLiteral("Keeping the feed"));
}

void FeedController::loadMore(bool save)
{
    startDetached(getFeedsFromServer(save), QStringLiteral("Loading the feed"));
}

QCoro::Task<bool> FeedController::searchTypeFromServer()
{
    // The result is true in every case and says nothing about the reply: the request itself runs
    // detached, and its end shows through m_loadingTypes and changed(). Categories already held
    // are not asked for again.
    if (!m_categories.isEmpty() || m_loadingTypes)
        co_return true;
    m_loadingTypes = true;
    Q_EMIT changed();
    // The lambda captures nothing and takes what it needs as parameters. Parameters are kept in
    // the coroutine's frame, while captures would die with the lambda object when this function
    // returns.
    auto load = [](QPointer<FeedController> self, Json query) -> QCoro::Task<> {
        auto loading = self->m_deps.home->getData<Page<Category>>(QStringLiteral("/types"), std::move(query));
        const ApiResult<Page<Category>> reply = co_await loading;
        if (!self)
            co_return;
        // Cleared on failure too; with m_categories still empty, a later call can then try again.
        self->m_loadingTypes = false;
        if (reply.ok()) {
            if (reply->meta)
                self->m_typesPagination = *reply->meta;
            for (const Category &c : reply->data) {
                // A category already held is replaced in its place, so the order on screen does
                // not change; a new one goes to the end.
                auto same = std::find_if(self->m_categories.begin(), self->m_categories.end(),
                    [&c](const Category &held) { return held.id == c.id; });
                if (same != self->m_categories.end())
                    *same = c;
                else
                    self->m_categories.append(c);
            }
        }
        Q_EMIT self->changed();
    };
    Json query = m_typesPagination.toJson();
    query.set(u"with_counts", Json(QStringLiteral("1")));
    startDetached(load(QPointer<FeedController>(this), std::move(query)),
        QStringLiteral("Loading the feed's categories"));
    co_return true;
}

void FeedController::loadData(bool save)
{
    // The fresh record makes the load below empty the list itself. If a load is still running,
    // loadMore() does nothing, which is why closeSearch() overtakes it before coming here.
    m_pagination = freshPagination();
    m_typesPagination = typesRecord();
    Q_EMIT changed();
    startDetached(searchTypeFromServer(), QStringLiteral("Loading the feed's categories"));
    loadMore(save);
}

void FeedController::changeTabIndex(int index)
{
    // The flag is checked first so that the container is written once, not at each return to this
    // tab.
    if (index == 1 && !m_landingSwiped) {
        m_landingSwiped = true;
        writeFlag(kLandingSwiped, true);
    }
    if (index == 2) {
        m_landingSwiped = m_categoriesSwiped = m_feedsSwiped = m_shopsSwiped = true;
        writeFlag(kCategoriesSwiped, true);
        writeFlag(kShopsSwiped, true);
        writeFlag(kFeedsSwiped, true);
    }
    if (index == 3)
        m_feedsSwiped = m_shopsSwiped = true;
    if (index == 4)
        m_feedsSwiped = true;
    m_tabIndex = index;
    Q_EMIT changed();
    // Tab 0 is no feed item; tab n shows item n - 1. With two items, tab 2 records a view of item
    // 1, and tab 3 records none because 2 is not below 2.
    if (index > 0 && index - 1 < m_feeds.records().size()) {
        const Feed &shown = m_feeds.at(index - 1);
        Json view = Json::object();
        view.set(u"type_id", Json(QString::number(shown.typeId)));
        view.set(u"type", Json(shown.type));
        startDetached(m_deps.views->postView(std::move(view)), QStringLiteral("Recording a feed view"));
    }
}

void FeedController::chooseStyle(const QString &style)
{
    m_viewStyle = style;
    m_swipeView = style == u"swipe";
    if (KvContainer *box = feedsBox()) {
        // dump() writes the style as a quoted JSON string, unlike the bare true or false of the
        // flag below it.
        box->write(kViewStyle, Json(m_viewStyle).dump());
        box->write(kSwipeView, m_swipeView ? "true" : "false");
    }
    Q_EMIT changed();
}

QVariantList FeedController::displayStyles() const
{
    return displayStyleButtons({ QStringLiteral("grid"), QStringLiteral("swipe") }, m_viewStyle);
}

void FeedController::remember(const QString &query)
{
    if (m_suggestions.remember(query))
        Q_EMIT suggestionsChanged();
}

void FeedController::removeSuggestionQuery(const QString &query)
{
    if (m_suggestions.removeQuery(query))
        Q_EMIT suggestionsChanged();
}

void FeedController::clearSuggestions()
{
    if (m_suggestions.clear())
        Q_EMIT suggestionsChanged();
}

Category FeedController::category(double categoryId) const
{
    // The id arrives as a double and loses any fraction. Below 1 there is no such category, and
    // this check also keeps 0 from matching a category without an id, which counts as 0 below.
    const qint64 id = qint64(categoryId);
    if (id < 1)
        return Category();
    // The top categories are searched first, so their entry wins when both lists hold the id.
    for (const QList<Category> *list : { &m_topCategories, &m_categories })
        for (const Category &c : *list)
            if (c.id.value_or(0) == id)
                return c;
    return Category();
}

void FeedController::startSearch(const QString &query, double categoryId, const Photo &photo)
{
    remember(query);
    m_search = Search();
    // A text search never sends a photo left waiting by an earlier one.
    m_photo = photo;
    m_searchText = query;
    m_pagination = freshPagination(query, 10, QStringLiteral("created_at"), QStringLiteral("desc"));
    m_feeds.clear();
    const Category chosen = category(categoryId);
    if (chosen.id.value_or(0) > 0) {
        // The chosen category joins those already selected. The check keeps a repeated search from
        // listing its id twice in "types".
        const bool held = std::any_of(m_selected.cbegin(), m_selected.cend(),
            [&chosen](const Category &c) { return c.id == chosen.id; });
        if (!held)
            m_selected.append(chosen);
    }
    // Must come before firstResults(): that reads the new run number, and its load would be
    // dropped if m_loading were still set.
    overtakeLoad();
    Q_EMIT changed();
    startDetached(firstResults(), QStringLiteral("Searching the feed"));
}

QCoro::Task<> FeedController::firstResults()
{
    QPointer<FeedController> self(this);
    const quint64 run = m_searchRun;
    co_await getFeedsFromServer(false);
    // The filters open only if no newer search has started during the wait. A failed load opens
    // them too, as getFeedsFromServer() reports no result.
    if (self && self->m_searchRun == run)
        self->setShowFilters(true);
}

void FeedController::nextResults(const QString &query)
{
    // Leaves the term alone while a page is on its way. Otherwise the record keeps its position,
    // so the load extends the list rather than starting a new one.
    if (m_loading)
        return;
    m_pagination.term = query;
    Q_EMIT changed();
    loadMore(false);
}

void FeedController::retrySearch(const QString &query)
{
    m_searchText = query;
    // Starts over at the first page with 20 items ordered by id, where startSearch() asks for 10
    // ordered by created_at. The selected categories and the price bounds stay in force.
    m_pagination = freshPagination(query, 20, QStringLiteral("id"), QStringLiteral("DESC"));
    m_feeds.clear();
    Q_EMIT changed();
    loadMore(false);
}

double FeedController::feedPrice(const Feed &feed) const
{
    // The item's own price after its reduction, whatever its kind.
    if (feed.reduction <= 0)
        return feed.price;
    // A price of 80 with a reduction of 25 gives 80 - 0.25 * 80 = 60 as a percentage, and 80 - 25
    // = 55 as an amount.
    if (feed.reductionType == u"percentage")
        return feed.price - feed.reduction / 100 * feed.price;
    return feed.price - feed.reduction;
}

double FeedController::feedReduction(const Feed &feed) const
{
    if (feed.reduction <= 0)
        return 0;
    if (feed.reductionType == u"percentage")
        return feed.reduction;
    // Keeps the division below from dividing by zero.
    if (feed.price <= 0)
        return 0;
    // An amount turned into a percentage with two decimals: 5 off 30 is 0.16667, times 10000 and
    // rounded 1667, divided by 100 gives 16.67.
    return std::round((feed.price - feedPrice(feed)) / feed.price * 10000) / 100;
}

Sell FeedController::sellOf(const Feed &feed)
{
    // Like the other accessors below, gives an empty value when the feed has no such part, so
    // callers need no null check.
    return feed.sell ? *feed.sell : Sell();
}

Sell FeedController::feedAsSell(const Feed &feed)
{
    Sell s;
    s.id = feed.id;
    s.type = feed.type;
    s.typeId = feed.typeId;
    s.shopId = feed.shopId;
    s.stock = feed.stock;
    s.price = feed.price;
    s.reduction = feed.reduction;
    s.reductionType = feed.reductionType;
    // The item's own currency comes first, then its shop's; with neither the code stays empty.
    s.currencyCode = !feed.currencyCode.isEmpty() ? feed.currencyCode
        : feed.shop                               ? feed.shop->currencyCode
                                                  : QString();
    s.description = feed.description;
    s.product = feed.product;
    s.variant = feed.variant;
    s.collection = feed.collection;
    s.promotion = feed.promotion;
    s.shop = feed.shop;
    return s;
}

Product FeedController::productOf(const Feed &feed)
{
    return feed.product ? *feed.product : Product();
}

Collection FeedController::collectionOf(const Feed &feed)
{
    return feed.collection ? *feed.collection : Collection();
}

Shop FeedController::shopOf(const Feed &feed)
{
    return feed.shop ? *feed.shop : Shop();
}

User FeedController::userOf(const Feed &feed)
{
    return feed.user ? *feed.user : User();
}

Category FeedController::categoryOf(const Feed &feed)
{
    return feed.category ? *feed.category : Category();
}

Promotion FeedController::promotionOf(const Feed &feed)
{
    return feed.promotion ? *feed.promotion : Promotion();
}

namespace feed_keys {

// A product as a listing tile of a card.
Sell productTile(
    const Product &product, qint64 shopId, const QString &currency, const std::optional<Shop> &shop)
{
    // The tile has no listing behind it, so its id is left at the default; type and typeId say
    // which product it shows.
    Sell tile;
    tile.type = QStringLiteral("product");
    tile.typeId = product.id;
    tile.shopId = shopId;
    tile.currencyCode = currency;
    tile.price = product.price;
    tile.reduction = product.reduction;
    tile.reductionType = product.reductionType;
    tile.product = product;
    if (product.promotion)
        tile.promotion = *product.promotion;
    if (shop)
        tile.shop = *shop;
    return tile;
}

} // namespace feed_keys

QList<Sell> FeedController::categoryStrip(const Category &category)
{
    QList<Sell> out;
    // Products without a photo are left out, so the strip can be shorter than the category's list,
    // or empty. Shop and currency are taken from each product, as one category can span several
    // shops.
    for (const Product &p : category.products)
        if (!p.getPhotoUrl().isEmpty())
            out.append(productTile(p, p.shopId.value_or(0), p.currencyCode,
                p.shop ? std::optional<Shop>(*p.shop) : std::nullopt));
    return out;
}

QList<Sell> FeedController::shopStrip(const Shop &shop)
{
    QList<Sell> out;
    // Here every tile gets the shop's own id and currency, whatever the product itself holds.
    for (const Product &p : shop.products)
        if (!p.getPhotoUrl().isEmpty())
            out.append(productTile(p, shop.id, shop.currencyCode, shop));
    return out;
}

QList<Sell> FeedController::promotionStrip(const Promotion &promotion)
{
    QList<Sell> out;
    for (const PromotionProduct &item : promotion.items) {
        if (item.getPhoto().isEmpty())
            continue;
        Sell tile;
        tile.type = item.type;
        tile.typeId = item.typeId;
        tile.shopId = promotion.shopId;
        // The price comes from the promotion's item, not from the product, collection or variant
        // copied in below.
        tile.price = item.getPrice();
        tile.reduction = item.reduction;
        tile.reductionType = item.reductionType;
        if (item.product)
            tile.product = *item.product;
        if (item.collection)
            tile.collection = *item.collection;
        if (item.variant)
            tile.variant = *item.variant;
        if (promotion.shop)
            tile.shop = *promotion.shop;
        tile.promotion = promotion;
        out.append(tile);
    }
    return out;
}

QList<Wish> FeedController::userWishes(const User &user)
{
    return user.wishes;
}

// A new search overtakes a load still running: that load's reply is left
// out when it comes, and the new request is sent now rather than dropped as
// a call made while loading.
void FeedController::overtakeLoad()
{
    // The new number makes the running load's reply stale; clearing m_loading lets the next
    // request start at once. Both are needed: without the number, the old reply would be mixed
    // into the new list.
    ++m_searchRun;
    m_loading = false;
}

void FeedController::restartFeed(const QString &term, const Search &search)
{
    m_pagination = freshPagination(term, 20, QStringLiteral("id"), QStringLiteral("DESC"));
    m_feeds.clear();
    m_search = search;
    // Has to come before loadMore(), which would otherwise return without asking while an older
    // load runs.
    overtakeLoad();
    Q_EMIT changed();
    loadMore(false);
}

void FeedController::clearSearch()
{
    // Dropped before the restart, because a fresh load with a photo waiting would be sent as a
    // photo search.
    m_photo = Photo();
    restartFeed({}, Search());
}

void FeedController::searchCode(const QString &code)
{
    Search scanned;
    scanned.term = code;
    restartFeed(code, scanned);
}

void FeedController::showResults(const QString &query)
{
    m_showFilters = false;
    m_searchText = query;
    restartFeed(query, Search());
}

void FeedController::closeSearch()
{
    m_showFilters = false;
    m_searchText.clear();
    m_feeds.clear();
    // With both at 0, feedQuery() leaves out the location and the distance, so the home feed is
    // not limited to the searched area.
    m_latitude = 0;
    m_longitude = 0;
    m_type.clear();
    m_search = Search();
    m_photo = Photo();
    // The search's page still on its way belongs to the closed screen: the
    // home feed is asked for now and that reply is left out.
    overtakeLoad();
    Q_EMIT changed();
    loadData(false);
}

void FeedController::searchByPhoto(const Photo &photo)
{
    // The route carries only a mark that there is a photo. The photo itself waits in m_photo, so
    // it is set before the page opens.
    m_photo = photo;
    Q_EMIT changed();
    Navigation::to(QStringLiteral("/feeds/search?photo=1"));
}

void FeedController::searchByCode(const QString &code)
{
    // Encoded so that a code with characters such as & or # stays one value: "a&b" travels as
    // "a%26b".
    Navigation::to(QStringLiteral("/feeds/search?term=") + QString::fromUtf8(QUrl::toPercentEncoding(code)));
}

QString FeedController::searchPhotoUrl(const Search &search)
{
    return search.photo ? search.photo->urlText() : QString();
}

bool FeedController::searchMatchedHere(const Search &search)
{
    return search.type == LocalImageMatching::kSearchType;
}

QVariantList FeedController::searchLabels(const Search &search)
{
    QVariantList out;
    // Each label is wrapped in a QVariant so that QML can go through the list; a search without
    // labels gives an empty one.
    for (const Label &l : search.labels)
        out.append(QVariant::fromValue(l));
    return out;
}

#include "moc_FeedController.cpp"
