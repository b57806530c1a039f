/*
 * Stores, reads and removes the records of one kind as raw bytes and keeps their index entries in
 * step. Each write here runs in one transaction with a WriteScope that putRecord and removeObject
 * share. Records and unique entries are changed at once, while value index changes and the id
 * sequence are held in the scope until finish(), which therefore has to run before the
 * transaction's function returns. A put can turn into a removal too: when another object holds one
 * of its unique keys, that object is removed.
 */
#include "platform/objectstore/Writes.h"

#include <cstring>

namespace objectstore {

using namespace detail;

namespace {

// Drops the index entry only when it still points at this object.
void dropUnique(StoreCore &core, MDB_txn *txn, std::string_view key, std::int64_t id)
{
    // The key may have passed to another object since, for instance after a damaged record left
    // its entry behind; deleting by key alone would take that object's entry.
    if (lookupUnique(core, txn, key) != id)
        return;
    MDB_val k = val(key);
    check(mdb_del(txn, core.uniques, &k, nullptr), "updating a unique index");
}

// Drops every value index entry of one object whose record cannot be read
// (so its keys are unknown): a walk over the kind's index keys.
void purgeValueEntries(WriteScope &w, std::int64_t id)
{
    for (const ModelProperty *p : w.indexed.values) {
        forEachValueKey(w.core, w.txn, uniquePrefix(w.entity, *p), [&](MDB_cursor *cursor, MDB_val &k) {
            IdBytes idBytes(id);
            // The lookup works on copies, because LMDB writes its result into the key and data it
            // is given. The drop is only queued, so the index does not change under the walking
            // cursor.
            MDB_val key = k, v = idBytes.val();
            if (mdb_cursor_get(cursor, &key, &v, MDB_GET_BOTH) == MDB_SUCCESS)
                w.values.drop(std::string_view(static_cast<const char *>(k.mv_data), k.mv_size), id);
        });
    }
}

// Brings the value entries of one object from `before` to `after`.
void updateValueEntries(WriteScope &w, std::int64_t id, const RecordKeys &before, const KeyList &after)
{
    // An unreadable record has no keys in `before`, so this queues drops by id and the last loop
    // adds every new key. The drops have to come first: of two changes to one entry the later one
    // decides.
    if (!before.readable)
        purgeValueEntries(w, id);
    // With old keys A, B and new keys B, C, A is dropped, C is added and B is not touched.
    for (std::size_t i = 0; i < before.values.size(); ++i)
        if (!after.contains(before.values[i]))
            w.values.drop(before.values[i], id);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!before.values.contains(after[i]))
            w.values.add(after[i], id);
}

// A write inside a batch: the batch's lookups on the written kind follow it
// once its operation commits.
void noteLookupChange(WriteScope &w, std::int64_t id, const RecordView *written)
{
    detail::OpenWrite *open = w.core.openWrite();
    if (!open || !open->lookups)
        return;
    for (const auto &entry : open->lookups->byProperty) {
        const auto &property = entry.first;
        if (property.first != w.entity.id.id)
            continue;
        // Stays empty for a removal and for a record without text in this field.
        std::optional<std::string> value;
        // Property ids count from 1 and record fields from 0, so property 3 is read from field 2.
        if (written)
            if (const auto text = written->utf8(static_cast<int>(property.second) - 1))
                value = std::string(*text);
        open->pending.push_back({ property, id, std::move(value) });
    }
}

} // namespace

namespace detail {

void keysOf(
    const ModelEntity &entity, const IndexedProperties &indexed, const RecordView &record, RecordKeys &keys)
{
    // Also sets `readable` back to true. A property without a key adds nothing, so positions in
    // the lists do not correspond to positions among the indexed properties.
    keys.clear();
    for (const ModelProperty *p : indexed.unique)
        keys.unique.add(entity, *p, record);
    for (const ModelProperty *p : indexed.values)
        keys.values.add(entity, *p, record);
}

void storedKeys(
    const ModelEntity &entity, const IndexedProperties &indexed, const MDB_val &record, RecordKeys &keys)
{
    try {
        keysOf(entity, indexed, RecordView(bytesOf(record)), keys);
    } catch (const StoreError &) {
        // The error may come after some keys were added, and a partial list would pass for the
        // whole. The flag is set after clear(), which would reset it.
        keys.clear();
        keys.readable = false;
    }
}

bool removeObject(WriteScope &w, std::int64_t id)
{
    auto record = getRecord(w.core, w.txn, w.entity.id.id, id);
    if (!record)
        return false;
    w.dropCursors();
    // Has its own buffer because putRecord calls this on a conflict while still using `before` and
    // `after`. The keys are read before anything is deleted, as the record lies in database
    // memory.
    RecordKeys &keys = w.removed;
    storedKeys(w.entity, w.indexed, *record, keys);
    for (std::size_t i = 0; i < keys.unique.size(); ++i)
        dropUnique(w.core, w.txn, keys.unique[i], id);
    if (!keys.readable)
        purgeValueEntries(w, id);
    for (std::size_t i = 0; i < keys.values.size(); ++i)
        w.values.drop(keys.values[i], id);
    ObjectKey okey(w.entity.id.id, static_cast<std::uint64_t>(id));
    MDB_val k = okey.val();
    check(mdb_del(w.txn, w.core.objects, &k, nullptr), "removing a record");
    noteLookupChange(w, id, nullptr);
    return true;
}

std::int64_t putRecord(WriteScope &w, std::span<const std::uint8_t> record, std::int64_t givenId)
{
    StoreCore &core = w.core;
    MDB_txn *txn = w.txn;
    const ModelEntity &entity = w.entity;
    const RecordView written(record);
    const std::size_t idPosition = written.fieldPosition(0);
    // Position 0 means the field is absent. The eight bytes must fit because the id is written
    // over them at the end: at position 12 the record needs at least 20 bytes.
    if (idPosition == 0 || idPosition + 8 > record.size())
        throw StoreError("store: a " + entity.name + " record lacks its id field");
    if (givenId < 0)
        throw StoreError("store: ids are positive; " + entity.name + " was given " + std::to_string(givenId));
    const std::uint32_t kind = entity.id.id;
    std::int64_t id = givenId;
    RecordKeys &oldKeys = w.before;
    oldKeys.clear();
    if (id == 0) {
        // The sequence holds the highest id so far: 41 becomes 42, which is the new id. The
        // increment bypasses raiseSeq, so the change is flagged here.
        id = static_cast<std::int64_t>(++w.seq());
        w.seqChanged = true;
    } else {
        auto existing = getRecord(core, txn, kind, id);
        if (existing) {
            storedKeys(entity, w.indexed, *existing, oldKeys);
        } else if (!entity.idSelfAssignable()) {
            throw StoreError("store: " + entity.name + " " + std::to_string(id)
                + " is not stored, and this kind takes only ids that the store assigns");
        }
        // Keeps later assigned ids clear of this one: with the sequence at 10 and id 25 given, the
        // next new object gets 26.
        w.raiseSeq(static_cast<std::uint64_t>(id));
    }
    RecordKeys &newKeys = w.after;
    // Unlike in storedKeys, an error in the new record's keys goes to the caller, before anything
    // of this record is written.
    keysOf(entity, w.indexed, written, newKeys);
    for (std::size_t i = 0; i < oldKeys.unique.size(); ++i)
        if (!newKeys.unique.contains(oldKeys.unique[i])) {
            w.dropCursors();
            dropUnique(core, txn, oldKeys.unique[i], id);
        }
    IdBytes idBytes(id);
    for (std::size_t i = 0; i < newKeys.unique.size(); ++i) {
        const std::string_view key = newKeys.unique[i];
        MDB_val k = val(key), v = idBytes.val();
        if (w.uniquesEnd.isPast(txn, key)) {
            // Past every key: nobody holds it.
            const int rc = mdb_cursor_put(w.uniquesCursor(), &k, &v, MDB_APPEND);
            if (rc == MDB_SUCCESS) {
                w.uniquesEnd.appended(key);
                continue;
            }
            // MDB_KEYEXIST means the key was not past the end after all; the ordinary insert below
            // then handles it.
            if (rc != MDB_KEYEXIST)
                check(rc, "writing a unique index");
            k = val(key);
            v = idBytes.val();
        }
        // Most keys are new: try to add the entry, and look at the holder only
        // when the key is taken.
        const int rc = mdb_cursor_put(w.uniquesCursor(), &k, &v, MDB_NOOVERWRITE);
        if (rc == MDB_KEYEXIST) {
            // On MDB_KEYEXIST LMDB has pointed `v` at the stored entry, the big-endian id of the
            // holder.
            if (v.mv_size != 8)
                throw StoreError("store: a damaged unique index entry");
            const auto holder
                = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
            if (holder == id)
                continue;
            // The holder goes with all its entries: if object 8 takes a key of object 3, object 3
            // is gone. Its record may be missing already, leaving a stale entry, which the plain
            // put below overwrites.
            removeObject(w, holder); // replace on conflict
            // Built afresh, since `v` pointed into the database; the cursor is asked for again
            // because the removal closed it.
            MDB_val k2 = val(key), v2 = idBytes.val();
            check(mdb_cursor_put(w.uniquesCursor(), &k2, &v2, 0), "writing a unique index");
        } else {
            check(rc, "writing a unique index");
        }
    }
    updateValueEntries(w, id, oldKeys, newKeys.values);
    ObjectKey okey(kind, static_cast<std::uint64_t>(id));
    const std::string_view objectKey(reinterpret_cast<const char *>(okey.bytes), sizeof okey.bytes);
    const bool append = w.objectsEnd.isPast(txn, objectKey);
    MDB_val k = okey.val(), v { record.size(), nullptr };
    // Fetched only now, as a removal in the loop above closes the kept cursors.
    MDB_cursor *objects = w.objectsCursor();
    // MDB_RESERVE makes LMDB hand back space of the record's size in `v`, so the id can be set
    // there without a second copy of the caller's read-only bytes.
    int rc = mdb_cursor_put(objects, &k, &v, append ? MDB_RESERVE | MDB_APPEND : MDB_RESERVE);
    if (append && rc == MDB_KEYEXIST) {
        k = okey.val();
        v = { record.size(), nullptr };
        rc = mdb_cursor_put(objects, &k, &v, MDB_RESERVE);
    } else if (append && rc == MDB_SUCCESS) {
        w.objectsEnd.appended(objectKey);
    }
    check(rc, "writing a record");
    auto *target = static_cast<std::uint8_t *>(v.mv_data);
    std::memcpy(target, record.data(), record.size());
    std::memcpy(target + idPosition, &id, 8); // the stored record carries its id
    noteLookupChange(w, id, &written);
    return id;
}

} // namespace detail

RawBox::RawBox(std::shared_ptr<detail::StoreCore> core, const ModelEntity *entity)
    : m_core(std::move(core))
    , m_entity(entity)
{
}

std::int64_t RawBox::put(std::span<const std::uint8_t> record, std::int64_t givenId)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        WriteScope w(core, txn, *m_entity);
        // Id 0 asks for a new object; the returned id is the one it was stored under.
        const std::int64_t id = putRecord(w, record, givenId);
        w.finish();
        return id;
    });
}

std::vector<std::int64_t> RawBox::putMany(std::size_t count, const detail::RecordSource &source)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        std::vector<std::int64_t> ids;
        ids.reserve(count);
        WriteScope w(core, txn, *m_entity);
        // A thousand records with two value indexes make room for 2000 changes.
        w.values.reserve(count, w.indexed.values.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto [record, id] = source(i);
            // putRecord keeps no view of the record once it returns. A later record that conflicts
            // on a unique key removes an earlier one of the same batch, whose id still stays in
            // the result.
            ids.push_back(putRecord(w, record, id));
        }
        w.finish();
        return ids;
    });
}

bool RawBox::get(std::int64_t id, const detail::RecordSink &sink) const
{
    StoreCore &core = *m_core;
    const std::uint32_t kind = m_entity->id.id;
    return core.read([&](MDB_txn *txn) {
        auto record = getRecord(core, txn, kind, id);
        if (!record)
            return false;
        // Runs inside the read transaction. The record lies in database memory, so the sink has to
        // copy what it wants to keep.
        sink(id, RecordView(bytesOf(*record)));
        return true;
    });
}

void RawBox::getAll(const detail::RecordSink &sink) const
{
    StoreCore &core = *m_core;
    core.read([&](MDB_txn *txn) {
        scan(core, txn, m_entity->id.id, [&](std::int64_t id, const MDB_val &v) {
            sink(id, RecordView(bytesOf(v)));
            // True keeps the scan going to the last record of the kind.
            return true;
        });
        return 0;
    });
}

bool RawBox::remove(std::int64_t id)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        WriteScope w(core, txn, *m_entity);
        const bool removed = removeObject(w, id);
        // Has nothing to write when the object was not stored. The id sequence is not lowered by a
        // removal, so the store does not assign the id again.
        w.finish();
        return removed;
    });
}

std::uint64_t RawBox::count() const
{
    StoreCore &core = *m_core;
    return core.read([&](MDB_txn *txn) {
        std::uint64_t n = 0;
        // Counts by walking the records of the kind, so the cost grows with their number.
        scan(core, txn, m_entity->id.id, [&](std::int64_t, const MDB_val &) {
            ++n;
            return true;
        });
        return n;
    });
}

std::uint64_t RawBox::removeAll()
{
    // Goes through the removal by query, with a default-made spec.
    return remove(QuerySpec {});
}

} // namespace objectstore
