#include "widgets/paging/StorePageSource.h"

#include "controllers/data/OfflinePages.h"
#include "core/RecordRows.h"
#include "platform/Log.h"

#include <QDebug>

namespace {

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
    if (kind != u"customer")
        qCWarning(lcViews).noquote() << "No stored pages of" << kind << "records; customers are read";
    return run(Customer {});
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

DataController *StorePageSource::hub() const
{
    return m_data ? m_data.data() : DataController::instance();
}

namespace {
QList<qint64> numbers(const QVariantList &values)
{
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
    DataController *data = hub();
    const qint64 shop = m_shopId;
    const QList<qint64> branches = branchIds();
    const QList<qint64> statuses = statusNumbers();
    return byKind(m_kind, [&](auto record) {
        using R = decltype(record);
        return storeCount<R>(data, shop, branches, statuses, paging);
    });
}

QCoro::Task<QVariantList> StorePageSource::page(Pagination paging)
{
    DataController *data = hub();
    const qint64 shop = m_shopId;
    const QList<qint64> branches = branchIds();
    const QList<qint64> statuses = statusNumbers();
    return byKind(m_kind, [&](auto record) {
        using R = decltype(record);
        return storePage<R>(data, shop, branches, statuses, paging);
    });
}
