/*
 * Runs three separate paged searches, for listings, wishes and products, and keeps the recent
 * search texts. Starting a search puts a fresh paging record in place, empties the results and
 * launches a detached coroutine. That coroutine turns the record into a query, awaits the
 * provider, merges the rows by id and keeps the reply's paging record for the next page. A record
 * whose `to` is 0 ends its search until a fresh one replaces it. Each search has its own record,
 * results and loading flag, but they share the one signal `changed`.
 */
#include "features/search/controllers/FilterController.h"

#include "core/Required.h"
#include "core/messages/Detached.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/listings/controllers/SellController.h"
#include "features/wishes/providers/WishProvider.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kSuggestionsKey = u"suggestions"_s;
const QString kCollectionSuggestionsKey = u"collectionSuggestions"_s;

qint64 filterSellKey(const Sell &s)
{
    return s.id;
}

qint64 filterWishKey(const Wish &w)
{
    return w.id;
}

qint64 filterProductKey(const Product &p)
{
    return p.id;
}

Pagination freshSearch(const QString &term, qint64 shopId)
{
    Pagination p = SellController::freshPagination(20);
    p.term = term;
    p.shopId = shopId;
    return p;
}

// The "my" the query said, as a reply's paging record does not echo it.
bool sentMy(const Json &query)
{
    return query.value(u"my").textForm().toLower() == u"true"_s;
}

} // namespace

// Members are initialised in the order the header declares them: m_uses must stay ahead of m_box
// and m_market, which read it, and m_box ahead of the two suggestion lists, which load from it.
FilterController::FilterController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_box(m_uses.filter)
    , m_market(m_uses.market)
    , m_sells(filterSellKey)
    , m_wishes(filterWishKey)
    , m_products(filterProductKey)
    , m_pagination(freshSearch({}, 0))
    , m_wishesPagination(freshSearch({}, 0))
    , m_productsPagination(freshSearch({}, 0))
    , m_suggestions(m_box, kSuggestionsKey)
    , m_collectionSuggestions(m_box, kCollectionSuggestionsKey)
{
    required(m_uses.sellsServer, "FilterController::sellsServer");
    required(m_uses.wishesServer, "FilterController::wishesServer");
    required(m_uses.productsServer, "FilterController::productsServer");
}

FilterController::~FilterController() = default;

Pagination FilterController::freshPagination(const QString &term, bool my)
{
    Pagination p = freshSearch(term, 0);
    p.my = my;
    return p;
}

void FilterController::setShowFilters(bool show)
{
    if (m_showFilters == show)
        return;
    m_showFilters = show;
    Q_EMIT changed();
}

void FilterController::setText(const QString &text)
{
    m_text = text;
    Q_EMIT changed();
}

void FilterController::setProductSearchText(const QString &text)
{
    // Setting the same text again must not throw away the products already loaded or their place
    // in the paging.
    if (text == m_productText)
        return;
    m_productText = text;
    m_products.clear();
    // The empty term does no harm, as searchProductsFromServer() writes m_productText into the
    // record before each request.
    m_productsPagination = freshSearch({}, 0);
    Q_EMIT changed();
}

void FilterController::setWishSearchText(const QString &text)
{
    if (text == m_wishText)
        return;
    m_wishText = text;
    Q_EMIT changed();
}

void FilterController::setType(const QString &type)
{
    m_type = type;
    Q_EMIT changed();
}

void FilterController::setSort(const QString &sort)
{
    m_sort = sort;
    Q_EMIT changed();
}

void FilterController::setMinPrice(double price)
{
    // The fraction is cut off, so 12.9 is kept as 12 and 0.5 as 0; negative numbers and NaN fail
    // the comparison and also become 0.
    m_minPrice = price > 0 ? qint64(price) : 0;
    Q_EMIT changed();
}

void FilterController::setMaxPrice(double price)
{
    m_maxPrice = price > 0 ? qint64(price) : 0;
    Q_EMIT changed();
}

QCoro::Task<> FilterController::getSellsFromServer(QString section)
{
    if (m_pagination.to == 0 || m_loading)
        co_return;
    // Raised before the first suspension, so a second call made while this page is under way
    // returns at the check above.
    m_loading = true;
    Q_EMIT changed();
    Json query = m_pagination.toJson();
    if (!section.isEmpty())
        query.set(u"section", Json(section));
    if (m_market && !m_market->selectedCategories().isEmpty())
        query.set(u"types", Json(SellController::categoryIds(m_market->selectedCategories())));
    SellController::putPriceRange(query, m_minPrice, m_maxPrice);
    query.set(u"type", Json(m_type));
    SellController::putOrder(query, m_sort);
    // Kept aside because the whole paging record is replaced by the reply's further down.
    const bool my = m_pagination.my;
    // The controller can be destroyed while the reply is awaited; after the co_await no member may
    // be touched until this pointer has been checked.
    QPointer<FilterController> self(this);
    auto loading = m_uses.sellsServer->getSells(std::move(query));
    const ApiResult<Page<Sell>> reply = co_await std::move(loading);
    if (!self)
        co_return;
    // Lowered before the outcome is looked at, so a failure does not block later calls. The paging
    // record is still the old one then, and the next call asks for the same page again.
    m_loading = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << "The listings could not be searched";
        Q_EMIT changed();
        co_return;
    }
    // A copy, since the reply is const and the currency is filled into the rows before they reach
    // the model.
    QList<Sell> rows = reply->data;
    SellController::fillCurrency(rows);
    for (const Sell &s : std::as_const(rows))
        m_sells.upsert(s);
    if (reply->meta) {
        m_pagination = *reply->meta;
        m_pagination.my = my;
    }
    if (std::optional<Search> stored = SellController::searchOf(reply->extra)) {
        m_search = std::move(*stored);
        // Must follow the replacement of the paging record above, which would otherwise overwrite
        // this id.
        m_pagination.id = m_search.id;
    }
    Q_EMIT changed();
}

QCoro::Task<> FilterController::getWishesFromServer()
{
    if (m_wishesPagination.to == 0 || m_loadingWishes)
        co_return;
    m_loadingWishes = true;
    Q_EMIT changed();
    // Outlives the request on purpose: the "my" it carried is read back from it once the reply has
    // replaced the paging record.
    const Json query = m_wishesPagination.toJson();
    QPointer<FilterController> self(this);
    auto loading = m_uses.wishesServer->getWishes(query);
    const ApiResult<Page<Wish>> reply = co_await loading;
    if (!self)
        co_return;
    m_loadingWishes = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << "The wishes could not be searched:" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta) {
        m_wishesPagination = *reply->meta;
        m_wishesPagination.my = sentMy(query);
    }
    for (const Wish &w : reply->data)
        m_wishes.upsert(w);
    Q_EMIT changed();
}

QCoro::Task<> FilterController::searchProductsFromServer()
{
    if (m_productsPagination.to == 0)
        co_return;
    m_loadingProducts = true;
    // Taken from the text at each request, so later pages keep the term whatever the last reply's
    // record held.
    m_productsPagination.term = m_productText;
    Q_EMIT changed();
    Json query = m_productsPagination.toJson();
    query.set(u"api", Json(u"true"_s));
    QPointer<FilterController> self(this);
    auto loading = m_uses.productsServer->getProducts(std::move(query));
    const ApiResult<Page<Product>> reply = co_await loading;
    if (!self)
        co_return;
    m_loadingProducts = false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << "The products could not be searched:" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_productsPagination = *reply->meta;
    for (const Product &p : reply->data) {
        // The callback sees each product before the list here does, and is called again for a
        // product that a later page repeats.
        if (m_uses.productFound)
            m_uses.productFound(p);
        m_products.upsert(p);
    }
    Q_EMIT changed();
}

// Here and in the three methods below, the list reports whether it changed, and the signal is sent
// only then; a blank or repeated text stays silent.
void FilterController::remember(const QString &query)
{
    if (m_suggestions.remember(query))
        Q_EMIT suggestionsChanged();
}

void FilterController::removeSuggestion(int index)
{
    if (m_suggestions.removeAt(index))
        Q_EMIT suggestionsChanged();
}

void FilterController::removeSuggestionQuery(const QString &query)
{
    if (m_suggestions.removeQuery(query))
        Q_EMIT suggestionsChanged();
}

void FilterController::clearSuggestions()
{
    if (m_suggestions.clear())
        Q_EMIT suggestionsChanged();
}

// Everything the query is built from, the paging record and the market's categories, has to be set
// before firstPage() is launched, because the coroutine reads it before its first suspension.
void FilterController::start(const QString &term, double shopId, const QString &section, double categoryId)
{
    remember(term);
    m_search = Search();
    m_text = term;
    m_pagination = freshSearch(term, qint64(shopId));
    m_sells.clear();
    if (m_market) {
        const Category chosen = m_market->category(categoryId);
        // An unknown category has no id above 0 and is passed over, and one already selected is
        // not added twice. A new one joins the earlier selection instead of replacing it.
        if (chosen.id.value_or(0) > 0 && !m_market->isSelectedCategory(double(*chosen.id))) {
            QList<Category> selected = m_market->selectedCategories();
            selected.append(chosen);
            m_market->setSelectedCategories(selected);
        }
    }
    Q_EMIT changed();
    startDetached(firstPage(section), u"Searching the listings"_s);
}

QCoro::Task<> FilterController::firstPage(QString section)
{
    QPointer<FilterController> self(this);
    co_await getSellsFromServer(std::move(section));
    // Runs after a failed page too. The panel opened is the market's, not this controller's own
    // showFilters; `self` is tested first because m_market is itself a member.
    if (self && m_market)
        m_market->setShowFilters(true);
}

// Leaves m_search, the price range, type and order as they are, and does not add the term to the
// suggestions.
void FilterController::requery(const QString &term, const QString &section)
{
    m_pagination = freshSearch(term, 0);
    m_text = term;
    m_sells.clear();
    Q_EMIT changed();
    startDetached(getSellsFromServer(section), u"Searching the listings"_s);
}

void FilterController::reload(const QString &term)
{
    m_search = Search();
    requery(term);
}

void FilterController::nextPage(const QString &term)
{
    // Tested before the term is changed, so a call during loading leaves the record alone.
    if (m_loading)
        return;
    m_pagination.term = term;
    Q_EMIT changed();
    startDetached(getSellsFromServer(), u"Loading more listings"_s);
}

// The search text stays as it was; only the paging record and m_search carry the code.
void FilterController::searchCode(const QString &code, const QString &section)
{
    m_pagination = freshSearch(code, 0);
    m_sells.clear();
    m_search = Search();
    m_search.term = code;
    Q_EMIT changed();
    startDetached(getSellsFromServer(section), u"Searching the listings"_s);
}

void FilterController::searchWishes(const QString &term, bool my)
{
    m_wishText = term;
    m_wishesPagination = freshPagination(term, my);
    m_wishes.clear();
    Q_EMIT changed();
    startDetached(firstWishes(), u"Searching wishes"_s);
}

QCoro::Task<> FilterController::firstWishes()
{
    QPointer<FilterController> self(this);
    co_await getWishesFromServer();
    if (self)
        setShowFilters(true);
}

void FilterController::moreWishes(const QString &term)
{
    if (m_loadingWishes)
        return;
    m_wishesPagination.term = term;
    Q_EMIT changed();
    startDetached(getWishesFromServer(), u"Loading more wishes"_s);
}

void FilterController::searchProducts(const QString &term)
{
    setProductSearchText(term);
    // Needed although the setter clears as well: for an unchanged text the setter returns early,
    // and the old products would remain.
    m_products.clear();
    m_productsPagination = freshPagination(term, true);
    Q_EMIT changed();
    startDetached(searchProductsFromServer(), u"Searching products"_s);
}

void FilterController::moreProducts()
{
    // The flag is tested here, as the coroutine itself only checks whether a page is left.
    if (m_loadingProducts)
        return;
    startDetached(searchProductsFromServer(), u"Loading more products"_s);
}

#include "moc_FilterController.cpp"
