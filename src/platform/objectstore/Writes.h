#pragma once

// Internal to the store library: writing records and keeping their unique
// and value index entries in step, in the transaction that writes them.

#include "platform/objectstore/StoreCore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace objectstore::detail {

// The index keys of one record, kept in one buffer that is reused record
// after record.
class KeyList
{
public:
    void clear()
    {
        m_bytes.clear();
        m_ends.clear();
    }
    std::size_t size() const { return m_ends.size(); }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t from = i ? m_ends[i - 1] : 0;
        return std::string_view(m_bytes).substr(from, m_ends[i] - from);
    }
    bool contains(std::string_view key) const
    {
        for (std::size_t i = 0; i < size(); ++i)
            if ((*this)[i] == key)
                return true;
        return false;
    }
    void add(const ModelEntity &entity, const ModelProperty &p, const RecordView &record)
    {
        if (appendIndexKey(m_bytes, entity, p, record))
            m_ends.push_back(m_bytes.size());
    }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

// The properties of one kind that have index entries.
struct IndexedProperties
{
    std::vector<const ModelProperty *> unique;
    std::vector<const ModelProperty *> values;

    explicit IndexedProperties(const ModelEntity &entity)
    {
        for (const auto &p : entity.properties) {
            if (p.isUnique())
                unique.push_back(&p);
            else if (hasValueIndex(p))
                values.push_back(&p);
        }
    }
};

// The index entries of one record: unique keys and value index keys.
struct RecordKeys
{
    KeyList unique;
    KeyList values;
    bool readable = true;

    void clear()
    {
        unique.clear();
        values.clear();
        readable = true;
    }
};

void keysOf(
    const ModelEntity &entity, const IndexedProperties &indexed, const RecordView &record, RecordKeys &keys);
// The keys of a record already stored. A damaged record must still be
// removable or overwritable: its unique entries are left behind (a stale
// entry is overwritten by the next object that takes its key) and its value
// entries are looked for by id (purgeValueEntries).
void storedKeys(
    const ModelEntity &entity, const IndexedProperties &indexed, const MDB_val &record, RecordKeys &keys);

// Where a database ends. A key past its last one is appended (MDB_APPEND):
// LMDB then fills the last page instead of searching the tree and splitting
// pages in half, so records and entries that arrive in key order are written
// faster and lie on full pages. The last key is read on first use; after a
// removal it may lie past the real end, which only forgoes an append.
class DatabaseEnd
{
public:
    explicit DatabaseEnd(MDB_dbi dbi)
        : m_dbi(dbi)
    {
    }

    bool isPast(MDB_txn *txn, std::string_view key)
    {
        if (!m_loaded)
            load(txn);
        return m_empty || key > std::string_view(m_last);
    }
    void appended(std::string_view key)
    {
        m_last.assign(key);
        m_empty = false;
    }
    std::string_view last() const { return m_last; }
    bool empty() const { return m_empty; }

    void load(MDB_txn *txn)
    {
        MDB_cursor *cursor = nullptr;
        check(mdb_cursor_open(txn, m_dbi, &cursor), "opening a cursor");
        std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
        MDB_val k, v;
        const int rc = mdb_cursor_get(cursor, &k, &v, MDB_LAST);
        m_loaded = true;
        m_empty = rc == MDB_NOTFOUND;
        if (rc == MDB_NOTFOUND)
            return;
        check(rc, "reading the end of a database");
        m_last.assign(static_cast<const char *>(k.mv_data), k.mv_size);
        m_lastData.assign(static_cast<const char *>(v.mv_data), v.mv_size);
    }
    // The data of the last entry as read at load (for a value index: the
    // highest id under the last key).
    std::string_view lastData() const { return m_lastData; }

private:
    MDB_dbi m_dbi;
    bool m_loaded = false;
    bool m_empty = true;
    std::string m_last;
    std::string m_lastData;
};

// The value index changes of one write transaction, applied together before
// it commits. Sorted by key and id they reach the index in its own order, and
// those past its last entry are appended. Adding an entry that is there or
// dropping one that is not changes nothing, so of several changes to one
// entry the last one made decides. Between a change and the commit the value
// index is read only for the entries of a damaged record, which were written
// before.
class ValueChanges
{
public:
    void add(std::string_view key, std::int64_t id) { push(key, id, true); }
    void drop(std::string_view key, std::int64_t id) { push(key, id, false); }
    bool empty() const { return m_changes.empty(); }

    void apply(StoreCore &core, MDB_txn *txn)
    {
        if (m_changes.empty())
            return;
        sortChanges();
        MDB_cursor *cursor = nullptr;
        check(mdb_cursor_open(txn, core.values, &cursor), "opening a cursor");
        std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
        DatabaseEnd end(core.values);
        end.load(txn);
        std::string lastKey(end.last());
        std::int64_t lastId = end.lastData().size() == 8 ? static_cast<std::int64_t>(
                                  bigEndian64(reinterpret_cast<const std::uint8_t *>(end.lastData().data())))
                                                         : INT64_MAX;
        bool empty = end.empty();
        for (std::size_t i = 0; i < m_changes.size(); ++i) {
            if (superseded(i))
                continue;
            const Change &c = m_changes[i];
            const std::string_view key = keyOf(c);
            IdBytes idBytes(c.id);
            MDB_val k = val(key), v = idBytes.val();
            if (!c.add) {
                int rc = mdb_cursor_get(cursor, &k, &v, MDB_GET_BOTH);
                if (rc == MDB_SUCCESS)
                    rc = mdb_cursor_del(cursor, 0);
                if (rc != MDB_NOTFOUND)
                    check(rc, "updating a value index");
                continue;
            }
            unsigned flags = MDB_NODUPDATA;
            if (empty) {
                flags = MDB_APPEND;
            } else {
                const int order = key.compare(lastKey);
                if (order > 0)
                    flags = MDB_APPEND;
                else if (order == 0 && c.id > lastId)
                    flags = MDB_APPENDDUP;
            }
            int rc = mdb_cursor_put(cursor, &k, &v, flags);
            if (rc == MDB_KEYEXIST && flags != MDB_NODUPDATA) {
                // Not past the end after all: an ordinary insert.
                flags = MDB_NODUPDATA;
                k = val(key);
                v = idBytes.val();
                rc = mdb_cursor_put(cursor, &k, &v, flags);
            }
            if (rc != MDB_KEYEXIST)
                check(rc, "writing a value index");
            if (flags != MDB_NODUPDATA) {
                lastKey.assign(key);
                lastId = c.id;
                empty = false;
            }
            // The adds that follow under the same key (higher ids) go in with
            // one call, appended when this one was.
            const std::size_t run = addRun(i + 1, key);
            if (run == 0)
                continue;
            const std::int64_t last = putRun(cursor, key, i + 1, run, flags != MDB_NODUPDATA);
            if (flags != MDB_NODUPDATA)
                lastId = last;
            i += run;
        }
        m_changes.clear();
        m_bytes.clear();
    }

    // Room for the changes of `records` records with `indexes` value indexes
    // each: the buffers of a large batch grow once instead of doubling.
    void reserve(std::size_t records, std::size_t indexes)
    {
        m_changes.reserve(m_changes.size() + records * indexes);
        m_bytes.reserve(m_bytes.size() + records * indexes * integerKeySize);
    }

private:
    // Orders the changes by key, then id; changes to one entry keep the
    // order they were made in. A batch mostly holds few distinct keys (a
    // shop, a status): the changes are then grouped by key and the groups
    // laid out in key order, and a group's ids are sorted only when they did
    // not come in order (ids the store assigns do). With many distinct keys
    // the changes are sorted as they are, and so are the few of a single put.
    void sortChanges()
    {
        const auto byKey = [&](const Change &a, const Change &b) {
            const int order = keyOf(a).compare(keyOf(b));
            if (order != 0)
                return order < 0;
            return a.id != b.id ? a.id < b.id : a.at < b.at;
        };
        constexpr std::size_t fewChanges = 64, manyKeys = 4096;
        const std::size_t n = m_changes.size();
        if (n < fewChanges) {
            std::sort(m_changes.begin(), m_changes.end(), byKey);
            return;
        }
        std::unordered_map<std::string_view, std::uint32_t> groupOf;
        std::vector<std::uint32_t> group(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto found
                = groupOf.try_emplace(keyOf(m_changes[i]), static_cast<std::uint32_t>(groupOf.size()));
            if (groupOf.size() > manyKeys) {
                std::sort(m_changes.begin(), m_changes.end(), byKey);
                return;
            }
            group[i] = found.first->second;
        }
        std::vector<std::pair<std::string_view, std::uint32_t>> keys(groupOf.begin(), groupOf.end());
        std::sort(keys.begin(), keys.end());
        // Where each group starts once the groups are in key order.
        std::vector<std::size_t> start(keys.size() + 1, 0), rank(keys.size());
        for (std::size_t r = 0; r < keys.size(); ++r)
            rank[keys[r].second] = r;
        for (std::size_t i = 0; i < n; ++i)
            ++start[rank[group[i]] + 1];
        for (std::size_t r = 0; r < keys.size(); ++r)
            start[r + 1] += start[r];
        std::vector<Change> sorted(n);
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            sorted[next[rank[group[i]]]++] = m_changes[i]; // in the order they were made
        const auto byId = [](const Change &a, const Change &b) { return a.id < b.id; };
        for (std::size_t r = 0; r < keys.size(); ++r) {
            const auto from = sorted.begin() + static_cast<std::ptrdiff_t>(start[r]);
            const auto to = sorted.begin() + static_cast<std::ptrdiff_t>(start[r + 1]);
            if (!std::is_sorted(from, to, byId))
                std::stable_sort(from, to, byId);
        }
        m_changes.swap(sorted);
    }

    // An integer's key: entity and property ids, 'i' and the value.
    static constexpr std::size_t integerKeySize = 8 + 1 + 8;
    // Sixteen bytes a change: a large batch keeps one per record and index.
    struct Change
    {
        std::int64_t id;
        std::uint32_t at; // where the key lies in m_bytes
        std::uint16_t length;
        bool add;
    };
    std::string_view keyOf(const Change &c) const { return std::string_view(m_bytes).substr(c.at, c.length); }
    void push(std::string_view key, std::int64_t id, bool add)
    {
        if (m_bytes.size() + key.size() > UINT32_MAX)
            throw StoreError("store: one write changes more value index entries than it can hold");
        m_changes.push_back(
            { id, static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint16_t>(key.size()), add });
        m_bytes.append(key);
    }
    // A later change to the same entry decides.
    bool superseded(std::size_t i) const
    {
        return i + 1 < m_changes.size() && m_changes[i + 1].id == m_changes[i].id
            && keyOf(m_changes[i + 1]) == keyOf(m_changes[i]);
    }
    // How many changes from `from` on are adds under `key` that no later
    // change overrides (ids ascending, each above the one before).
    std::size_t addRun(std::size_t from, std::string_view key) const
    {
        std::size_t n = 0;
        while (from + n < m_changes.size()) {
            const Change &c = m_changes[from + n];
            if (!c.add || keyOf(c) != key || superseded(from + n))
                break;
            ++n;
        }
        return n;
    }
    // Puts the ids of changes [from, from + count) under `key` with
    // MDB_MULTIPLE; appended after the key's last id when `append`. An id
    // found there already is left as it is. Returns the last id.
    std::int64_t putRun(
        MDB_cursor *cursor, std::string_view key, std::size_t from, std::size_t count, bool append)
    {
        m_ids.resize(count * 8);
        for (std::size_t j = 0; j < count; ++j)
            putBigEndian64(m_ids.data() + 8 * j, static_cast<std::uint64_t>(m_changes[from + j].id));
        std::size_t done = 0;
        while (done < count) {
            MDB_val k = val(key);
            MDB_val items[2] = { { 8, m_ids.data() + 8 * done }, { count - done, nullptr } };
            const unsigned flags = MDB_MULTIPLE | (append ? MDB_APPENDDUP : MDB_NODUPDATA);
            const int rc = mdb_cursor_put(cursor, &k, items, flags);
            done += items[1].mv_size;
            if (rc == MDB_SUCCESS)
                break;
            if (rc != MDB_KEYEXIST)
                check(rc, "writing a value index");
            if (append)
                append = false; // not past the end after all: ordinary inserts for the rest
            else
                ++done; // the entry is there already
        }
        return m_changes[from + count - 1].id;
    }

    std::string m_bytes;
    std::vector<Change> m_changes;
    std::vector<std::uint8_t> m_ids;
};

// What the writes of one transaction on one kind share: the kind's indexed
// properties, key buffers reused from record to record, the value index
// changes (applied by finish()), the id sequence and where the databases end.
struct WriteScope
{
    WriteScope(StoreCore &core, MDB_txn *txn, const ModelEntity &entity)
        : core(core)
        , txn(txn)
        , entity(entity)
        , indexed(entity)
        , objectsEnd(core.objects)
        , uniquesEnd(core.uniques)
    {
    }

    std::uint64_t &seq()
    {
        if (!m_seq)
            m_seq = readSeq(core, txn, entity.id.id);
        return *m_seq;
    }
    void raiseSeq(std::uint64_t to)
    {
        if (to > seq()) {
            *m_seq = to;
            seqChanged = true;
        }
    }

    ~WriteScope() { dropCursors(); }
    WriteScope(const WriteScope &) = delete;
    WriteScope &operator=(const WriteScope &) = delete;

    // Writes what was held back; call before the commit.
    void finish()
    {
        values.apply(core, txn);
        if (seqChanged)
            writeSeq(core, txn, entity.id.id, *m_seq);
    }

    // The records' and the unique keys' cursors, kept for the whole write:
    // after an append a cursor stays on the last page, so the next key past
    // the end goes in without the tree being searched again from its root.
    MDB_cursor *objectsCursor() { return cursorOn(m_objects, core.objects); }
    MDB_cursor *uniquesCursor() { return cursorOn(m_uniques, core.uniques); }
    // Before a removal: the kept cursors are opened afresh at their next use
    // rather than trusted to follow the pages the removal merges.
    void dropCursors()
    {
        for (MDB_cursor **cursor : { &m_objects, &m_uniques })
            if (*cursor) {
                mdb_cursor_close(*cursor);
                *cursor = nullptr;
            }
    }

    StoreCore &core;
    MDB_txn *txn;
    const ModelEntity &entity;
    IndexedProperties indexed;
    RecordKeys before, after, removed;
    ValueChanges values;
    DatabaseEnd objectsEnd, uniquesEnd;
    bool seqChanged = false;

private:
    MDB_cursor *cursorOn(MDB_cursor *&cursor, MDB_dbi dbi)
    {
        if (!cursor)
            check(mdb_cursor_open(txn, dbi, &cursor), "opening a cursor");
        return cursor;
    }

    std::optional<std::uint64_t> m_seq;
    MDB_cursor *m_objects = nullptr;
    MDB_cursor *m_uniques = nullptr;
};

// Runs `visit(cursor, key)` on every key of the value index that starts with
// `prefix`, in key order.
template<typename F> void forEachValueKey(StoreCore &core, MDB_txn *txn, const std::string &prefix, F &&visit)
{
    MDB_cursor *cursor = nullptr;
    check(mdb_cursor_open(txn, core.values, &cursor), "opening a cursor");
    std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
    std::string seek = prefix;
    MDB_val k = val(seek), v;
    int rc = mdb_cursor_get(cursor, &k, &v, MDB_SET_RANGE);
    while (rc == MDB_SUCCESS) {
        if (k.mv_size < prefix.size() || std::memcmp(k.mv_data, prefix.data(), prefix.size()) != 0)
            return;
        visit(cursor, k);
        rc = mdb_cursor_get(cursor, &k, &v, MDB_NEXT_NODUP);
    }
    if (rc != MDB_NOTFOUND)
        check(rc, "reading a value index");
}

// Removes one object with its index entries; false when it is not stored.
bool removeObject(WriteScope &w, std::int64_t id);
// Stores one record (id 0: a new object) with its index entries; returns its id.
std::int64_t putRecord(WriteScope &w, std::span<const std::uint8_t> record, std::int64_t givenId);

} // namespace objectstore::detail
