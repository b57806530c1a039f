#pragma once

// The hub's store operations over one kind's rules (`hub::Kind<T>`): the
// paged loader, the count, the local search and the read of a shop's
// reference list. The hub's named loaders, counts and searches are these
// with the kind's own arguments turned into its filter.

#include "controllers/DataController.h"
#include "controllers/data/HubWork.h"
#include "controllers/data/ShopOf.h"
#include "database/objectbox/OrderPage.h"
#include "platform/Log.h"

#include <QPointer>
#include <QtDebug>

#include <functional>
#include <type_traits>
#include <vector>

namespace hub {

// A kind's `page`, `count` and `shared` are called with the store service
// first: each a member of objectbox::ObjectBox, or a function taking it (a
// feature's own kind reads its pages in its store/ header, as
// `objectbox::ObjectBox::store` and ObjectBoxSupport.h let it).
template<class T>
concept Paged = requires
{
    Kind<T>::page;
    Kind<T>::count;
};
template<class T>
concept Shared = requires
{
    Kind<T>::shared;
};

namespace detail {

constexpr qint64 pageWithoutRecord = 1;
constexpr qint64 rowsWithoutRecord = 15;

// The store service, or a StoreError when the hub was built without it.
inline const objectbox::ObjectBox &serviceOf(const std::shared_ptr<objectbox::ObjectBox> &objects)
{
    if (!objects)
        throw objectstore::StoreError("the store service is not open");
    return *objects;
}

template<class F> F scoped(F filter, qint64 shopId, const QString &term)
{
    filter.shopId = shopId;
    filter.term = term;
    return filter;
}

// A record rebuilt from its entity; most kinds read their related records.
template<class T, class E> T fromEntity(objectstore::Store &store, const E &entity)
{
    if constexpr (requires { T::fromObjectBox(store, entity); })
        return T::fromObjectBox(store, entity);
    else
        return T::fromObjectBox(entity);
}

// How the store orders a page: kinds that sort take the order and direction.
struct Sorting
{
    QString orderBy = {};
    QString direction = {};
};

template<class T>
QCoro::Task<std::vector<typename Kind<T>::Entity>> queryPage(const objectbox::ObjectBox &objects,
    const typename Kind<T>::Filter &filter, qint64 page, qint64 rows, const Sorting &sorting)
{
    if constexpr (std::is_invocable_v<decltype(Kind<T>::page), const objectbox::ObjectBox &,
                      const typename Kind<T>::Filter &, std::int64_t, std::int64_t, const QString &,
                      const QString &>)
        return std::invoke(Kind<T>::page, objects, filter, page, rows, sorting.orderBy, sorting.direction);
    else
        return std::invoke(Kind<T>::page, objects, filter, page, rows);
}

// The records of `entities`: each conversion reads the entity's related
// records from the store.
template<class T, class E> QList<T> rebuilt(objectstore::Store &store, const std::vector<E> &entities)
{
    QList<T> out;
    out.reserve(qsizetype(entities.size()));
    for (const E &entity : entities)
        out.append(fromEntity<T>(store, entity));
    return out;
}

// Rebuilds the records of `entities` on a worker.
template<class T, class E>
QCoro::Task<QList<T>> rebuild(std::shared_ptr<objectstore::Store> store, std::vector<E> entities)
{
    auto work = [store, entities = std::move(entities)] { return rebuilt<T>(*store, entities); };
    QCoro::Task<QList<T>> converting = onWorker(std::move(work));
    QList<T> records = co_await std::move(converting);
    co_return records;
}

// A kind whose store reads a page on the calling thread: its page is read
// and rebuilt in one worker job, with no return to this thread between.
template<class T> struct PageNow
{
};
template<> struct PageNow<Order>
{
    static constexpr auto read = &objectbox::readOrdersPage;
};
template<class T>
concept PagedNow = requires
{
    PageNow<T>::read;
};

template<class T>
QCoro::Task<QList<T>> readAndRebuild(std::shared_ptr<objectbox::ObjectBox> objects,
    std::shared_ptr<objectstore::Store> store, typename Kind<T>::Filter filter, qint64 page, qint64 rows,
    Sorting sorting)
{
    if constexpr (PagedNow<T>) {
        auto work = [objects, store, filter, page, rows, sorting] {
            const auto entities = PageNow<T>::read(
                serviceOf(objects), filter, page, rows, sorting.orderBy, sorting.direction);
            return rebuilt<T>(*store, entities);
        };
        QCoro::Task<QList<T>> reading = onWorker(std::move(work));
        QList<T> records = co_await std::move(reading);
        co_return records;
    } else {
        QCoro::Task<std::vector<typename Kind<T>::Entity>> reading
            = queryPage<T>(serviceOf(objects), filter, page, rows, sorting);
        std::vector<typename Kind<T>::Entity> entities = co_await std::move(reading);
        QCoro::Task<QList<T>> converting = rebuild<T>(std::move(store), std::move(entities));
        QList<T> records = co_await std::move(converting);
        co_return records;
    }
}

// One page of the store, read and rebuilt; the list's `loading` and `error`
// follow it. A failure reaches the caller.
template<class T>
QCoro::Task<QList<T>> readPage(
    QPointer<DataController> hub, typename Kind<T>::Filter filter, qint64 page, qint64 rows, Sorting sorting)
{
    HubList<T> &list = hub->list<T>();
    std::shared_ptr<objectbox::ObjectBox> objects = hub->objects();
    std::shared_ptr<objectstore::Store> store = hub->store();
    list.setLoading(true);
    list.setError({});
    try {
        QCoro::Task<QList<T>> reading
            = readAndRebuild<T>(objects, std::move(store), filter, page, rows, sorting);
        QList<T> records = co_await std::move(reading);
        if (hub)
            list.setLoading(false);
        co_return records;
    } catch (const std::exception &e) {
        if (hub) {
            list.setLoading(false);
            list.setError(QString::fromUtf8(e.what()));
        }
        throw;
    }
}

} // namespace detail

// The paged loader: drops other shops' rows, restarts where the kind does,
// reads the page, merges it, moves the paging record on (see
// DataController::loadOrders).
template<Paged T>
QCoro::Task<std::optional<Pagination>> loadPage(DataController *owner, qint64 shopId,
    std::optional<Pagination> pagination, typename Kind<T>::Filter filters)
{
    constexpr LoaderShape shape = Kind<T>::shape;
    QPointer<DataController> hub(owner);
    HubList<T> &list = owner->list<T>();
    qCDebug(lcControllers).noquote() << QStringLiteral("Loading local ") + QLatin1String(Kind<T>::many);
    list.removeIf([shopId](const T &record) { return !ofShop(record, shopId); });
    if (shape.termLine)
        qCDebug(lcControllers).noquote()
            << QStringLiteral("Term to search ") + (pagination ? pagination->term : QString());
    if (pagination && pagination->to == 1 && shape.restartAtFirstPage) {
        list.reset();
        owner->notifyListeners();
    }
    const qint64 page = pagination ? pagination->to : detail::pageWithoutRecord;
    const qint64 rows = pagination ? pagination->perPage : detail::rowsWithoutRecord;
    const QString term = pagination ? pagination->term : QString();
    const detail::Sorting sorting { .orderBy = pagination ? pagination->orderBy : QString(),
        .direction = pagination ? pagination->direction : QString() };
    QCoro::Task<QList<T>> reading
        = detail::readPage<T>(hub, detail::scoped(std::move(filters), shopId, term), page, rows, sorting);
    const QList<T> records = co_await std::move(reading);
    if (!hub)
        co_return std::nullopt;
    for (const T &record : records)
        hub->add(record);
    if (!pagination) {
        if (shape.refreshWithoutRecord)
            list.refresh();
        co_return std::nullopt;
    }
    Pagination next = *pagination;
    if (records.isEmpty()) {
        next.to = 0;
    } else {
        next.to += 1;
        next.page += 1;
    }
    co_return next;
}

// The local search: one page (`to`, `perPage`, `term`) in the store's own
// order, merged and handed back; nothing is dropped.
template<Paged T>
QCoro::Task<QList<T>> find(
    DataController *owner, qint64 shopId, Pagination pagination, typename Kind<T>::Filter filters)
{
    QPointer<DataController> hub(owner);
    qCDebug(lcControllers).noquote() << QStringLiteral("Finding %1 data").arg(QLatin1String(Kind<T>::one));
    QCoro::Task<QList<T>> reading
        = detail::readPage<T>(hub, detail::scoped(std::move(filters), shopId, pagination.term), pagination.to,
            pagination.perPage, detail::Sorting {});
    const QList<T> records = co_await std::move(reading);
    if (hub)
        for (const T &record : records)
            hub->add(record);
    co_return records;
}

// The number of the shop's stored records matching the term and the
// filters. The store counts within its call: the count runs on a worker, so
// that a long list never holds the screen while it is counted.
template<Paged T>
QCoro::Task<qint64> count(
    DataController *owner, qint64 shopId, Pagination pagination, typename Kind<T>::Filter filters)
{
    auto work
        = [objects = owner->objects(), f = detail::scoped(std::move(filters), shopId, pagination.term)] {
              return qint64(settledValue(std::invoke(Kind<T>::count, detail::serviceOf(objects), f)));
          };
    QCoro::Task<qint64> counting = onWorker(std::move(work));
    const qint64 n = co_await std::move(counting);
    co_return n;
}

// A shop's reference list: drops other shops' rows (the shared ones of shop
// 0 too, which the read brings back), reads and rebuilds the shop's rows and
// shop 0's on a worker, merges them in store order. A failure keeps what was
// dropped and reaches the caller.
template<class T, class Read>
QCoro::Task<> refill(DataController *owner, qint64 shopId, Read read, bool refresh)
{
    QPointer<DataController> hub(owner);
    HubList<T> &list = owner->list<T>();
    list.removeIf([shopId](const T &record) { return !ofShop(record, shopId); });
    list.setLoading(true);
    list.setError({});
    QList<T> records;
    try {
        QCoro::Task<QList<T>> reading = onWorker(std::move(read));
        records = co_await std::move(reading);
    } catch (const std::exception &e) {
        if (hub) {
            list.setLoading(false);
            list.setError(QString::fromUtf8(e.what()));
        }
        throw;
    }
    if (!hub)
        co_return;
    list.setLoading(false);
    for (const T &record : records)
        hub->add(record);
    if (refresh)
        list.refresh();
}

template<Shared T> QCoro::Task<> loadShared(DataController *owner, qint64 shopId)
{
    auto read = [objects = owner->objects(), shopId] {
        const objectbox::ObjectBox &service = detail::serviceOf(objects);
        QList<T> out;
        for (const auto &entity : std::invoke(Kind<T>::shared, service, shopId))
            out.append(detail::fromEntity<T>(*service.store, entity));
        return out;
    };
    return refill<T>(owner, shopId, std::move(read), true);
}

} // namespace hub
