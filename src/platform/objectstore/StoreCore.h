#pragma once

// Internal to the store library: the environment and its transactions
// (reads on a kept read transaction, writes retried when the map grows,
// batches and their text lookups), and reading the records of one kind.

#include "platform/objectstore/KeyCodec.h"
#include "platform/objectstore/Store.h"

#include <QScopeGuard>
#include <QString>

#include <lmdb.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace objectstore::detail {

[[noreturn]] inline void lmdbFailure(const char *what, int rc)
{
    throw StoreError(std::string("store: ") + what + " failed: " + mdb_strerror(rc));
}

// Thrown inside a write when the map is full; the write is retried after the
// map has grown.
struct MapFull
{
};

inline void check(int rc, const char *what)
{
    if (rc == MDB_MAP_FULL)
        throw MapFull {};
    if (rc != MDB_SUCCESS)
        lmdbFailure(what, rc);
}

// One folder may be open once per process: a second LMDB environment on the
// same files would drop the first one's locks when it closes.
extern std::mutex openPathsMutex;
extern std::set<QString> openPaths;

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

std::uint64_t readSeq(StoreCore &core, MDB_txn *txn, std::uint32_t entity);
void writeSeq(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::uint64_t seq);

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

inline std::optional<MDB_val> getRecord(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::int64_t id)
{
    ObjectKey key(entity, static_cast<std::uint64_t>(id));
    MDB_val k = key.val(), v;
    const int rc = mdb_get(txn, core.objects, &k, &v);
    if (rc == MDB_NOTFOUND)
        return std::nullopt;
    check(rc, "reading a record");
    return v;
}

// The object that holds a unique key, if any.
inline std::optional<std::int64_t> lookupUnique(StoreCore &core, MDB_txn *txn, std::string_view key)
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

// Makes the value indexes those of the model, at open (ValueIndexes.cpp).
void syncValueIndexes(StoreCore &core, MDB_txn *txn);

} // namespace objectstore::detail
