/*
 * Runs a paged search over listings, with one paging record as the shared state that decides what
 * is asked next. The setters store a filter value and emit changed; they send no request. start,
 * requery and nextPage prepare the paging record first and then run getSellsFromServer detached,
 * which builds the query from that record and the filters as they stand at that moment. A good
 * reply merges its rows into the model and replaces the paging record, so the following call
 * continues from there.
 */
#include "controllers/FilterController.h"

#include "controllers/SellController.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ImageMatches.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

const QString kSuggestionsKey = QStringLiteral("suggestions");

qint64 filterSellKey(const Sell &s)
{
    return s.id;
}

// start and requery replace the whole record through this, so no page position or total of the
// previous search carries over.
Pagination freshSearch(const QString &term, qint64 shopId)
{
    Pagination p = SellController::freshPagination(20);
    p.term = term;
    p.shopId = shopId;
    return p;
}

} // namespace

FilterController::FilterController(KvContainer *filter, SellController *market, QObject *parent)
    : QObject(parent)
    , m_box(filter)
    , m_market(market)
    , m_sells(filterSellKey)
    , m_pagination(freshSearch({}, 0))
    , m_suggestions(storedList<Search>(filter, kSuggestionsKey, BadEntry::SkipsEntry).value_or(QList<Search> {}))
{
}

FilterController::~FilterController() = default;

void FilterController::setText(const QString &text)
{
    m_text = text;
    Q_EMIT changed();
}

void FilterController::setPhoto(const Photo &photo)
{
    m_photo = photo;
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
    // The fraction is cut off: 12.9 is kept as 12. Zero, a negative price and NaN all become 0.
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
    // Set before the first suspension, so a second call made while the request runs returns at the
    // check above.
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
    // The reply's paging record replaces ours whole, so `my` is saved here and put back
    // afterwards.
    const bool my = m_pagination.my;
    QPointer<FilterController> self(this);
    ApiResult<Page<Sell>> reply;
    std::optional<MatchQuery> byPhoto;
    // The photo is used up when the query is built, not when the reply arrives, so a failed
    // request has spent it too.
    if (m_pagination.currentPage == 0 && (!m_photo.pathText().isEmpty() || m_photo.bytes)) {
        byPhoto = photoSearchOf(query, m_photo, MatchQuery::Rows::Listings);
        m_photo = Photo();
    }
    if (byPhoto) {
        auto matching = matchedListings<Page<Sell>>(std::move(*byPhoto));
        reply = co_await std::move(matching);
    } else {
        auto loading = SellProvider::instance().getSells(std::move(query));
        reply = co_await std::move(loading);
    }
    // The controller may be destroyed while the reply is awaited; no member may be touched before
    // this check.
    if (!self)
        co_return;
    m_loading = false;
    // A failure leaves rows and paging as they were, so the next call asks for the same page
    // again.
    if (!reply.ok()) {
        qWarning().noquote() << "error getting";
        Q_EMIT changed();
        co_return;
    }
    QList<Sell> rows = reply->data;
    SellController::fillCurrency(rows);
    for (const Sell &s : std::as_const(rows))
        m_sells.upsert(s);
    if (reply->meta) {
        m_pagination = *reply->meta;
        m_pagination.my = my;
    }
    if (std::optional<Search> stored = SellController::searchOf(reply->extra))
        m_search = std::move(*stored);
    Q_EMIT changed();
}

// The comparison runs on the trimmed text and minds case: " shoes " counts as "shoes", while
// "Shoes" becomes a suggestion of its own.
void FilterController::remember(const QString &term)
{
    const QString query = term.trimmed();
    if (query.isEmpty())
        return;
    for (const Search &s : std::as_const(m_suggestions))
        if (s.query == query && s.type == QStringLiteral("suggestion"))
            return;
    Search s;
    s.query = query;
    s.type = QStringLiteral("suggestion");
    m_suggestions.append(s);
    if (m_box)
        m_box->write(kSuggestionsKey, jsonArrayOf(m_suggestions).dump());
}

void FilterController::start(const QString &term, double shopId, const QString &section, double categoryId)
{
    remember(term);
    m_search = Search();
    m_text = term;
    m_pagination = freshSearch(term, qint64(shopId));
    m_sells.clear();
    // This must come before the request starts, because getSellsFromServer reads the market's
    // selected categories into the query. A category already selected is not added twice.
    if (m_market) {
        const Category chosen = m_market->category(categoryId);
        if (chosen.id.value_or(0) > 0 && !m_market->isSelectedCategory(double(*chosen.id))) {
            QList<Category> selected = m_market->selectedCategories();
            selected.append(chosen);
            m_market->setSelectedCategories(selected);
        }
    }
    Q_EMIT changed();
    startDetached(firstPage(section), QStringLiteral("Searching the listings"));
}

// getSellsFromServer also returns normally after a failed reply, so the filter panel opens then as
// well.
QCoro::Task<> FilterController::firstPage(QString section)
{
    QPointer<FilterController> self(this);
    co_await getSellsFromServer(std::move(section));
    if (self && m_market)
        m_market->setShowFilters(true);
}

// Unlike start, this neither remembers the term nor touches the selected categories.
void FilterController::requery(const QString &term, const QString &section)
{
    m_pagination = freshSearch(term, 0);
    m_text = term;
    m_sells.clear();
    Q_EMIT changed();
    startDetached(getSellsFromServer(section), QStringLiteral("Searching the listings"));
}

void FilterController::reload(const QString &term)
{
    m_search = Search();
    requery(term);
}

void FilterController::nextPage(const QString &term)
{
    // Checked before the term is changed, so a call during a running request leaves the paging
    // record alone.
    if (m_loading)
        return;
    m_pagination.term = term;
    Q_EMIT changed();
    startDetached(getSellsFromServer(), QStringLiteral("Loading more listings"));
}
