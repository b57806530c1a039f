#pragma once

// What every store form of the records does around its own fields: find the entity stored before
// under a key (to reuse its store id, so saving again replaces it), turn nested records into the
// id lists an entity keeps, and read such a list back with one lookup. For source files.

#include "platform/objectstore/Entity.h"
#include "platform/objectstore/Store.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <vector>

namespace record {

// The stored entity of kind E whose uid is exactly `uid`, or none.
template<class E> std::optional<E> storedByKey(objectstore::Store &store, const QString &uid)
{
    constexpr auto key = objectstore::queryProperty<&E::uid>();
    return store.box<E>().query(key.equals(uid)).findFirst();
}

// The stored entity whose uid is the decimal text of `id`; none for no id.
template<class E> std::optional<E> storedById(objectstore::Store &store, std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    return storedByKey<E>(store, QString::number(*id));
}

// The stored entity whose uid is the decimal text of `id`; none for an id below 1, which names
// no record of the server's.
template<class E> std::optional<E> storedByPositiveId(objectstore::Store &store, qint64 id)
{
    if (id < 1)
        return std::nullopt;
    return storedByKey<E>(store, QString::number(id));
}

// The stored line of the record `reference` that holds the same item (its kind and id), or none.
template<class E>
std::optional<E> storedLineOfItem(
    objectstore::Store &store, const QString &reference, const QString &type, qint64 typeId)
{
    constexpr auto ref = objectstore::queryProperty<&E::reference>();
    constexpr auto kind = objectstore::queryProperty<&E::type>();
    constexpr auto item = objectstore::queryProperty<&E::typeId>();
    return store.box<E>()
        .query(ref.equals(reference) && kind.equals(type) && item.equals(typeId))
        .findFirst();
}

// Takes out of the store the lines kept under `reference` that `ours` claims and that are not
// among `kept`, the store ids of the lines just written: a line taken off a record since it was
// last stored goes with it, so that it is neither read back nor sent again.
template<class E, class Ours>
void removeLinesNotKept(
    objectstore::Store &store, const QString &reference, const QSet<std::int64_t> &kept, Ours ours)
{
    constexpr auto ref = objectstore::queryProperty<&E::reference>();
    for (const E &line : store.box<E>().query(ref.equals(reference)).find()) {
        if (!kept.contains(line.id.value_or(0)) && ours(line))
            store.box<E>().remove(line.id.value_or(0));
    }
}
template<class E>
void removeLinesNotKept(objectstore::Store &store, const QString &reference, const QSet<std::int64_t> &kept)
{
    removeLinesNotKept<E>(store, reference, kept, [](const E &) { return true; });
}

// Writes each line under `reference` (write(line) answers the entity put) and takes out of the
// store the lines of that reference that are no longer among them.
template<class E, class Line, class Write>
void storeLinesExactly(
    objectstore::Store &store, const QString &reference, const QList<Line> &lines, Write write)
{
    QSet<std::int64_t> kept;
    for (const Line &line : lines)
        kept.insert(write(line).id.value_or(0));
    removeLinesNotKept<E>(store, reference, kept);
}

// Gives `entity` the store id of the entity stored under its uid, so that the put replaces it. The
// stored record is not read: a pull writing over a large shop would read every row once more.
template<class E> void reuseStoreId(objectstore::Store &store, E &entity)
{
    constexpr auto key = objectstore::queryProperty<&E::uid>();
    if (const std::optional<std::int64_t> found = store.box<E>().query(key.equals(entity.uid)).findFirstId())
        entity.id = *found;
}

// Puts the entity over the one stored under its uid and returns it.
template<class E> E putByKey(objectstore::Store &store, E entity)
{
    reuseStoreId(store, entity);
    store.box<E>().put(entity);
    return entity;
}

// The stored entities whose uid is one of `ids` as text: each at most once, in the store's order,
// ids that match nothing skipped.
template<class E> std::vector<E> storedByIds(objectstore::Store &store, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    QStringList keys;
    keys.reserve(ids.size());
    for (qint64 id : ids)
        keys.append(QString::number(id));
    constexpr auto key = objectstore::queryProperty<&E::uid>();
    return store.box<E>().query(key.oneOf(keys)).find();
}

inline qint64 idValue(qint64 id)
{
    return id;
}
inline qint64 idValue(const std::optional<qint64> &id)
{
    return id.value_or(0);
}

// The ids of nested records in list order, a record without an id counting as 0.
template<class T> QList<qint64> idsOf(const QList<T> &records)
{
    QList<qint64> ids;
    ids.reserve(records.size());
    for (const T &record : records)
        ids.append(idValue(record.id));
    return ids;
}
template<class T> QList<qint64> idsOf(const std::optional<QList<T>> &records)
{
    return records ? idsOf(*records) : QList<qint64>();
}

// Every entity read back by `read` (a record reader taking the store and the entity).
template<class T, class E, class Read> QList<T> readEach(const std::vector<E> &entities, Read &&read)
{
    QList<T> records;
    records.reserve(qsizetype(entities.size()));
    for (const E &entity : entities)
        records.append(read(entity));
    return records;
}

} // namespace record
