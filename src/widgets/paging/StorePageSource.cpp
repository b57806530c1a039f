/*
 * Reads a picker's rows from the local store through the data hub, by one of two routes. For the
 * short-list kinds the hub reloads the whole list, the kind's own search rule picks the matches
 * and the page is cut from them. For the others the kind's name is turned into a record type, and
 * a typed hub source counts and pages. Settings are copied into each coroutine, so changing a
 * property does not disturb a read under way.
 */
#include "widgets/paging/StorePageSource.h"

#include "controllers/data/OfflinePages.h"
#include "core/RecordRows.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "widgets/paging/PagingRecords.h"

#include <QDebug>

#include <algorithm>

namespace {

// The source is a local of the coroutine, so it lives in the coroutine's frame until the awaited
// read has finished.
template<class R>
QCoro::Task<QVariantList> storePage(
    DataController *data, qint64 shop, QList<qint64> branches, QList<qint64> statuses, Pagination paging)
{
    const hub::LocalPageSource<R> source = hub::localPageSource<R>(data, shop, branches, statuses);
    auto finding = source.items(std::move(paging));
    const QList<R> rows = co_await finding;
    co_return recordRows(rows);
}

template<class R>
QCoro::Task<qint64> storeCount(
    DataController *data, qint64 shop, QList<qint64> branches, QList<qint64> statuses, Pagination paging)
{
    const hub::LocalPageSource<R> source = hub::localPageSource<R>(data, shop, branches, statuses);
    auto counting = source.count(std::move(paging));
    const qint64 n = co_await counting;
    co_return n;
}

// Calls `run` with a value of the kind's record type.
template<class F> auto byKind(const QString &kind, F &&run)
{
    // The value only carries its type, which callers take with `decltype`. The branches must all
    // return the same type.
    if (kind == u"order")
        return run(Order {});
    if (kind == u"supplier")
        return run(Supplier {});
    if (kind == u"receiver")
        return run(Receiver {});
    if (kind == u"promotion")
        return run(Promotion {});
    if (kind == u"sell")
        return run(Sell {});
    if (kind == u"medium")
        return run(Medium {});
    if (kind == u"source")
        return run(Source {});
    if (kind == u"campaign")
        return run(Campaign {});
    if (kind == u"stock")
        return run(Stock {});
    // Reached for "customer" and for names not listed above; only the latter are warned about, and
    // both read customers.
    if (kind != u"customer")
        qCWarning(lcViews).noquote() << "No stored pages of" << kind << "records; customers are read";
    return run(Customer {});
}

// The shop's branches and expense categories are short lists the store
// keeps whole: the hub reads them afresh and the pages are cut from what
// matches, in the hub's order.
bool isListKind(const QString &kind)
{
    return kind == u"warehouse" || kind == u"expense_category";
}

// The shop's rows of the list, as views read them, that the kind's own
// search rule keeps.
QVariantList storedMatches(DataController *data, const QString &kind, qint64 shop, const QString &term)
{
    QVariantList rows;
    if (!data)
        return rows;
    if (kind == u"warehouse") {
        // A branch with no shop counts as shop 0, so it is left out whenever `shop` is not 0.
        for (const Warehouse &w : data->warehouses())
            if (w.shopId.value_or(0) == shop)
                rows.append(w.toJson().toVariant());
    } else {
        for (const ExpenseCategory &c : data->expenseCategoryList().records())
            if (c.offeredTo(shop))
                rows.append(c.toJson().toVariant());
    }
    const std::unique_ptr<PagingRecords> records = makePagingRecords(kind);
    if (!records)
        return {};
    records->assign(rows);
    // matches() wants lower-cased text: " Main Hall " gives the whole "main hall" and the words
    // "main" and "hall". A blank term gives an empty whole, which matches every record.
    const QString whole = term.trimmed().toLower();
    const QStringList words = whole.split(u' ', Qt::SkipEmptyParts);
    QVariantList out;
    for (qsizetype i = 0; i < records->size(); ++i)
        if (records->matches(i, whole, words))
            out.append(records->value(i));
    return out;
}

// The hub may go away while the list loads. The guarded pointer is then null on resuming, and
// storedMatches() answers with no rows.
QCoro::Task<QVariantList> storedList(QPointer<DataController> data, QString kind, qint64 shop, QString term)
{
    if (!data)
        co_return QVariantList();
    if (kind == u"warehouse") {
        auto loading = data->loadWarehouses(shop);
        co_await std::move(loading);
    } else {
        auto loading = data->loadExpenseCategories(shop);
        co_await std::move(loading);
    }
    co_return storedMatches(data.data(), kind, shop, term);
}

QCoro::Task<qint64> storedListCount(
    QPointer<DataController> data, QString kind, qint64 shop, Pagination paging)
{
    auto reading = storedList(std::move(data), std::move(kind), shop, paging.term);
    const QVariantList rows = co_await std::move(reading);
    co_return qint64(rows.size());
}

QCoro::Task<QVariantList> storedListPage(
    QPointer<DataController> data, QString kind, qint64 shop, Pagination paging)
{
    auto reading = storedList(std::move(data), std::move(kind), shop, paging.term);
    const QVariantList rows = co_await std::move(reading);
    const qsizetype size = std::max<qint64>(paging.perPage, 1);
    const qsizetype from = size * std::max<qint64>(paging.to - 1, 0);
    // `to` is the page asked for, counted from 1: with `perPage` 20 and `to` 3, rows 40 to 59 are
    // taken, or fewer at the end of the list. A `to` of 0 also reads the first page.
    co_return from >= rows.size() ? QVariantList() : rows.mid(from, size);
}

} // namespace

StorePageSource::StorePageSource(QObject *parent)
    : LocalPageSource(parent)
    , m_kind(QStringLiteral("customer"))
{
}

StorePageSource::StorePageSource(DataController *data, QString kind, qint64 shopId, QObject *parent)
    : LocalPageSource(parent)
    , m_data(data)
    , m_kind(std::move(kind))
    , m_shopId(shopId)
{
}

void StorePageSource::setShopId(double id)
{
    if (qint64(id) == m_shopId)
        return;
    m_shopId = qint64(id);
    Q_EMIT changed();
}

void StorePageSource::classBegin()
{
    // QML calls this before it sets the properties. A hub given to the constructor is kept.
    if (!m_data)
        m_data = ProgramServices::of(this).find<DataController>();
}

namespace {
QList<qint64> numbers(const QVariantList &values)
{
    // A value that does not convert becomes 0 and keeps its place: 3, "7" and "x" give 3, 7 and 0.
    QList<qint64> out;
    for (const QVariant &v : values)
        out.append(v.toLongLong());
    return out;
}
} // namespace

QList<qint64> StorePageSource::branchIds() const
{
    return numbers(m_warehouses);
}

QList<qint64> StorePageSource::statusNumbers() const
{
    return numbers(m_statuses);
}

QCoro::Task<qint64> StorePageSource::count(Pagination paging)
{
    DataController *data = m_data;
    // These kinds must branch off here: byKind() has no record type for them and would read
    // customers instead.
    if (isListKind(m_kind))
        return storedListCount(data, m_kind, m_shopId, std::move(paging));
    const qint64 shop = m_shopId;
    const QList<qint64> branches = branchIds();
    const QList<qint64> statuses = statusNumbers();
    // Capturing by reference works because byKind() runs the lambda at once and storeCount() takes
    // its arguments by value.
    return byKind(m_kind, [&](auto record) {
        using R = decltype(record);
        return storeCount<R>(data, shop, branches, statuses, paging);
    });
}

QCoro::Task<QVariantList> StorePageSource::page(Pagination paging)
{
    DataController *data = m_data;
    if (isListKind(m_kind))
        return storedListPage(data, m_kind, m_shopId, std::move(paging));
    const qint64 shop = m_shopId;
    const QList<qint64> branches = branchIds();
    const QList<qint64> statuses = statusNumbers();
    return byKind(m_kind, [&](auto record) {
        using R = decltype(record);
        return storePage<R>(data, shop, branches, statuses, paging);
    });
}

#include "moc_StorePageSource.cpp"
