#include "platform/objectstore/Store.h"

#include "platform/Log.h"
#include "platform/objectstore/QueryEval.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <lmdb.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <shared_mutex>
#include <unordered_map>
#include <variant>

namespace objectstore {

namespace {

// Format 2 adds the value indexes; a format 1 store is read and has its
// indexes built at open.
constexpr std::uint32_t formatVersion = 2;
constexpr std::uint32_t oldestReadableFormat = 1;
// Longer text keys are indexed by their SHA-256; LMDB keys stop at 511 bytes.
constexpr std::size_t maxInlineKey = 400;

[[noreturn]] void lmdbFailure(const char *what, int rc)
{
    throw StoreError(std::string("store: ") + what + " failed: " + mdb_strerror(rc));
}

// Thrown inside a write when the map is full; the write is retried after the
// map has grown.
struct MapFull
{
};

void check(int rc, const char *what)
{
    if (rc == MDB_MAP_FULL)
        throw MapFull {};
    if (rc != MDB_SUCCESS)
        lmdbFailure(what, rc);
}

void putBigEndian32(std::uint8_t *to, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

void putBigEndian64(std::uint8_t *to, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

std::uint64_t bigEndian64(const std::uint8_t *from)
{
    std::uint64_t v;
    std::memcpy(&v, from, 8);
    return __builtin_bswap64(v); // the machines we build for are little-endian (Record.cpp)
}

// objects: entity id (u32 BE) ‖ object id (u64 BE)
struct ObjectKey
{
    std::uint8_t bytes[12];
    ObjectKey(std::uint32_t entity, std::uint64_t id)
    {
        putBigEndian32(bytes, entity);
        putBigEndian64(bytes + 4, id);
    }
    MDB_val val() { return { sizeof bytes, bytes }; }
};

std::span<const std::uint8_t> bytesOf(const MDB_val &v)
{
    return { static_cast<const std::uint8_t *>(v.mv_data), v.mv_size };
}

// unique: entity id (u32 BE) ‖ property id (u32 BE) ‖ 'i' value (u64 BE, sign
// bit flipped) | 's' UTF-8 bytes | 'h' SHA-256 of longer texts. The value
// indexes use the same keys. The append forms write into a buffer that the
// caller reuses, so that keeping the indexes of a batch allocates nothing
// per record.
void appendPrefix(std::string &key, std::uint32_t entity, std::uint32_t property)
{
    std::uint8_t raw[8];
    putBigEndian32(raw, entity);
    putBigEndian32(raw + 4, property);
    key.append(reinterpret_cast<const char *>(raw), 8);
}

void appendValueForm(std::string &key, std::string_view utf8)
{
    if (utf8.size() <= maxInlineKey) {
        key.push_back('s');
        key.append(utf8);
    } else {
        key.push_back('h');
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())), QCryptographicHash::Sha256);
        key.append(digest.constData(), static_cast<std::size_t>(digest.size()));
    }
}

void appendValueForm(std::string &key, std::int64_t value)
{
    std::uint8_t raw[9];
    raw[0] = 'i';
    putBigEndian64(raw + 1, static_cast<std::uint64_t>(value) ^ (std::uint64_t(1) << 63));
    key.append(reinterpret_cast<const char *>(raw), 9);
}

std::string uniquePrefix(const ModelEntity &entity, const ModelProperty &p)
{
    std::string key;
    appendPrefix(key, entity.id.id, p.id.id);
    return key;
}

template<typename V> std::string uniqueKeyFor(const ModelEntity &entity, const ModelProperty &p, V value)
{
    std::string key = uniquePrefix(entity, p);
    appendValueForm(key, value);
    return key;
}

// Appends the index key of a record's value; a null value is not indexed and
// appends nothing. Returns whether it appended.
bool appendIndexKey(std::string &key, const ModelEntity &entity, const ModelProperty &p, const RecordView &record)
{
    if (p.type == PropertyType::Long || p.type == PropertyType::Date) {
        auto v = record.int64(p.slot());
        if (!v)
            return false;
        appendPrefix(key, entity.id.id, p.id.id);
        appendValueForm(key, *v);
        return true;
    }
    auto text = record.utf8(p.slot());
    if (!text)
        return false;
    appendPrefix(key, entity.id.id, p.id.id);
    appendValueForm(key, *text);
    return true;
}

MDB_val val(std::string_view s)
{
    return { s.size(), const_cast<char *>(s.data()) };
}

// One folder may be open once per process: a second LMDB environment on the
// same files would drop the first one's locks when it closes.
std::mutex openPathsMutex;
std::set<QString> openPaths;

} // namespace

namespace detail {

// A read transaction kept by one thread between its reads (reset, then
// renewed by the next read): a renewal keeps its reader slot, where a new
// transaction locks the reader table to find one.
struct CachedRead
{
    std::mutex mutex; // between the store's close and the thread's exit
    MDB_txn *txn = nullptr;
    bool busy = false; // a read of this thread runs on it
};

class StoreCore;

// Lookups by a text without an index, for batches (Store::inOneTransaction).
// A query whose condition needs such a text equal to a value would scan its
// kind every time; inside a batch the kind's values of that text are read
// once into memory, kept in step with the batch's writes, and name the
// candidates as an index would. They are kept from one batch to the next
// while no other write transaction commits in between (LMDB numbers them one
// after another), so a run of batches reads each kind once.
struct TextLookup
{
    std::unordered_map<std::string, std::vector<std::int64_t>> holders; // by value, ascending ids
    std::unordered_map<std::int64_t, std::string> values; // the value of each holder
};

struct TextLookups
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, TextLookup> byProperty; // (entity, property)
    std::size_t validAfter = 0; // the write transaction after whose commit they hold
};

// What one write inside a batch does to a lookup: the object's new value, or
// none (removed, or null).
struct LookupChange
{
    std::pair<std::uint32_t, std::uint32_t> property;
    std::int64_t id = 0;
    std::optional<std::string> value;
};

// The write transaction a thread holds open for a batch of operations
// (Store::inOneTransaction), one per store in the thread's chain.
struct OpenWrite
{
    const StoreCore *core = nullptr;
    MDB_txn *txn = nullptr;
    bool mapFull = false; // an operation inside found the map full
    OpenWrite *outer = nullptr;
    std::shared_ptr<TextLookups> lookups;
    // The running operation's changes to the lookups, made once it commits.
    std::vector<LookupChange> pending;
};

class StoreCore : public std::enable_shared_from_this<StoreCore>
{
public:
    MDB_env *env = nullptr;
    MDB_dbi objects = 0;
    MDB_dbi uniques = 0;
    MDB_dbi values = 0;
    MDB_dbi meta = 0;
    QString path;
    std::size_t pageSize = 4096;
    ModelInfo model;
    mutable std::shared_mutex lock; // shared by transactions, exclusive to resize or close
    bool closed = false;
    mutable std::mutex cachedReadsMutex;
    mutable std::vector<std::weak_ptr<CachedRead>> cachedReads;

    ~StoreCore() { close(); }

    void close()
    {
        std::unique_lock guard(lock);
        if (closed)
            return;
        closed = true;
        {
            // No read runs (they hold the lock shared): every cached one is reset.
            std::lock_guard reads(cachedReadsMutex);
            for (auto &weak : cachedReads)
                if (auto slot = weak.lock()) {
                    std::lock_guard slotGuard(slot->mutex);
                    if (slot->txn)
                        mdb_txn_abort(slot->txn);
                    slot->txn = nullptr;
                }
            cachedReads.clear();
        }
        if (env)
            mdb_env_close(env);
        env = nullptr;
        std::lock_guard paths(openPathsMutex);
        openPaths.erase(path);
    }

    void ensureOpen() const
    {
        if (closed)
            throw StoreClosedError("the store is closed");
    }

    std::size_t mapSize() const
    {
        std::shared_lock guard(lock);
        ensureOpen();
        MDB_envinfo info;
        mdb_env_info(env, &info);
        return info.me_mapsize;
    }

    void grow()
    {
        std::unique_lock guard(lock);
        ensureOpen();
        MDB_envinfo info;
        mdb_env_info(env, &info);
        check(mdb_env_set_mapsize(env, info.me_mapsize * 2), "growing the map");
    }

    void adoptResize()
    {
        std::unique_lock guard(lock);
        ensureOpen();
        check(mdb_env_set_mapsize(env, 0), "adopting the map size");
    }

    // This thread's cached read of this store, made on first use.
    CachedRead &threadRead() const
    {
        struct ThreadReads
        {
            std::vector<std::pair<std::weak_ptr<const StoreCore>, std::shared_ptr<CachedRead>>> slots;
            ~ThreadReads()
            {
                for (auto &[core, slot] : slots) {
                    std::lock_guard slotGuard(slot->mutex);
                    if (slot->txn) // the store is still open: close() clears it first
                        mdb_txn_abort(slot->txn);
                    slot->txn = nullptr;
                }
            }
        };
        thread_local ThreadReads reads;
        std::erase_if(reads.slots, [](const auto &entry) { return entry.first.expired(); });
        for (auto &[core, slot] : reads.slots)
            if (core.lock().get() == this)
                return *slot;
        auto slot = std::make_shared<CachedRead>();
        reads.slots.emplace_back(weak_from_this(), slot);
        std::lock_guard guard(cachedReadsMutex);
        std::erase_if(cachedReads, [](const auto &weak) { return weak.expired(); });
        cachedReads.push_back(slot);
        return *slot;
    }

    // This thread's open batch on this store, if any.
    OpenWrite *openWrite() const
    {
        for (OpenWrite *open = threadWrite(); open; open = open->outer)
            if (open->core == this)
                return open;
        return nullptr;
    }

    // Runs `f` in a read transaction. Each read sees the latest commit: the
    // cached transaction is renewed at the start and reset at the end, so it
    // never outlives the read nor hides a later write of its thread. Inside
    // a batch of this thread it reads in the batch's transaction, which holds
    // the batch's writes so far.
    template<typename F> auto read(F &&f) const
    {
        if (OpenWrite *open = openWrite())
            return f(open->txn);
        for (;;) {
            std::shared_lock guard(lock);
            ensureOpen();
            CachedRead &slot = threadRead();
            // A read inside a read of the same thread takes a transaction of its own.
            const bool cached = !slot.busy;
            MDB_txn *txn = nullptr;
            int rc = MDB_SUCCESS;
            if (cached && slot.txn) {
                rc = mdb_txn_renew(slot.txn);
                if (rc == MDB_SUCCESS) {
                    txn = slot.txn;
                } else {
                    mdb_txn_abort(slot.txn);
                    slot.txn = nullptr;
                }
            } else {
                rc = mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn);
                if (rc == MDB_SUCCESS && cached)
                    slot.txn = txn;
            }
            if (rc == MDB_MAP_RESIZED) {
                guard.unlock();
                const_cast<StoreCore *>(this)->adoptResize();
                continue;
            }
            check(rc, "starting a read");
            const auto finish = [&] {
                if (cached) {
                    mdb_txn_reset(txn);
                    slot.busy = false;
                } else {
                    mdb_txn_abort(txn);
                }
            };
            if (cached)
                slot.busy = true;
            try {
                auto result = f(txn);
                finish();
                return result;
            } catch (...) {
                finish();
                throw;
            }
        }
    }

    template<typename F> auto write(F &&f)
    {
        if (OpenWrite *open = openWrite())
            return writeInside(*open, f);
        for (;;) {
            std::shared_lock guard(lock);
            ensureOpen();
            MDB_txn *txn = nullptr;
            int rc = mdb_txn_begin(env, nullptr, 0, &txn);
            if (rc == MDB_MAP_RESIZED) {
                guard.unlock();
                adoptResize();
                continue;
            }
            check(rc, "starting a write");
            try {
                auto result = f(txn);
                rc = mdb_txn_commit(txn);
                txn = nullptr;
                check(rc, "committing");
                return result;
            } catch (const MapFull &) {
                if (txn)
                    mdb_txn_abort(txn);
                guard.unlock();
                grow();
            } catch (...) {
                if (txn)
                    mdb_txn_abort(txn);
                throw;
            }
        }
    }

    static void applyLookupChanges(OpenWrite &open)
    {
        for (LookupChange &change : open.pending) {
            TextLookup &lookup = open.lookups->byProperty.at(change.property);
            if (const auto was = lookup.values.find(change.id); was != lookup.values.end()) {
                const auto holders = lookup.holders.find(was->second);
                if (holders != lookup.holders.end()) {
                    std::erase(holders->second, change.id);
                    if (holders->second.empty())
                        lookup.holders.erase(holders);
                }
                lookup.values.erase(was);
            }
            if (change.value) {
                std::vector<std::int64_t> &ids = lookup.holders[*change.value];
                ids.insert(std::lower_bound(ids.begin(), ids.end(), change.id), change.id);
                lookup.values.emplace(change.id, std::move(*change.value));
            }
        }
        open.pending.clear();
    }

private:
    static OpenWrite *&threadWrite()
    {
        thread_local OpenWrite *open = nullptr;
        return open;
    }

    // The lookups the last batch left, if nothing committed since; else none.
    std::shared_ptr<TextLookups> takeLookups(std::size_t txnId)
    {
        std::lock_guard guard(lookupsMutex);
        std::shared_ptr<TextLookups> kept = std::move(lastLookups);
        if (kept && kept->validAfter + 1 == txnId)
            return kept;
        return std::make_shared<TextLookups>();
    }
    void keepLookups(std::shared_ptr<TextLookups> lookups, std::size_t txnId)
    {
        lookups->validAfter = txnId;
        std::lock_guard guard(lookupsMutex);
        lastLookups = std::move(lookups);
    }

    std::mutex lookupsMutex;
    std::shared_ptr<TextLookups> lastLookups;

    // One operation inside a batch: a transaction nested in the batch's, so
    // that a failed operation leaves nothing of itself while the batch goes on.
    template<typename F> auto writeInside(OpenWrite &open, F &f)
    {
        MDB_txn *txn = nullptr;
        check(mdb_txn_begin(env, open.txn, 0, &txn), "starting a write");
        open.pending.clear();
        try {
            auto result = f(txn);
            const int rc = mdb_txn_commit(txn);
            txn = nullptr;
            check(rc, "committing");
            applyLookupChanges(open);
            return result;
        } catch (const MapFull &) {
            if (txn)
                mdb_txn_abort(txn);
            open.pending.clear();
            open.mapFull = true;
            throw;
        } catch (...) {
            if (txn)
                mdb_txn_abort(txn);
            open.pending.clear();
            throw;
        }
    }

public:
    // Runs `work` with this thread's operations on this store in one write
    // transaction (Store::inOneTransaction): a write whose operations inside
    // find the transaction open on their thread.
    void batch(const std::function<void()> &work)
    {
        if (openWrite()) {
            work();
            return;
        }
        std::shared_ptr<TextLookups> lookups;
        std::size_t txnId = 0;
        write([&](MDB_txn *txn) {
            OpenWrite open { this, txn, false, threadWrite(), takeLookups(mdb_txn_id(txn)), {} };
            threadWrite() = &open;
            const auto restore = qScopeGuard([&] { threadWrite() = open.outer; });
            try {
                work();
            } catch (...) {
                // Whatever `work` made of a full map, the batch runs again.
                if (open.mapFull)
                    throw MapFull {};
                throw;
            }
            if (open.mapFull)
                throw MapFull {};
            lookups = std::move(open.lookups);
            txnId = mdb_txn_id(txn);
            return 0;
        });
        // Kept only when the last commit is this one: a transaction that
        // wrote nothing commits without taking its number, which the next
        // writer then takes.
        std::shared_lock guard(lock);
        if (closed)
            return;
        MDB_envinfo info;
        mdb_env_info(env, &info);
        if (info.me_last_txnid == txnId)
            keepLookups(std::move(lookups), txnId);
    }
};

} // namespace detail

namespace {

using detail::StoreCore;

std::string seqKey(std::uint32_t entity)
{
    std::string key = "seq:";
    std::uint8_t raw[4];
    putBigEndian32(raw, entity);
    key.append(reinterpret_cast<const char *>(raw), 4);
    return key;
}

std::uint64_t readSeq(StoreCore &core, MDB_txn *txn, std::uint32_t entity)
{
    std::string key = seqKey(entity);
    MDB_val k = val(key), v;
    const int rc = mdb_get(txn, core.meta, &k, &v);
    if (rc == MDB_NOTFOUND)
        return 0;
    check(rc, "reading an id sequence");
    if (v.mv_size != 8)
        throw StoreError("store: a damaged id sequence");
    std::uint64_t seq;
    std::memcpy(&seq, v.mv_data, 8);
    return seq;
}

void writeSeq(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::uint64_t seq)
{
    std::string key = seqKey(entity);
    MDB_val k = val(key), v { 8, &seq };
    check(mdb_put(txn, core.meta, &k, &v, 0), "writing an id sequence");
}

// Walks the records of one kind in ascending id; `visit` returns false to stop.
// Records are taken from the cursor a few at a time and their first bytes
// (root offset, vtable, table) fetched ahead, so that the waits for memory of
// one run overlap instead of coming one after another. Nothing may write
// during the walk: the records read ahead point into the transaction's pages.
template<typename F> void scan(StoreCore &core, MDB_txn *txn, std::uint32_t entity, F &&visit)
{
    MDB_cursor *cursor = nullptr;
    check(mdb_cursor_open(txn, core.objects, &cursor), "opening a cursor");
    std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
    ObjectKey start(entity, 0);
    MDB_val k = start.val(), v;
    int rc = mdb_cursor_get(cursor, &k, &v, MDB_SET_RANGE);
    std::uint8_t prefix[4];
    putBigEndian32(prefix, entity);
    constexpr int run = 16;
    std::int64_t ids[run];
    MDB_val records[run];
    bool more = true;
    const std::uintptr_t pageMask = ~static_cast<std::uintptr_t>(core.pageSize - 1);
    std::uintptr_t page = 0;
    // The lines fetched last, [fetchedFrom, fetchedTo): pages met in order are each fetched once.
    std::uintptr_t fetchedFrom = 0, fetchedTo = 0;
    while (more) {
        int n = 0;
        while (n < run && rc == MDB_SUCCESS) {
            if (k.mv_size != 12 || std::memcmp(k.mv_data, prefix, 4) != 0) {
                more = false;
                break;
            }
            ids[n] = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(k.mv_data) + 4));
            records[n] = v;
            const auto at = reinterpret_cast<std::uintptr_t>(v.mv_data);
            if ((at & pageMask) != page) {
                page = at & pageMask;
                const std::uintptr_t end = page + 2 * core.pageSize;
                const std::uintptr_t from = page >= fetchedFrom && page < fetchedTo ? fetchedTo : page;
                for (std::uintptr_t line = from; line < end; line += 64)
                    __builtin_prefetch(reinterpret_cast<const char *>(line));
                fetchedFrom = page;
                fetchedTo = end;
            }
            __builtin_prefetch(v.mv_data);
            __builtin_prefetch(static_cast<const char *>(v.mv_data) + 64);
            __builtin_prefetch(static_cast<const char *>(v.mv_data) + 128);
            ++n;
            rc = mdb_cursor_get(cursor, &k, &v, MDB_NEXT);
        }
        for (int i = 0; i < n; ++i)
            if (!visit(ids[i], records[i]))
                return;
        if (rc != MDB_SUCCESS)
            break;
    }
    if (rc != MDB_SUCCESS && rc != MDB_NOTFOUND)
        check(rc, "reading records");
}

std::optional<MDB_val> getRecord(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::int64_t id)
{
    ObjectKey key(entity, static_cast<std::uint64_t>(id));
    MDB_val k = key.val(), v;
    const int rc = mdb_get(txn, core.objects, &k, &v);
    if (rc == MDB_NOTFOUND)
        return std::nullopt;
    check(rc, "reading a record");
    return v;
}

// Properties with a value index: the indexed ones that are not unique keys
// (those have the unique index). Integers, dates and texts; texts by equality.
bool hasValueIndex(const ModelProperty &p)
{
    if (p.isUnique() || p.indexId.id == 0
        || (p.flags & (PropertyFlags::Indexed | PropertyFlags::IndexHash)) == 0)
        return false;
    return p.type == PropertyType::Long || p.type == PropertyType::Date || p.type == PropertyType::String;
}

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

void keysOf(const ModelEntity &entity, const IndexedProperties &indexed, const RecordView &record,
    RecordKeys &keys)
{
    keys.clear();
    for (const ModelProperty *p : indexed.unique)
        keys.unique.add(entity, *p, record);
    for (const ModelProperty *p : indexed.values)
        keys.values.add(entity, *p, record);
}

// The keys of a record already stored. A damaged record must still be
// removable or overwritable: its unique entries are left behind (a stale
// entry is overwritten by the next object that takes its key) and its value
// entries are looked for by id (purgeValueEntries).
void storedKeys(
    const ModelEntity &entity, const IndexedProperties &indexed, const MDB_val &record, RecordKeys &keys)
{
    try {
        keysOf(entity, indexed, RecordView(bytesOf(record)), keys);
    } catch (const StoreError &) {
        keys.clear();
        keys.readable = false;
    }
}

std::optional<std::int64_t> lookupUnique(StoreCore &core, MDB_txn *txn, std::string_view key)
{
    MDB_val k = val(key), v;
    const int rc = mdb_get(txn, core.uniques, &k, &v);
    if (rc == MDB_NOTFOUND)
        return std::nullopt;
    check(rc, "reading a unique index");
    if (v.mv_size != 8)
        throw StoreError("store: a damaged unique index entry");
    return static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
}

// Drops the index entry only when it still points at this object.
void dropUnique(StoreCore &core, MDB_txn *txn, std::string_view key, std::int64_t id)
{
    if (lookupUnique(core, txn, key) != id)
        return;
    MDB_val k = val(key);
    check(mdb_del(txn, core.uniques, &k, nullptr), "updating a unique index");
}

struct IdBytes
{
    std::uint8_t bytes[8];
    explicit IdBytes(std::int64_t id) { putBigEndian64(bytes, static_cast<std::uint64_t>(id)); }
    MDB_val val() { return { sizeof bytes, bytes }; }
};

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
        std::int64_t lastId = end.lastData().size() == 8
            ? static_cast<std::int64_t>(bigEndian64(reinterpret_cast<const std::uint8_t *>(end.lastData().data())))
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
            const auto found = groupOf.try_emplace(keyOf(m_changes[i]), static_cast<std::uint32_t>(groupOf.size()));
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

// Drops every value index entry of one object whose record cannot be read
// (so its keys are unknown): a walk over the kind's index keys.
void purgeValueEntries(WriteScope &w, std::int64_t id)
{
    for (const ModelProperty *p : w.indexed.values) {
        forEachValueKey(w.core, w.txn, uniquePrefix(w.entity, *p), [&](MDB_cursor *cursor, MDB_val &k) {
            IdBytes idBytes(id);
            MDB_val key = k, v = idBytes.val();
            if (mdb_cursor_get(cursor, &key, &v, MDB_GET_BOTH) == MDB_SUCCESS)
                w.values.drop(std::string_view(static_cast<const char *>(k.mv_data), k.mv_size), id);
        });
    }
}

// Brings the value entries of one object from `before` to `after`.
void updateValueEntries(WriteScope &w, std::int64_t id, const RecordKeys &before, const KeyList &after)
{
    if (!before.readable)
        purgeValueEntries(w, id);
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
        std::optional<std::string> value;
        if (written)
            if (const auto text = written->utf8(static_cast<int>(property.second) - 1))
                value = std::string(*text);
        open->pending.push_back({ property, id, std::move(value) });
    }
}

bool removeObject(WriteScope &w, std::int64_t id)
{
    auto record = getRecord(w.core, w.txn, w.entity.id.id, id);
    if (!record)
        return false;
    w.dropCursors();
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

// --- The query planner ------------------------------------------------------
//
// A condition leaf on an indexed property (a unique key or a value index)
// names its candidates through the index: equality and one-of by their keys,
// integer ranges by a walk over the keys between the bounds. Inside an
// all(...) the leaf with the fewest entries is taken, an any(...) is the
// union of its parts when every part can be taken. The whole condition is
// still evaluated on each candidate, so the result is the scan's. Where no
// leaf can be taken, or the candidates are a large part of the kind, the
// records are scanned.

// How one leaf reaches its candidates through one index.
struct IndexAccess
{
    MDB_dbi dbi = 0;
    bool duplicates = false; // a value index: several ids per key
    std::vector<std::string> points; // exact keys, sorted, each once
    std::optional<std::pair<std::string, std::string>> range; // both bounds included, same length
};

std::optional<IndexAccess> accessFor(
    const StoreCore &core, const ModelEntity &entity, const detail::ConditionNode &n)
{
    using Op = Condition::Op;
    const ModelProperty *p = entity.property(n.property.propertyId);
    if (!p || !(p->isUnique() || hasValueIndex(*p)))
        return std::nullopt;
    IndexAccess access;
    access.dbi = p->isUnique() ? core.uniques : core.values;
    access.duplicates = !p->isUnique();
    switch (n.op) {
    case Op::IntEquals:
        access.points.push_back(uniqueKeyFor(entity, *p, n.low));
        break;
    case Op::IntOneOf:
        for (std::int64_t v : n.integers)
            access.points.push_back(uniqueKeyFor(entity, *p, v));
        break;
    case Op::IntGreater:
        if (n.low == INT64_MAX)
            break; // nothing is greater
        access.range = std::pair { uniqueKeyFor(entity, *p, n.low + 1), uniqueKeyFor(entity, *p, INT64_MAX) };
        break;
    case Op::IntBetween:
        if (n.low > n.high)
            break; // bounds are not reordered: nothing matches
        access.range = std::pair { uniqueKeyFor(entity, *p, n.low), uniqueKeyFor(entity, *p, n.high) };
        break;
    case Op::TextEquals:
    case Op::TextOneOf:
        if (!n.caseSensitive)
            return std::nullopt;
        for (const auto &text : n.texts)
            access.points.push_back(uniqueKeyFor(entity, *p, text));
        break;
    default:
        return std::nullopt;
    }
    // Long texts share a hash key; integer one-of lists may repeat a value.
    std::sort(access.points.begin(), access.points.end());
    access.points.erase(std::unique(access.points.begin(), access.points.end()), access.points.end());
    return access;
}

class IndexReader
{
public:
    IndexReader(MDB_txn *txn, const IndexAccess &access)
        : m_access(access)
    {
        check(mdb_cursor_open(txn, access.dbi, &m_cursor), "opening a cursor");
    }
    ~IndexReader() { mdb_cursor_close(m_cursor); }
    IndexReader(const IndexReader &) = delete;
    IndexReader &operator=(const IndexReader &) = delete;

    // Calls `visitKey(cursor)` on every key the access covers, the cursor on
    // the key's first entry; stops when it returns false.
    template<typename F> void forEachKey(F &&visitKey)
    {
        MDB_val k, v;
        for (const std::string &point : m_access.points) {
            k = { point.size(), const_cast<char *>(point.data()) };
            const int rc = mdb_cursor_get(m_cursor, &k, &v, MDB_SET_KEY);
            if (rc == MDB_NOTFOUND)
                continue;
            check(rc, "reading an index");
            if (!visitKey(v))
                return;
        }
        if (!m_access.range)
            return;
        const auto &[low, high] = *m_access.range;
        k = { low.size(), const_cast<char *>(low.data()) };
        int rc = mdb_cursor_get(m_cursor, &k, &v, MDB_SET_RANGE);
        while (rc == MDB_SUCCESS) {
            if (k.mv_size != high.size() || std::memcmp(k.mv_data, high.data(), high.size()) > 0)
                return;
            if (!visitKey(v))
                return;
            rc = mdb_cursor_get(m_cursor, &k, &v, m_access.duplicates ? MDB_NEXT_NODUP : MDB_NEXT);
        }
        if (rc != MDB_NOTFOUND)
            check(rc, "reading an index");
    }

    // The number of entries, counted up to just past `cap`.
    std::uint64_t count(std::uint64_t cap)
    {
        std::uint64_t n = 0;
        forEachKey([&](const MDB_val &) {
            n += entriesHere();
            return n <= cap;
        });
        return n;
    }

    void collect(std::vector<std::int64_t> &ids)
    {
        forEachKey([&](const MDB_val &first) {
            // LMDB reads a lone entry only through the cursor's position.
            if (entriesHere() == 1) {
                ids.push_back(idOf(first));
                return true;
            }
            // The ids of one key are fixed-size: read them a page at a time.
            MDB_val k, v;
            int rc = mdb_cursor_get(m_cursor, &k, &v, MDB_GET_MULTIPLE);
            while (rc == MDB_SUCCESS) {
                const auto *bytes = static_cast<const std::uint8_t *>(v.mv_data);
                for (std::size_t at = 0; at + 8 <= v.mv_size; at += 8)
                    ids.push_back(static_cast<std::int64_t>(bigEndian64(bytes + at)));
                rc = mdb_cursor_get(m_cursor, &k, &v, MDB_NEXT_MULTIPLE);
            }
            if (rc != MDB_NOTFOUND)
                check(rc, "reading a value index");
            return true;
        });
    }

private:
    std::uint64_t entriesHere()
    {
        if (!m_access.duplicates)
            return 1;
        std::size_t n = 0;
        check(mdb_cursor_count(m_cursor, &n), "counting a value index");
        return n;
    }
    static std::int64_t idOf(const MDB_val &v)
    {
        if (v.mv_size != 8)
            throw StoreError("store: a damaged index entry");
        return static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
    }

    const IndexAccess &m_access;
    MDB_cursor *m_cursor = nullptr;
};

struct Plan
{
    std::vector<IndexAccess> parts; // the candidates are the union of these
    std::uint64_t entries = 0;
};

// The cheapest way through the indexes with at most `cap` entries, if any.
std::optional<Plan> planFor(const StoreCore &core, MDB_txn *txn, const ModelEntity &entity,
    const detail::ConditionNode &n, std::uint64_t cap)
{
    using Op = Condition::Op;
    if (n.op == Op::All) {
        std::optional<Plan> best;
        for (const auto &c : n.children) {
            auto plan = planFor(core, txn, entity, *c.node(), best ? best->entries : cap);
            if (plan && (!best || plan->entries < best->entries))
                best = std::move(plan);
            if (best && best->entries == 0)
                break;
        }
        return best;
    }
    if (n.op == Op::Any) {
        Plan all;
        for (const auto &c : n.children) {
            auto plan = planFor(core, txn, entity, *c.node(), cap - all.entries);
            if (!plan)
                return std::nullopt;
            all.entries += plan->entries;
            for (auto &part : plan->parts)
                all.parts.push_back(std::move(part));
        }
        return all;
    }
    auto access = accessFor(core, entity, n);
    if (!access)
        return std::nullopt;
    Plan plan;
    if (!access->duplicates && !access->range) {
        plan.entries = access->points.size(); // at most one object per unique key
    } else {
        IndexReader reader(txn, *access);
        plan.entries = reader.count(cap);
    }
    if (plan.entries > cap)
        return std::nullopt;
    plan.parts.push_back(std::move(*access));
    return plan;
}

// Above this many candidates a scan is cheaper than fetching each by id: a
// quarter of the kind's highest id, never below a small floor.
constexpr std::uint64_t fewCandidates = 64;
std::uint64_t candidateLimit(std::uint64_t highestId)
{
    return std::max<std::uint64_t>(highestId / 4, fewCandidates);
}

// The candidates in ascending id, each once.
std::vector<std::int64_t> candidatesOf(MDB_txn *txn, const Plan &plan)
{
    std::vector<std::int64_t> ids;
    ids.reserve(plan.entries);
    for (const auto &part : plan.parts) {
        if (!part.duplicates && !part.range) {
            // A unique key names at most one id: read without a cursor of its own.
            for (const std::string &point : part.points) {
                MDB_val k { point.size(), const_cast<char *>(point.data()) }, v;
                const int rc = mdb_get(txn, part.dbi, &k, &v);
                if (rc == MDB_NOTFOUND)
                    continue;
                check(rc, "reading an index");
                if (v.mv_size != 8)
                    throw StoreError("store: a damaged index entry");
                ids.push_back(static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data))));
            }
            continue;
        }
        IndexReader reader(txn, part);
        reader.collect(ids);
    }
    if (plan.parts.size() > 1 || plan.parts.front().points.size() > 1 || plan.parts.front().range) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    return ids;
}

// Visits the stored records of the given ids (ascending) like scan().
template<typename F>
void visitIds(
    StoreCore &core, MDB_txn *txn, std::uint32_t entity, const std::vector<std::int64_t> &ids, F &&visit)
{
    // A few records are read by key alone: a cursor costs more than it saves.
    if (ids.size() <= 2) {
        for (std::int64_t id : ids)
            if (const std::optional<MDB_val> v = getRecord(core, txn, entity, id); v && !visit(id, *v))
                return;
        return;
    }
    MDB_cursor *cursor = nullptr;
    check(mdb_cursor_open(txn, core.objects, &cursor), "opening a cursor");
    std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
    for (std::int64_t id : ids) {
        ObjectKey key(entity, static_cast<std::uint64_t>(id));
        MDB_val k = key.val(), v;
        const int rc = mdb_cursor_get(cursor, &k, &v, MDB_SET_KEY);
        if (rc == MDB_NOTFOUND)
            continue;
        check(rc, "reading a record");
        if (!visit(id, v))
            return;
    }
}

// A condition that is one leaf on a value index is counted in the index
// alone: it holds exactly the records whose value matches, at every commit.
// (A unique entry can outlive a damaged record, so those are read.)
std::optional<std::uint64_t> countByIndex(
    const StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const detail::ConditionNode &n)
{
    if (n.op == Condition::Op::All || n.op == Condition::Op::Any)
        return std::nullopt;
    auto access = accessFor(core, entity, n);
    if (!access || !access->duplicates)
        return std::nullopt;
    // Long texts share a hash key: their holders must be read to be told apart.
    for (const auto &point : access->points)
        if (point.size() > 8 && point[8] == 'h')
            return std::nullopt;
    IndexReader reader(txn, *access);
    return reader.count(UINT64_MAX);
}

struct SortKey
{
    // monostate: the property is absent and sorts lowest
    std::variant<std::monostate, std::int64_t, double, std::string> value;
};

SortKey sortKeyOf(const RecordView &record, const PropertyRef &p)
{
    SortKey key;
    switch (p.type) {
    case PropertyType::Long:
    case PropertyType::Date:
        if (auto v = record.int64(p.slot()))
            key.value = *v;
        break;
    case PropertyType::Bool:
        if (auto v = record.boolean(p.slot()))
            key.value = std::int64_t(*v);
        break;
    case PropertyType::Double:
        if (auto v = record.float64(p.slot()))
            key.value = *v;
        break;
    case PropertyType::String:
        if (auto v = record.utf8(p.slot()))
            key.value = foldCase(*v);
        break;
    default:
        throw StoreError("store: lists cannot be an order key");
    }
    return key;
}

// A page in descending order of an indexed integer, when no index names
// few candidates, is read along that index: the walk stops at the page's
// end where a sort would read every record. It is taken when nothing in the
// condition could be selective through an index: no condition, or one whose
// indexed leaves each hold a large part of the kind. (Ascending, absent
// values would come first, and finding them takes a scan.)
bool walksOrderIndex(const StoreCore &core, const ModelEntity &entity, const QuerySpec &spec,
    const detail::ConditionNode *cond, std::uint64_t take)
{
    if (!spec.descending || take == UINT64_MAX)
        return false;
    const ModelProperty *p = entity.property(spec.orderBy->propertyId);
    if (!p || !hasValueIndex(*p) || p->type == PropertyType::String)
        return false;
    if (!cond)
        return true;
    // The planner found no plan: an indexed leaf here holds too many entries.
    if (cond->op == Condition::Op::All) {
        for (const auto &c : cond->children)
            if (accessFor(core, entity, *c.node()))
                return true;
        return false;
    }
    return accessFor(core, entity, *cond).has_value();
}

// Visits the records with a value of `p` from the highest value down, equal
// values by ascending id, then the records without a value in id order;
// `visit` returns false to stop.
template<typename F>
void walkDescending(
    StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const ModelProperty &p, F &&visit)
{
    const std::string low = uniqueKeyFor(entity, p, INT64_MIN), high = uniqueKeyFor(entity, p, INT64_MAX);
    MDB_cursor *cursor = nullptr, *records = nullptr;
    check(mdb_cursor_open(txn, core.values, &cursor), "opening a cursor");
    std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> guard(cursor, mdb_cursor_close);
    check(mdb_cursor_open(txn, core.objects, &records), "opening a cursor");
    std::unique_ptr<MDB_cursor, void (*)(MDB_cursor *)> recordsGuard(records, mdb_cursor_close);
    const auto inRange = [&](const MDB_val &k) {
        return k.mv_size == high.size() && std::memcmp(k.mv_data, high.data(), high.size()) <= 0
            && std::memcmp(k.mv_data, low.data(), low.size()) >= 0;
    };
    // The last key at or below the highest value.
    MDB_val k { high.size(), const_cast<char *>(high.data()) }, v;
    int rc = mdb_cursor_get(cursor, &k, &v, MDB_SET_RANGE);
    if (rc == MDB_NOTFOUND)
        rc = mdb_cursor_get(cursor, &k, &v, MDB_LAST);
    else if (rc == MDB_SUCCESS && !inRange(k))
        rc = mdb_cursor_get(cursor, &k, &v, MDB_PREV);
    while (rc == MDB_SUCCESS && inRange(k)) {
        // Sought again for its first id: a cursor placed by MDB_LAST reads no
        // further duplicates.
        std::string current(static_cast<const char *>(k.mv_data), k.mv_size);
        MDB_val sought = val(current);
        rc = mdb_cursor_get(cursor, &sought, &v, MDB_SET_KEY);
        while (rc == MDB_SUCCESS) {
            if (v.mv_size != 8)
                throw StoreError("store: a damaged index entry");
            const auto id
                = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
            ObjectKey key(entity.id.id, static_cast<std::uint64_t>(id));
            MDB_val rk = key.val(), record;
            const int grc = mdb_cursor_get(records, &rk, &record, MDB_SET_KEY);
            if (grc != MDB_NOTFOUND) {
                check(grc, "reading a record");
                if (!visit(id, record))
                    return;
            }
            rc = mdb_cursor_get(cursor, &k, &v, MDB_NEXT_DUP);
        }
        if (rc != MDB_NOTFOUND)
            check(rc, "reading a value index");
        rc = mdb_cursor_get(cursor, &k, &v, MDB_PREV_NODUP);
    }
    if (rc != MDB_SUCCESS && rc != MDB_NOTFOUND)
        check(rc, "reading a value index");
    // Absent values sort lowest: they come last.
    bool more = true;
    scan(core, txn, entity.id.id, [&](std::int64_t id, const MDB_val &record) {
        if (!RecordView(bytesOf(record)).has(p.slot()))
            more = visit(id, record);
        return more;
    });
}

// Inside a batch, and read in its transaction: the candidates of a condition
// that wants a text without an index to equal one of some values (the whole
// condition, or a part of an all(...)), from the batch's lookup of that text,
// which is read from the kind's records on first use.
std::optional<std::vector<std::int64_t>> lookupCandidates(
    StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const detail::ConditionNode &cond)
{
    using Op = Condition::Op;
    detail::OpenWrite *open = core.openWrite();
    if (!open || open->txn != txn || !open->lookups)
        return std::nullopt;
    const auto usable = [&](const detail::ConditionNode &n) {
        if ((n.op != Op::TextEquals && n.op != Op::TextOneOf) || !n.caseSensitive)
            return false;
        const ModelProperty *p = entity.property(n.property.propertyId);
        return p && !p->isUnique() && !hasValueIndex(*p);
    };
    const detail::ConditionNode *leaf = usable(cond) ? &cond : nullptr;
    if (!leaf && cond.op == Op::All)
        for (const auto &c : cond.children)
            if (usable(*c.node())) {
                leaf = c.node();
                break;
            }
    if (!leaf)
        return std::nullopt;
    const auto [at, fresh] = open->lookups->byProperty.try_emplace(std::pair { entity.id.id, leaf->property.propertyId });
    detail::TextLookup &lookup = at->second;
    if (fresh) {
        try {
            scan(core, txn, entity.id.id, [&](std::int64_t id, const MDB_val &v) {
                const RecordView view(bytesOf(v));
                if (const auto text = view.utf8(leaf->property.slot())) {
                    lookup.holders[std::string(*text)].push_back(id);
                    lookup.values.emplace(id, std::string(*text));
                }
                return true;
            });
        } catch (...) {
            open->lookups->byProperty.erase(at);
            throw;
        }
    }
    std::vector<std::int64_t> ids;
    for (const std::string &text : leaf->texts)
        if (const auto found = lookup.holders.find(text); found != lookup.holders.end())
            ids.insert(ids.end(), found->second.begin(), found->second.end());
    if (leaf->texts.size() > 1) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }
    return ids;
}

// Runs a query inside an open transaction, handing each result in order to
// `sink(id, record, view)`; a template so that a scan calls it directly.
template<typename Sink>
void runQuery(StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const QuerySpec &spec, Sink &&sink,
    bool paged)
{
    const detail::ConditionNode *cond = spec.condition.node();
    if (cond)
        detail::checkCondition(*cond, entity);
    if (spec.orderBy) {
        const ModelProperty *p = entity.property(spec.orderBy->propertyId);
        if (spec.orderBy->entityId != entity.id.id || !p || p->type != spec.orderBy->type)
            throw StoreError("store: the order key is not a property of " + entity.name);
    }
    if (paged && spec.offset < 0)
        return;
    const std::uint64_t skip = paged ? static_cast<std::uint64_t>(spec.offset) : 0;
    const std::uint64_t take = paged && spec.limit > 0 ? static_cast<std::uint64_t>(spec.limit) : UINT64_MAX;
    std::string scratch;

    // The records to look at: the candidates an index names, or all.
    std::optional<std::vector<std::int64_t>> candidates;
    if (cond) {
        // Few candidates are taken at once; more are weighed against the kind's size.
        auto plan = planFor(core, txn, entity, *cond, fewCandidates);
        if (!plan)
            plan = planFor(core, txn, entity, *cond, candidateLimit(readSeq(core, txn, entity.id.id)));
        if (plan)
            candidates = candidatesOf(txn, *plan);
        else
            candidates = lookupCandidates(core, txn, entity, *cond);
    }
    const auto visitAll = [&](auto &&visit) {
        if (candidates)
            visitIds(core, txn, entity.id.id, *candidates, visit);
        else
            scan(core, txn, entity.id.id, visit);
    };

    // Records met already in the result's order: the page is cut as they come.
    std::uint64_t seen = 0, given = 0;
    const auto inOrder = [&](std::int64_t id, const MDB_val &v) {
        RecordView view(bytesOf(v));
        if (cond && !detail::matches(*cond, view, scratch))
            return true;
        if (seen++ < skip)
            return true;
        sink(id, v, view);
        return ++given < take;
    };
    if (!spec.orderBy) {
        visitAll(inOrder);
        return;
    }
    if (candidates == std::nullopt && walksOrderIndex(core, entity, spec, cond, take)) {
        walkDescending(core, txn, entity, *entity.property(spec.orderBy->propertyId), inOrder);
        return;
    }

    struct Hit
    {
        std::int64_t id;
        MDB_val record;
        SortKey key;
    };
    std::vector<Hit> hits;
    visitAll([&](std::int64_t id, const MDB_val &v) {
        RecordView view(bytesOf(v));
        if (cond && !detail::matches(*cond, view, scratch))
            return true;
        hits.push_back({ id, v, sortKeyOf(view, *spec.orderBy) });
        return true;
    });
    const bool descending = spec.descending;
    auto less = [descending](const Hit &a, const Hit &b) {
        if (a.key.value != b.key.value)
            return descending ? b.key.value < a.key.value : a.key.value < b.key.value;
        return a.id < b.id;
    };
    const std::uint64_t end
        = take == UINT64_MAX ? hits.size() : std::min<std::uint64_t>(hits.size(), skip + take);
    if (skip >= hits.size())
        return;
    if (end < hits.size())
        std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(end), hits.end(), less);
    else
        std::sort(hits.begin(), hits.end(), less);
    for (std::uint64_t i = skip; i < end; ++i)
        sink(hits[i].id, hits[i].record, RecordView(bytesOf(hits[i].record)));
}

} // namespace

// ---------------------------------------------------------------------------

RawBox::RawBox(std::shared_ptr<detail::StoreCore> core, const ModelEntity *entity)
    : m_core(std::move(core))
    , m_entity(entity)
{
}

namespace {

std::int64_t putRecord(WriteScope &w, std::span<const std::uint8_t> record, std::int64_t givenId)
{
    StoreCore &core = w.core;
    MDB_txn *txn = w.txn;
    const ModelEntity &entity = w.entity;
    const RecordView written(record);
    const std::size_t idPosition = written.fieldPosition(0);
    if (idPosition == 0 || idPosition + 8 > record.size())
        throw StoreError("store: a " + entity.name + " record lacks its id field");
    if (givenId < 0)
        throw StoreError("store: ids are positive; " + entity.name + " was given " + std::to_string(givenId));
    const std::uint32_t kind = entity.id.id;
    std::int64_t id = givenId;
    RecordKeys &oldKeys = w.before;
    oldKeys.clear();
    if (id == 0) {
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
        w.raiseSeq(static_cast<std::uint64_t>(id));
    }
    RecordKeys &newKeys = w.after;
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
            if (rc != MDB_KEYEXIST)
                check(rc, "writing a unique index");
            k = val(key);
            v = idBytes.val();
        }
        // Most keys are new: try to add the entry, and look at the holder only
        // when the key is taken.
        const int rc = mdb_cursor_put(w.uniquesCursor(), &k, &v, MDB_NOOVERWRITE);
        if (rc == MDB_KEYEXIST) {
            if (v.mv_size != 8)
                throw StoreError("store: a damaged unique index entry");
            const auto holder
                = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
            if (holder == id)
                continue;
            removeObject(w, holder); // replace on conflict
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
    MDB_cursor *objects = w.objectsCursor();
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

} // namespace

std::int64_t RawBox::put(std::span<const std::uint8_t> record, std::int64_t givenId)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        WriteScope w(core, txn, *m_entity);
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
        w.values.reserve(count, w.indexed.values.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto [record, id] = source(i);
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
        w.finish();
        return removed;
    });
}

std::uint64_t RawBox::count() const
{
    StoreCore &core = *m_core;
    return core.read([&](MDB_txn *txn) {
        std::uint64_t n = 0;
        scan(core, txn, m_entity->id.id, [&](std::int64_t, const MDB_val &) {
            ++n;
            return true;
        });
        return n;
    });
}

std::uint64_t RawBox::removeAll()
{
    return remove(QuerySpec {});
}

void RawBox::find(const QuerySpec &spec, const detail::RecordSink &sink) const
{
    StoreCore &core = *m_core;
    core.read([&](MDB_txn *txn) {
        runQuery(
            core, txn, *m_entity, spec,
            [&](std::int64_t id, const MDB_val &, const RecordView &view) { sink(id, view); }, true);
        return 0;
    });
}

std::uint64_t RawBox::count(const QuerySpec &spec) const
{
    StoreCore &core = *m_core;
    return core.read([&](MDB_txn *txn) {
        if (const detail::ConditionNode *cond = spec.condition.node()) {
            detail::checkCondition(*cond, *m_entity);
            if (auto n = countByIndex(core, txn, *m_entity, *cond))
                return *n;
        }
        std::uint64_t n = 0;
        runQuery(
            core, txn, *m_entity, spec, [&](std::int64_t, const MDB_val &, const RecordView &) { ++n; },
            false);
        return n;
    });
}

std::uint64_t RawBox::remove(const QuerySpec &spec)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        std::vector<std::int64_t> ids;
        runQuery(
            core, txn, *m_entity, spec,
            [&](std::int64_t id, const MDB_val &, const RecordView &) { ids.push_back(id); }, false);
        WriteScope w(core, txn, *m_entity);
        for (std::int64_t id : ids)
            removeObject(w, id);
        w.finish();
        return static_cast<std::uint64_t>(ids.size());
    });
}

// ---------------------------------------------------------------------------

namespace detail {

QCoro::Task<std::any> runOnWorker(std::function<std::any()> work)
{
    using Outcome = std::variant<std::any, std::exception_ptr>;
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() -> Outcome {
        try {
            return work();
        } catch (...) {
            return std::current_exception();
        }
    });
    Outcome outcome = co_await future;
    if (auto *error = std::get_if<std::exception_ptr>(&outcome))
        std::rethrow_exception(*error);
    co_return std::get<std::any>(std::move(outcome));
}

} // namespace detail

void Store::inOneTransaction(const std::function<void()> &work)
{
    m_core->batch(work);
}

Store::Store(std::shared_ptr<detail::StoreCore> core, ModelDefinition definition)
    : m_core(std::move(core))
    , m_definition(std::move(definition))
{
}

Store::~Store()
{
    close();
}

namespace {

// --- Value indexes at open -----------------------------------------------------

// One built value index, as listed under the meta key "indexes".
struct BuiltIndex
{
    std::uint32_t entity = 0;
    std::uint32_t property = 0;
    IdUid index;
    bool operator==(const BuiltIndex &) const = default;
};

std::vector<BuiltIndex> wantedIndexes(const ModelInfo &model)
{
    std::vector<BuiltIndex> out;
    for (const auto &e : *model.entities)
        for (const auto &p : e.properties)
            if (hasValueIndex(p))
                out.push_back({ e.id.id, p.id.id, p.indexId });
    return out;
}

std::string serializeIndexes(const std::vector<BuiltIndex> &list)
{
    std::string out;
    const auto put = [&](auto v) { out.append(reinterpret_cast<const char *>(&v), sizeof v); };
    put(static_cast<std::uint32_t>(list.size()));
    for (const auto &b : list) {
        put(b.entity);
        put(b.property);
        put(b.index.id);
        put(b.index.uid);
    }
    return out;
}

// A list that cannot be read counts as empty: every index is built again.
std::vector<BuiltIndex> parseIndexes(std::string_view bytes)
{
    constexpr std::size_t entrySize = 4 + 4 + 4 + 8;
    std::uint32_t count = 0;
    if (bytes.size() < 4)
        return {};
    std::memcpy(&count, bytes.data(), 4);
    if (bytes.size() != 4 + std::size_t(count) * entrySize)
        return {};
    std::vector<BuiltIndex> out(count);
    const char *at = bytes.data() + 4;
    for (auto &b : out) {
        std::memcpy(&b.entity, at, 4);
        std::memcpy(&b.property, at + 4, 4);
        std::memcpy(&b.index.id, at + 8, 4);
        std::memcpy(&b.index.uid, at + 12, 8);
        at += entrySize;
    }
    return out;
}

void dropValueIndex(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::uint32_t property)
{
    std::string prefix(8, '\0');
    putBigEndian32(reinterpret_cast<std::uint8_t *>(prefix.data()), entity);
    putBigEndian32(reinterpret_cast<std::uint8_t *>(prefix.data()) + 4, property);
    std::vector<std::string> keys;
    forEachValueKey(core, txn, prefix, [&](MDB_cursor *, MDB_val &k) {
        keys.emplace_back(static_cast<const char *>(k.mv_data), k.mv_size);
    });
    for (auto &key : keys) {
        MDB_val k = val(key);
        check(mdb_del(txn, core.values, &k, nullptr), "dropping a value index");
    }
}

// Makes the value indexes those of the model: an index the store does not
// list as built (a store of format 1, an index new to the model) is built
// from the records; entries of an index the model no longer has are dropped.
void syncValueIndexes(StoreCore &core, MDB_txn *txn)
{
    std::string key = "indexes";
    MDB_val k = val(key), v;
    std::vector<BuiltIndex> built;
    const int rc = mdb_get(txn, core.meta, &k, &v);
    if (rc == MDB_SUCCESS)
        built = parseIndexes(std::string_view(static_cast<const char *>(v.mv_data), v.mv_size));
    else if (rc != MDB_NOTFOUND)
        check(rc, "reading the index list");
    const std::vector<BuiltIndex> wanted = wantedIndexes(core.model);
    if (rc == MDB_SUCCESS && built == wanted)
        return;
    const auto listed = [](const std::vector<BuiltIndex> &list, const BuiltIndex &b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    for (const auto &b : built)
        if (!listed(wanted, b))
            dropValueIndex(core, txn, b.entity, b.property);
    for (const auto &b : wanted) {
        if (listed(built, b))
            continue;
        dropValueIndex(core, txn, b.entity, b.property);
        const ModelEntity *entity = core.model.entity(b.entity);
        const ModelProperty *p = entity->property(b.property);
        std::uint64_t skipped = 0;
        ValueChanges entries;
        std::string valueKey;
        scan(core, txn, b.entity, [&](std::int64_t id, const MDB_val &record) {
            valueKey.clear();
            bool present = false;
            try {
                present = appendIndexKey(valueKey, *entity, *p, RecordView(bytesOf(record)));
            } catch (const StoreError &) {
                ++skipped; // a damaged record has no value to index
            }
            if (present)
                entries.add(valueKey, id);
            return true;
        });
        entries.apply(core, txn);
        if (skipped)
            qCWarning(lcPlatform).noquote() << QStringLiteral(
                "Object store: %1 damaged %2 records left out of the index on %3")
                                        .arg(skipped)
                                        .arg(QString::fromStdString(entity->name),
                                            QString::fromStdString(p->name));
    }
    std::string list = serializeIndexes(wanted);
    MDB_val lv = val(list);
    check(mdb_put(txn, core.meta, &k, &lv, 0), "writing the index list");
}

// The store's files are damaged: cut short, overwritten, not LMDB at all.
// Unlike other failures (a newer format, a model that does not fit, a
// folder already open) these are set aside and the store starts afresh.
struct Damaged
{
    std::string why;
};

// Throws Damaged where LMDB's answer says the files themselves are bad.
void throwIfDamaged(int rc)
{
    if (rc == MDB_INVALID || rc == MDB_CORRUPTED || rc == MDB_PAGE_NOTFOUND || rc == MDB_BAD_TXN)
        throw Damaged { std::string("LMDB: ") + mdb_strerror(rc) };
}

// LMDB takes a file of zero bytes for a new store and writes a fresh one over
// it; any real store holds at least its two meta pages.
constexpr qint64 smallestStore = 2 * 4096;

const QString dataFile = QStringLiteral("data.mdb");
const QString lockFile = QStringLiteral("lock.mdb");

std::shared_ptr<detail::StoreCore> openCore(
    const QString &directory, const ModelDefinition &definition, const StoreOptions &options)
{
    const QFileInfo data(QDir(directory).filePath(dataFile));
    if (data.exists() && data.size() < smallestStore)
        throw Damaged { "data.mdb holds " + std::to_string(data.size()) + " bytes" };
    const QString path = QFileInfo(directory).canonicalFilePath();
    {
        std::lock_guard guard(openPathsMutex);
        if (!openPaths.insert(path).second)
            throw StoreError("store: " + path.toStdString() + " is already open in this process");
    }
    auto core = std::make_shared<detail::StoreCore>();
    core->path = path;
    core->model = definition.model;
    try {
        check(mdb_env_create(&core->env), "creating the environment");
        check(mdb_env_set_maxdbs(core->env, 5), "configuring the environment");
        check(mdb_env_set_mapsize(core->env, options.initialMapSize), "setting the map size");
        unsigned flags = MDB_NOTLS;
        if (options.durability == StoreOptions::Durability::OneSync)
            flags |= MDB_NOMETASYNC;
        else if (options.durability == StoreOptions::Durability::NoSync)
            flags |= MDB_NOSYNC;
        const QByteArray native = QFile::encodeName(path);
        // The store holds staff password hashes: its files are the user's alone.
        const int rc = mdb_env_open(core->env, native.constData(), flags, 0600);
        if (rc != MDB_SUCCESS) {
            mdb_env_close(core->env);
            core->env = nullptr;
            throwIfDamaged(rc);
            lmdbFailure(("opening " + path.toStdString()).c_str(), rc);
        }
        // A file cut short below its last page would fault (SIGBUS) on the
        // first read of a missing page: compare before anything is read.
        MDB_envinfo info;
        MDB_stat stat;
        mdb_env_info(core->env, &info);
        mdb_env_stat(core->env, &stat);
        core->pageSize = stat.ms_psize;
        const qint64 needed = (qint64(info.me_last_pgno) + 1) * qint64(stat.ms_psize);
        const qint64 size = QFileInfo(QDir(path).filePath(dataFile)).size();
        if (size < needed)
            throw Damaged { "data.mdb holds " + std::to_string(size) + " of " + std::to_string(needed)
                + " bytes" };
        core->write([&](MDB_txn *txn) {
            const auto open = [&](const char *name, MDB_dbi *dbi, const char *what) {
                const int orc = mdb_dbi_open(txn, name, MDB_CREATE, dbi);
                throwIfDamaged(orc);
                check(orc, what);
            };
            open("objects", &core->objects, "opening the records");
            open("unique", &core->uniques, "opening the unique index");
            const int irc
                = mdb_dbi_open(txn, "index", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED, &core->values);
            throwIfDamaged(irc);
            check(irc, "opening the value indexes");
            open("meta", &core->meta, "opening the store's meta data");
            std::string formatKey = "format", modelKey = "model";
            MDB_val fk = val(formatKey), fv;
            int frc = mdb_get(txn, core->meta, &fk, &fv);
            if (frc == MDB_SUCCESS || frc == MDB_NOTFOUND) {
                std::uint32_t stored = formatVersion;
                if (frc == MDB_SUCCESS) {
                    stored = 0;
                    if (fv.mv_size == 4)
                        std::memcpy(&stored, fv.mv_data, 4);
                }
                if (stored < oldestReadableFormat || stored > formatVersion)
                    throw StoreError("store: " + path.toStdString() + " has format " + std::to_string(stored)
                        + "; this program reads formats " + std::to_string(oldestReadableFormat) + " to "
                        + std::to_string(formatVersion));
                if (frc == MDB_NOTFOUND || stored != formatVersion) {
                    // Written before the model check below: a refused model
                    // aborts this transaction and leaves the old format.
                    std::uint32_t version = formatVersion;
                    MDB_val v { 4, &version };
                    check(mdb_put(txn, core->meta, &fk, &v, 0), "writing the format");
                }
            } else {
                throwIfDamaged(frc);
                check(frc, "reading the format");
            }
            std::string given = serializeModel(definition.model);
            MDB_val mk = val(modelKey), mv;
            const int mrc = mdb_get(txn, core->meta, &mk, &mv);
            bool modelChanged = true;
            if (mrc == MDB_SUCCESS) {
                const std::string_view stored(static_cast<const char *>(mv.mv_data), mv.mv_size);
                modelChanged = stored != given;
                if (modelChanged)
                    checkCompatible(parseModel(stored), definition.model);
            } else if (mrc != MDB_NOTFOUND) {
                throwIfDamaged(mrc);
                check(mrc, "reading the model");
            }
            if (modelChanged) {
                MDB_val v = val(given);
                check(mdb_put(txn, core->meta, &mk, &v, 0), "writing the model");
            }
            syncValueIndexes(*core, txn);
            return 0;
        });
    } catch (...) {
        core->close();
        throw;
    }
    return core;
}

// Renames the store's files to "<file>.damaged-<time>" beside them. Gives the
// new name of the data file.
QString setAside(const QString &directory)
{
    QDir dir(directory);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString suffix = QStringLiteral(".damaged-") + stamp;
    for (int n = 1; dir.exists(dataFile + suffix) || dir.exists(lockFile + suffix); ++n)
        suffix = QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    const QString kept = dir.filePath(dataFile + suffix);
    if (!QFile::rename(dir.filePath(dataFile), kept))
        throw StoreError(
            "store: the damaged " + dir.filePath(dataFile).toStdString() + " cannot be set aside");
    // The lock file only holds readers of this run; it goes with its store.
    if (dir.exists(lockFile) && !QFile::rename(dir.filePath(lockFile), dir.filePath(lockFile + suffix)))
        dir.remove(lockFile);
    return kept;
}

} // namespace

std::shared_ptr<Store> Store::open(const QString &directory, ModelDefinition definition, StoreOptions options)
{
    validateModel(definition.model);
    for (const auto &[type, binding] : definition.bindings)
        if (!binding)
            throw StoreError("store: an empty binding");
    if (!QDir().mkpath(directory))
        throw StoreError("store: cannot create the folder " + directory.toStdString());
    QFile::setPermissions(
        directory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::shared_ptr<detail::StoreCore> core;
    QString damagedFile;
    try {
        core = openCore(directory, definition, options);
    } catch (const Damaged &damage) {
        // Never written over: the old files stay for whoever can mend them.
        damagedFile = setAside(directory);
        qCWarning(lcPlatform).noquote() << QStringLiteral(
            "Object store: %1 is damaged (%2); its files were kept as %3 and "
            "the store starts empty")
                                    .arg(QDir::toNativeSeparators(directory),
                                        QString::fromStdString(damage.why),
                                        QDir::toNativeSeparators(damagedFile));
        try {
            core = openCore(directory, definition, options);
        } catch (const Damaged &again) {
            throw StoreError("store: " + directory.toStdString() + " cannot be opened: " + again.why);
        }
    }
    auto store = std::shared_ptr<Store>(new Store(std::move(core), std::move(definition)));
    store->m_damagedFile = damagedFile;
    return store;
}

void Store::close()
{
    m_core->close();
}

bool Store::isOpen() const
{
    std::shared_lock guard(m_core->lock);
    return !m_core->closed;
}

const ModelInfo &Store::model() const
{
    return m_definition.model;
}

QString Store::directory() const
{
    return m_core->path;
}

std::size_t Store::mapSize() const
{
    return m_core->mapSize();
}

RawBox Store::rawBox(std::uint32_t entityId) const
{
    const ModelEntity *entity = m_definition.model.entity(entityId);
    if (!entity)
        throw StoreError("store: the model has no entity " + std::to_string(entityId));
    return RawBox(m_core, entity);
}

std::shared_ptr<const void> Store::bindingFor(const std::type_info &type) const
{
    auto it = m_definition.bindings.find(std::type_index(type));
    if (it == m_definition.bindings.end())
        throw StoreError(std::string("store: no binding for the type ") + type.name());
    return it->second;
}

} // namespace objectstore
