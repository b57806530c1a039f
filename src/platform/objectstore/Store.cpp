#include "platform/objectstore/Store.h"

#include "platform/objectstore/QueryEval.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <lmdb.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <shared_mutex>
#include <variant>

namespace objectstore {

namespace {

constexpr std::uint32_t formatVersion = 1;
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
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | from[i];
    return v;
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
// bit flipped) | 's' UTF-8 bytes | 'h' SHA-256 of longer texts
std::string uniquePrefix(const ModelEntity &entity, const ModelProperty &p)
{
    std::string key(8, '\0');
    putBigEndian32(reinterpret_cast<std::uint8_t *>(key.data()), entity.id.id);
    putBigEndian32(reinterpret_cast<std::uint8_t *>(key.data()) + 4, p.id.id);
    return key;
}

std::string uniqueKeyFor(const ModelEntity &entity, const ModelProperty &p, std::string_view utf8)
{
    std::string key = uniquePrefix(entity, p);
    if (utf8.size() <= maxInlineKey) {
        key.push_back('s');
        key.append(utf8);
    } else {
        key.push_back('h');
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())), QCryptographicHash::Sha256);
        key.append(digest.constData(), static_cast<std::size_t>(digest.size()));
    }
    return key;
}

std::string uniqueKeyFor(const ModelEntity &entity, const ModelProperty &p, std::int64_t value)
{
    std::string key = uniquePrefix(entity, p);
    std::uint8_t raw[8];
    putBigEndian64(raw, static_cast<std::uint64_t>(value) ^ (std::uint64_t(1) << 63));
    key.push_back('i');
    key.append(reinterpret_cast<const char *>(raw), 8);
    return key;
}

// A null key is not indexed.
std::optional<std::string> uniqueKey(
    const ModelEntity &entity, const ModelProperty &p, const RecordView &record)
{
    if (p.type == PropertyType::Long) {
        auto v = record.int64(p.slot());
        return v ? std::optional(uniqueKeyFor(entity, p, *v)) : std::nullopt;
    }
    auto text = record.utf8(p.slot());
    return text ? std::optional(uniqueKeyFor(entity, p, *text)) : std::nullopt;
}

MDB_val val(std::string &s)
{
    return { s.size(), s.data() };
}

// One folder may be open once per process: a second LMDB environment on the
// same files would drop the first one's locks when it closes.
std::mutex openPathsMutex;
std::set<QString> openPaths;

} // namespace

namespace detail {

class StoreCore
{
public:
    MDB_env *env = nullptr;
    MDB_dbi objects = 0;
    MDB_dbi uniques = 0;
    MDB_dbi meta = 0;
    QString path;
    ModelInfo model;
    mutable std::shared_mutex lock; // shared by transactions, exclusive to resize or close
    bool closed = false;

    ~StoreCore() { close(); }

    void close()
    {
        std::unique_lock guard(lock);
        if (closed)
            return;
        closed = true;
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

    template<typename F> auto read(F &&f) const
    {
        for (;;) {
            std::shared_lock guard(lock);
            ensureOpen();
            MDB_txn *txn = nullptr;
            const int rc = mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn);
            if (rc == MDB_MAP_RESIZED) {
                guard.unlock();
                const_cast<StoreCore *>(this)->adoptResize();
                continue;
            }
            check(rc, "starting a read");
            try {
                auto result = f(txn);
                mdb_txn_abort(txn);
                return result;
            } catch (...) {
                mdb_txn_abort(txn);
                throw;
            }
        }
    }

    template<typename F> auto write(F &&f)
    {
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
    while (rc == MDB_SUCCESS) {
        if (k.mv_size != 12 || std::memcmp(k.mv_data, prefix, 4) != 0)
            return;
        const auto id
            = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(k.mv_data) + 4));
        if (!visit(id, v))
            return;
        rc = mdb_cursor_get(cursor, &k, &v, MDB_NEXT);
    }
    if (rc != MDB_NOTFOUND)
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

std::vector<std::string> uniqueKeysOf(const ModelEntity &entity, const RecordView &record)
{
    std::vector<std::string> keys;
    for (const auto &p : entity.properties)
        if (p.isUnique())
            if (auto key = uniqueKey(entity, p, record))
                keys.push_back(std::move(*key));
    return keys;
}

// The keys of a record already stored. A damaged record must still be
// removable or overwritable: its entries are left behind, and a stale entry
// is overwritten by the next object that takes its key.
std::vector<std::string> storedUniqueKeys(const ModelEntity &entity, const MDB_val &record)
{
    try {
        return uniqueKeysOf(entity, RecordView(bytesOf(record)));
    } catch (const StoreError &) {
        return {};
    }
}

std::optional<std::int64_t> lookupUnique(StoreCore &core, MDB_txn *txn, std::string &key)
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
void dropUnique(StoreCore &core, MDB_txn *txn, std::string &key, std::int64_t id)
{
    if (lookupUnique(core, txn, key) != id)
        return;
    MDB_val k = val(key);
    check(mdb_del(txn, core.uniques, &k, nullptr), "updating a unique index");
}

bool removeObject(StoreCore &core, MDB_txn *txn, const ModelEntity &entity, std::int64_t id)
{
    auto record = getRecord(core, txn, entity.id.id, id);
    if (!record)
        return false;
    auto keys = storedUniqueKeys(entity, *record);
    for (auto &key : keys)
        dropUnique(core, txn, key, id);
    ObjectKey okey(entity.id.id, static_cast<std::uint64_t>(id));
    MDB_val k = okey.val();
    check(mdb_del(txn, core.objects, &k, nullptr), "removing a record");
    return true;
}

// A query whose condition pins a unique key needs no scan: the index names
// the one object that can match.
std::optional<std::string> pinnedUniqueKey(const ModelEntity &entity, const detail::ConditionNode &n)
{
    using Op = Condition::Op;
    if (n.op == Op::All) {
        for (const auto &c : n.children)
            if (auto key = pinnedUniqueKey(entity, *c.node()))
                return key;
        return std::nullopt;
    }
    if (n.op != Op::TextEquals && n.op != Op::IntEquals)
        return std::nullopt;
    if (n.op == Op::TextEquals && !n.caseSensitive)
        return std::nullopt;
    const ModelProperty *p = entity.property(n.property.propertyId);
    if (!p || !p->isUnique())
        return std::nullopt;
    if (n.op == Op::TextEquals)
        return uniqueKeyFor(entity, *p, n.texts.front());
    return uniqueKeyFor(entity, *p, n.low);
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

// Runs a query inside an open transaction, handing each result in order.
void runQuery(StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const QuerySpec &spec,
    const std::function<void(std::int64_t, const MDB_val &, const RecordView &)> &sink, bool paged)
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

    if (cond) {
        if (auto key = pinnedUniqueKey(entity, *cond)) {
            auto id = lookupUnique(core, txn, *key);
            if (!id)
                return;
            auto record = getRecord(core, txn, entity.id.id, *id);
            if (!record)
                return;
            RecordView view(bytesOf(*record));
            if (detail::matches(*cond, view, scratch) && skip == 0 && take > 0)
                sink(*id, *record, view);
            return;
        }
    }

    if (!spec.orderBy) {
        std::uint64_t seen = 0, given = 0;
        scan(core, txn, entity.id.id, [&](std::int64_t id, const MDB_val &v) {
            RecordView view(bytesOf(v));
            if (cond && !detail::matches(*cond, view, scratch))
                return true;
            if (seen++ < skip)
                return true;
            sink(id, v, view);
            return ++given < take;
        });
        return;
    }

    struct Hit
    {
        std::int64_t id;
        MDB_val record;
        SortKey key;
    };
    std::vector<Hit> hits;
    scan(core, txn, entity.id.id, [&](std::int64_t id, const MDB_val &v) {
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

// `seq` is the kind's id sequence, read once per transaction and written back
// by the caller when `seqChanged` is set.
std::int64_t putRecord(StoreCore &core, MDB_txn *txn, const ModelEntity &entity,
    std::span<const std::uint8_t> record, std::int64_t givenId, std::uint64_t &seq, bool &seqChanged)
{
    const RecordView written(record);
    const std::size_t idPosition = written.fieldPosition(0);
    if (idPosition == 0 || idPosition + 8 > record.size())
        throw StoreError("store: a " + entity.name + " record lacks its id field");
    if (givenId < 0)
        throw StoreError("store: ids are positive; " + entity.name + " was given " + std::to_string(givenId));
    const std::uint32_t kind = entity.id.id;
    std::int64_t id = givenId;
    std::vector<std::string> oldKeys;
    if (id == 0) {
        id = static_cast<std::int64_t>(++seq);
        seqChanged = true;
    } else {
        auto existing = getRecord(core, txn, kind, id);
        if (existing) {
            oldKeys = storedUniqueKeys(entity, *existing);
        } else if (!entity.idSelfAssignable()) {
            throw StoreError("store: " + entity.name + " " + std::to_string(id)
                + " is not stored, and this kind takes only ids that the store assigns");
        }
        if (static_cast<std::uint64_t>(id) > seq) {
            seq = static_cast<std::uint64_t>(id);
            seqChanged = true;
        }
    }
    std::vector<std::string> newKeys = uniqueKeysOf(entity, written);
    for (auto &key : oldKeys)
        if (std::find(newKeys.begin(), newKeys.end(), key) == newKeys.end())
            dropUnique(core, txn, key, id);
    for (auto &key : newKeys) {
        std::uint8_t raw[8];
        putBigEndian64(raw, static_cast<std::uint64_t>(id));
        MDB_val k = val(key), v { 8, raw };
        // Most keys are new: try to add the entry, and look at the holder only
        // when the key is taken.
        const int rc = mdb_put(txn, core.uniques, &k, &v, MDB_NOOVERWRITE);
        if (rc == MDB_KEYEXIST) {
            if (v.mv_size != 8)
                throw StoreError("store: a damaged unique index entry");
            const auto holder
                = static_cast<std::int64_t>(bigEndian64(static_cast<const std::uint8_t *>(v.mv_data)));
            if (holder == id)
                continue;
            removeObject(core, txn, entity, holder); // replace on conflict
            MDB_val k2 = val(key), v2 { 8, raw };
            check(mdb_put(txn, core.uniques, &k2, &v2, 0), "writing a unique index");
        } else {
            check(rc, "writing a unique index");
        }
    }
    ObjectKey okey(kind, static_cast<std::uint64_t>(id));
    MDB_val k = okey.val(), v { record.size(), nullptr };
    check(mdb_put(txn, core.objects, &k, &v, MDB_RESERVE), "writing a record");
    auto *target = static_cast<std::uint8_t *>(v.mv_data);
    std::memcpy(target, record.data(), record.size());
    std::memcpy(target + idPosition, &id, 8); // the stored record carries its id
    return id;
}

} // namespace

std::int64_t RawBox::put(std::span<const std::uint8_t> record, std::int64_t givenId)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        std::uint64_t seq = readSeq(core, txn, m_entity->id.id);
        bool seqChanged = false;
        const std::int64_t id = putRecord(core, txn, *m_entity, record, givenId, seq, seqChanged);
        if (seqChanged)
            writeSeq(core, txn, m_entity->id.id, seq);
        return id;
    });
}

std::vector<std::int64_t> RawBox::putMany(std::size_t count, const detail::RecordSource &source)
{
    StoreCore &core = *m_core;
    return core.write([&](MDB_txn *txn) {
        std::vector<std::int64_t> ids;
        ids.reserve(count);
        std::uint64_t seq = readSeq(core, txn, m_entity->id.id);
        bool seqChanged = false;
        for (std::size_t i = 0; i < count; ++i) {
            const auto [record, id] = source(i);
            ids.push_back(putRecord(core, txn, *m_entity, record, id, seq, seqChanged));
        }
        if (seqChanged)
            writeSeq(core, txn, m_entity->id.id, seq);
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
    return core.write([&](MDB_txn *txn) { return removeObject(core, txn, *m_entity, id); });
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
        for (std::int64_t id : ids)
            removeObject(core, txn, *m_entity, id);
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
        check(mdb_env_set_maxdbs(core->env, 4), "configuring the environment");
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
            open("meta", &core->meta, "opening the store's meta data");
            std::string formatKey = "format", modelKey = "model";
            MDB_val fk = val(formatKey), fv;
            int frc = mdb_get(txn, core->meta, &fk, &fv);
            if (frc == MDB_SUCCESS) {
                std::uint32_t stored = 0;
                if (fv.mv_size == 4)
                    std::memcpy(&stored, fv.mv_data, 4);
                if (stored != formatVersion)
                    throw StoreError("store: " + path.toStdString() + " has format " + std::to_string(stored)
                        + "; this program reads format " + std::to_string(formatVersion));
            } else if (frc == MDB_NOTFOUND) {
                std::uint32_t version = formatVersion;
                MDB_val v { 4, &version };
                check(mdb_put(txn, core->meta, &fk, &v, 0), "writing the format");
            } else {
                throwIfDamaged(frc);
                check(frc, "reading the format");
            }
            std::string given = serializeModel(definition.model);
            MDB_val mk = val(modelKey), mv;
            const int mrc = mdb_get(txn, core->meta, &mk, &mv);
            if (mrc == MDB_SUCCESS) {
                const std::string_view stored(static_cast<const char *>(mv.mv_data), mv.mv_size);
                if (stored == given)
                    return 0;
                checkCompatible(parseModel(stored), definition.model);
            } else if (mrc != MDB_NOTFOUND) {
                throwIfDamaged(mrc);
                check(mrc, "reading the model");
            }
            MDB_val v = val(given);
            check(mdb_put(txn, core->meta, &mk, &v, 0), "writing the model");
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
        qWarning().noquote() << QStringLiteral(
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
