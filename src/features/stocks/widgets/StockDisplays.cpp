/*
 * Fetches stocks for display: the list belonging to one sellable, and the single stock shown with
 * the movements. The list is filled page by page through loadForEditing and loadMore, or in one
 * request through load, and is then searched in memory. Requests run detached, and each checks
 * that its object still lives before storing a reply. Listeners learn of new data and of the
 * loading state through the same changed signal.
 */
#include "features/stocks/widgets/StockDisplays.h"

#include "controllers/DataController.h"
#include "controllers/workflow/QueryMap.h"
#include "core/json/JsonDate.h"
#include "core/messages/Detached.h"
#include "features/stocks/controllers/StockController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/StockProvider.h"

#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace {

bool holds(const QString &text, const QString &part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

} // namespace

// ---- The stocks of one sellable ------------------------------------------------

SellableStocks::SellableStocks(QObject *parent)
    : QObject(parent)
{
}

// The signal goes out even when the flag keeps its value. The loaders change their rows before
// calling this, so it announces those as well.
void SellableStocks::setLoading(bool on)
{
    m_loading = on;
    Q_EMIT changed();
}

// Rows and paging are reset together, because loadPage adds to the rows held and continues from
// the paging.
void SellableStocks::loadForEditing()
{
    m_stocks.clear();
    m_paging = Pagination {};
    m_paging.perPage = 50;
    m_paging.shopId = qint64(m_shopId);
    startDetached(loadPage(), QStringLiteral("A sellable's stocks"));
}

void SellableStocks::loadMore()
{
    // A call during a load is dropped, or the same page would be asked for twice.
    if (!m_loading && hasMore())
        startDetached(loadPage(), QStringLiteral("A sellable's stocks: more"));
}

// Loads the page that m_paging points at, from the store while the hub is offline and from the
// server otherwise.
QCoro::Task<> SellableStocks::loadPage()
{
    QPointer<SellableStocks> self(this);
    const qint64 shop = qint64(m_shopId);
    setLoading(true);
    const ProgramServices &services = ProgramServices::of(this);
    DataController *hub = services.find<DataController>();
    if (hub && hub->isOffline()) {
        auto counting = hub->loadStocksCount(shop, m_paging);
        const qint64 total = co_await counting;
        if (!self)
            co_return;
        auto finding = hub->findStocks(shop, m_paging);
        const QList<Stock> rows = co_await finding;
        if (!self)
            co_return;
        m_stocks += rows;
        m_paging.total = total;
        // Moved on only after the rows are in, so the next loadMore reads the following page.
        ++m_paging.page;
        // Offline, "to" serves as a mere sign that more rows exist: with 50 of 120 held it is 1,
        // with all 120 it is 0. An empty page also sets 0, which ends the paging even if the total
        // was never reached.
        m_paging.to = !rows.isEmpty() && m_stocks.size() < total ? 1 : 0;
        setLoading(false);
        co_return;
    }
    QueryMap query;
    query.setAll(m_paging.toJson());
    query.set(QStringLiteral("shop"), shop);
    query.set(QStringLiteral("shop_id"), shop);
    query.set(QStringLiteral("type"), m_type);
    query.set(QStringLiteral("type_id"), qint64(m_id));
    query.set(QStringLiteral("per_page"), QStringLiteral("50"));
    StockProvider *server = services.find<StockProvider>();
    if (!server) {
        qCWarning(lcApps).noquote() << "a sellable's stocks: no stock provider";
        setLoading(false);
        co_return;
    }
    auto asking = server->getStocks(query.toJson());
    const ApiResult<Page<Stock>> reply = co_await asking;
    if (!self)
        co_return;
    if (reply) {
        StockController *stocks = ProgramServices::of(this).find<StockController>();
        for (const Stock &stock : reply->data) {
            if (stocks)
                stocks->addStock(stock);
            bool known = false;
            // A stock already held is replaced where it stands and others are appended, so pages
            // that overlap leave no duplicates.
            for (Stock &held : m_stocks)
                if (held.id == stock.id) {
                    held = stock;
                    known = true;
                }
            if (!known)
                m_stocks.append(stock);
        }
        // The reply's paging takes over, but page size and shop are put back, since the next
        // request is built from this record.
        const Pagination asked = m_paging;
        m_paging = reply->meta.value_or(Pagination {});
        if (!reply->meta)
            m_paging.to = 0;
        m_paging.perPage = asked.perPage;
        m_paging.shopId = asked.shopId;
    } else {
        qCDebug(lcApps).noquote() << "a sellable's stocks:" << reply.errorMessage();
    }
    setLoading(false);
}

void SellableStocks::load()
{
    startDetached(loadList(), QStringLiteral("A sellable's stocks"));
}

// Replaces the list instead of adding to it and leaves m_paging alone. The rows are cleared first,
// so a failed request leaves the list empty.
QCoro::Task<> SellableStocks::loadList()
{
    QPointer<SellableStocks> self(this);
    m_stocks.clear();
    setLoading(true);
    // A fresh paging record: the first 20, newest id first.
    QueryMap query;
    query.setAll(Pagination {}.toJson());
    query.set(QStringLiteral("stockable_type"), m_type);
    query.set(QStringLiteral("stockable_id"), qint64(m_id));
    // The sheet's sellable names no shop: every shop's stocks of it.
    query.set(QStringLiteral("shop_id"), QStringLiteral("null"));
    StockProvider *server = ProgramServices::of(this).find<StockProvider>();
    if (!server) {
        qCWarning(lcApps).noquote() << "a sellable's stocks: no stock provider";
        setLoading(false);
        co_return;
    }
    auto asking = server->getStocks(query.toJson());
    const ApiResult<Page<Stock>> reply = co_await asking;
    if (!self)
        co_return;
    if (reply)
        m_stocks = reply->data;
    setLoading(false);
}

// A stock matches when each word is in its title or its sku: "blue 42" finds the title "Blue
// shirt" with the sku "A-42". Empty text returns all stocks.
QList<Stock> SellableStocks::matching(const QString &text) const
{
    const QString whole = text.toLower();
    const QStringList words = whole.split(u' ');
    QList<Stock> out;
    for (const Stock &stock : m_stocks) {
        const QString title = stock.getTitle().toLower();
        const QString sku = stock.sku.toLower();
        const bool equal = title == whole || sku == whole;
        const bool every = std::all_of(words.cbegin(), words.cend(),
            [&](const QString &w) { return title.contains(w) || sku.contains(w); });
        if (whole.isEmpty() || equal || every)
            out.append(stock);
    }
    return out;
}

// Looks for the text as one phrase in the title alone, whatever its case.
QList<Stock> SellableStocks::titled(const QString &text) const
{
    QList<Stock> out;
    for (const Stock &stock : m_stocks)
        if (holds(stock.getTitle(), text))
            out.append(stock);
    return out;
}

// Updates a stock only where its id is already held; an unknown one is not added, though the
// signal still goes out.
void SellableStocks::replace(const Stock &stock)
{
    for (Stock &held : m_stocks)
        if (held.id == stock.id)
            held = stock;
    Q_EMIT changed();
}

// ---- The stock at the foot of the movements ---------------------------------------

StockFigures::StockFigures(QObject *parent)
    : QObject(parent)
{
}

void StockFigures::show(
    const Stock &stock, double stockId, bool dated, const QDateTime &start, const QDateTime &end)
{
    const std::optional<QDateTime> from = dated ? std::optional(start) : std::nullopt;
    // m_asked is needed beside the start: an undated first call has no start, which would equal
    // the unset one and pass for a repeat.
    if (m_asked && from == m_start)
        return;
    // Noted before the request starts, so a repeat during the wait is dropped too.
    m_asked = true;
    m_start = from;
    startDetached(fetch(stock, qint64(stockId), from, dated ? std::optional(end) : std::nullopt),
        QStringLiteral("The movements' stock"));
}

QCoro::Task<> StockFigures::fetch(
    Stock stock, qint64 stockId, std::optional<QDateTime> start, std::optional<QDateTime> end)
{
    StockProvider *server = ProgramServices::of(this).find<StockProvider>();
    if (!server) {
        // As a refusal: what is shown stays.
        qCWarning(lcApps).noquote() << "the movements' stock: no stock provider";
        co_return;
    }
    QPointer<StockFigures> self(this);
    m_loading = true;
    Q_EMIT changed();
    QueryMap query;
    query.setAll(stock.toServerJson());
    // The range is sent only when both ends are known, written in local time.
    if (start && end) {
        query.set(QStringLiteral("date_start"), dateTimeText(MicroDateTime(start->toLocalTime())));
        query.set(QStringLiteral("date_end"), dateTimeText(MicroDateTime(end->toLocalTime())));
    }
    // A stock without a real id, below 1, is asked for by the id passed alongside.
    auto asking = server->getStock(stock.id >= 1 ? stock.id : stockId, query.toJson());
    const ApiResult<Stock> reply = co_await asking;
    if (!self)
        co_return;
    // Lowered for a refusal too; the stock shown before then stays in place.
    m_loading = false;
    if (reply) {
        m_stock = *reply;
        m_shown = true;
    } else {
        qCDebug(lcApps).noquote() << "the movements' stock:" << reply.errorMessage();
    }
    Q_EMIT changed();
}

#include "moc_StockDisplays.cpp"
