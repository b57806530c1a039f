#pragma once

// The object store: records as FlatBuffers tables (Record.h) kept in LMDB,
// one box per entity kind, queries evaluated on the stored records in place.
// Unique keys and the model's indexed properties have indexes, written in the
// transaction that writes the record; a query takes its candidates from one
// where a condition allows it (FORMAT.md, "Queries") and scans otherwise,
// with the same result either way.
//
// Memory. Everything a call returns is owned by the caller: objects are built
// by the kind's reader, which copies texts and lists out of the record. A
// RecordView handed to a reader, a writer's builder or a raw callback points
// into memory of the running transaction and is valid only during that call.
//
// Transactions. Every put, remove and query is one transaction of its own
// (or one step of a batch, Store::inOneTransaction); a read sees one
// consistent snapshot, whatever writes run beside it. Writes
// are serialised by LMDB (one writer at a time, across processes too). A
// thread keeps its read transaction between reads, renewed at the start of
// each, so a read always sees every commit made before it began.
//
// Threads. A Store, its boxes and queries may be used from any thread at the
// same time. Asynchronous operations (findAsync, findFirstAsync, removeAsync)
// start at once on a pool thread with their own transaction, whether or not
// the task is awaited, and resume the awaiting coroutine on its own thread,
// which must run a Qt event loop. Writers and readers of the bindings must
// keep no state: they run on whichever thread runs the operation.
//
// Errors. Every failure is thrown as a StoreError (StoreError.h): LMDB errors
// with their text, RecordRangeError / RecordDecodeError for damaged records,
// ModelMismatchError at open, StoreClosedError after close(). An asynchronous
// operation carries its error to the co_await that receives its result.

#include "platform/objectstore/Model.h"
#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"
#include "platform/objectstore/StoreError.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <typeindex>
#include <vector>

namespace objectstore {

// How an object kind is written, read and identified.
template<typename T> struct EntityBinding
{
    std::uint32_t entityId = 0;
    // Writes the whole record (slot 0 the id, or 0 for a new object) and
    // returns the id it wrote.
    std::int64_t (*write)(const T &, RecordBuilder &) = nullptr;
    T (*read)(const RecordView &) = nullptr;
    std::optional<std::int64_t> (*getId)(const T &) = nullptr;
    void (*setId)(T &, std::int64_t) = nullptr;
};

// The model and one binding per bound kind.
struct ModelDefinition
{
    ModelInfo model;
    std::map<std::type_index, std::shared_ptr<const void>> bindings;

    template<typename T> void bind(EntityBinding<T> binding)
    {
        bindings[std::type_index(typeid(T))] = std::make_shared<const EntityBinding<T>>(binding);
    }
};

struct StoreOptions
{
    enum class Durability {
        // LMDB's default: data and meta page synced on every commit.
        Full,
        // One sync per commit (meta page unsynced): a process crash loses
        // nothing; a power cut may lose the last commit, never consistency.
        OneSync,
        // No sync: the operating system writes when it likes. Only for
        // throw-away data.
        NoSync,
    };
    Durability durability = Durability::Full;
    // The map grows (doubling) when it is full; this is where it starts.
    std::size_t initialMapSize = std::size_t(256) << 20;
};

namespace detail {
class StoreCore;
using RecordSink = std::function<void(std::int64_t id, const RecordView &)>;
// Gives record i of a batch and the id its writer wrote.
using RecordSource = std::function<std::pair<std::span<const std::uint8_t>, std::int64_t>(std::size_t i)>;
} // namespace detail

// The untyped half of a box: records of one kind as bytes. Box<T> wraps it.
class RawBox
{
public:
    RawBox(std::shared_ptr<detail::StoreCore> core, const ModelEntity *entity);

    const ModelEntity &entity() const { return *m_entity; }
    // Stores a finished record. id 0 assigns a new id (written into the stored
    // record's slot 0); a given id overwrites that object, or creates it when
    // the kind's ids are self-assignable (refused otherwise). Unique keys
    // replace any other object holding the same value. Returns the id.
    std::int64_t put(std::span<const std::uint8_t> record, std::int64_t id);
    // Puts a batch in one transaction: all or nothing. Returns the ids.
    std::vector<std::int64_t> putMany(std::size_t count, const detail::RecordSource &source);
    bool get(std::int64_t id, const detail::RecordSink &sink) const;
    void getAll(const detail::RecordSink &sink) const;
    bool remove(std::int64_t id);
    std::uint64_t count() const;
    std::uint64_t removeAll();

    void find(const QuerySpec &spec, const detail::RecordSink &sink) const;
    std::uint64_t count(const QuerySpec &spec) const;
    std::uint64_t remove(const QuerySpec &spec);

private:
    std::shared_ptr<detail::StoreCore> m_core;
    const ModelEntity *m_entity;
};

namespace detail {
// Runs `work` on a pool thread and resumes the caller on its own thread.
QCoro::Task<std::any> runOnWorker(std::function<std::any()> work);

template<typename R> QCoro::Task<R> awaitWorker(std::function<R()> work)
{
    // The task is named: g++ 12 mishandles temporaries that live across a co_await.
    std::function<std::any()> erased = [work = std::move(work)]() -> std::any { return work(); };
    QCoro::Task<std::any> task = runOnWorker(std::move(erased));
    std::any result = co_await std::move(task);
    co_return std::any_cast<R>(std::move(result));
}
} // namespace detail

template<typename T> class Query
{
public:
    Query(RawBox raw, std::shared_ptr<const EntityBinding<T>> binding, Condition condition)
        : m_raw(std::move(raw))
        , m_binding(std::move(binding))
    {
        m_spec.condition = std::move(condition);
    }

    // One order key. Texts sort without regard to case; absent values sort
    // lowest; equal keys keep ascending id. Without an order: ascending id.
    template<typename Handle> Query &order(const Handle &property, bool descending = false)
    {
        m_spec.orderBy = property.ref();
        m_spec.descending = descending;
        return *this;
    }
    // A negative offset gives an empty result; limit 0 means no limit.
    Query &offset(std::int64_t n)
    {
        m_spec.offset = n;
        return *this;
    }
    Query &limit(std::int64_t n)
    {
        m_spec.limit = n;
        return *this;
    }

    std::vector<T> find() const
    {
        std::vector<T> out;
        m_raw.find(m_spec, [&](std::int64_t, const RecordView &v) { out.push_back(m_binding->read(v)); });
        return out;
    }
    std::optional<T> findFirst() const
    {
        QuerySpec first = m_spec;
        first.limit = 1;
        std::optional<T> out;
        m_raw.find(first, [&](std::int64_t, const RecordView &v) { out = m_binding->read(v); });
        return out;
    }
    // The store id of the first match, its record left unread: for a write
    // that only needs to know which stored object it replaces.
    std::optional<std::int64_t> findFirstId() const
    {
        QuerySpec first = m_spec;
        first.limit = 1;
        std::optional<std::int64_t> out;
        m_raw.find(first, [&](std::int64_t id, const RecordView &) { out = id; });
        return out;
    }
    // Count and remove take every match; offset and limit shape find only.
    std::uint64_t count() const { return m_raw.count(m_spec); }
    std::uint64_t remove() const
    {
        RawBox raw = m_raw;
        return raw.remove(m_spec);
    }

    QCoro::Task<std::vector<T>> findAsync() const
    {
        Query self = *this;
        return detail::awaitWorker<std::vector<T>>([self] { return self.find(); });
    }
    QCoro::Task<std::optional<T>> findFirstAsync() const
    {
        Query self = *this;
        return detail::awaitWorker<std::optional<T>>([self] { return self.findFirst(); });
    }
    QCoro::Task<std::uint64_t> removeAsync() const
    {
        Query self = *this;
        return detail::awaitWorker<std::uint64_t>([self] { return self.remove(); });
    }

    const QuerySpec &spec() const { return m_spec; }

private:
    RawBox m_raw;
    std::shared_ptr<const EntityBinding<T>> m_binding;
    QuerySpec m_spec;
};

template<typename T> class Box
{
public:
    Box(RawBox raw, std::shared_ptr<const EntityBinding<T>> binding)
        : m_raw(std::move(raw))
        , m_binding(std::move(binding))
    {
    }

    // Writes the object; a new object receives its id through the binding.
    std::int64_t put(T &object)
    {
        RecordBuilder &builder = threadBuilder();
        builder.clear();
        const std::int64_t written = m_binding->write(object, builder);
        const std::int64_t id = m_raw.put(builder.data(), written);
        if (written == 0)
            m_binding->setId(object, id);
        return id;
    }
    // Puts every object in one transaction; ids reach the objects once it
    // has committed.
    std::vector<std::int64_t> putMany(std::vector<T> &objects)
    {
        RecordBuilder &builder = threadBuilder();
        std::vector<bool> fresh(objects.size());
        auto ids = m_raw.putMany(objects.size(), [&](std::size_t i) {
            builder.clear();
            const std::int64_t written = m_binding->write(objects[i], builder);
            fresh[i] = written == 0;
            return std::pair { builder.data(), written };
        });
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (fresh[i])
                m_binding->setId(objects[i], ids[i]);
        return ids;
    }
    std::optional<T> get(std::int64_t id) const
    {
        std::optional<T> out;
        m_raw.get(id, [&](std::int64_t, const RecordView &v) { out = m_binding->read(v); });
        return out;
    }
    std::vector<T> getAll() const
    {
        std::vector<T> out;
        m_raw.getAll([&](std::int64_t, const RecordView &v) { out.push_back(m_binding->read(v)); });
        return out;
    }
    bool remove(std::int64_t id) { return m_raw.remove(id); }
    std::uint64_t count() const { return m_raw.count(); }
    std::uint64_t removeAll() { return m_raw.removeAll(); }

    Query<T> query(Condition condition = {}) const
    {
        return Query<T>(m_raw, m_binding, std::move(condition));
    }

    RawBox &raw() { return m_raw; }

private:
    static RecordBuilder &threadBuilder()
    {
        thread_local RecordBuilder builder;
        return builder;
    }

    RawBox m_raw;
    std::shared_ptr<const EntityBinding<T>> m_binding;
};

class Store
{
public:
    // Opens (creating when missing) the store in `directory`. The model is
    // checked against the one stored there and persisted. Throws StoreError;
    // nothing stays open on failure. A folder can be open once per process.
    // Files that are damaged (cut short, overwritten, empty) are never
    // opened or written over: they are renamed "<file>.damaged-<time>", a
    // console line says so, the store starts empty and damagedFile() names
    // the kept data file, so that the program can tell the user.
    static std::shared_ptr<Store> open(
        const QString &directory, ModelDefinition definition, StoreOptions options = {});
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // Waits for running operations, then closes the files; later calls throw
    // StoreClosedError.
    void close();
    bool isOpen() const;
    const ModelInfo &model() const;
    QString directory() const;
    // The data file set aside at open; empty when the files were sound.
    QString damagedFile() const { return m_damagedFile; }
    // The current map size in bytes.
    std::size_t mapSize() const;

    // One box per kind, the same object on every call. A kind without a
    // binding is refused.
    template<typename T> Box<T> &box()
    {
        std::lock_guard lock(m_boxesMutex);
        auto &slot = m_boxes[std::type_index(typeid(T))];
        if (!slot) {
            auto binding = std::static_pointer_cast<const EntityBinding<T>>(bindingFor(typeid(T)));
            auto box = std::make_shared<Box<T>>(rawBox(binding->entityId), binding);
            slot = box;
        }
        return *std::static_pointer_cast<Box<T>>(slot);
    }

    RawBox rawBox(std::uint32_t entityId) const;

    // Runs `work` with every put, remove and read that this thread makes on
    // this store inside it in one write transaction, committed (and synced)
    // once at its end: other threads and processes see all of it or none of
    // it. A read inside sees the writes made before it; each put or remove
    // inside stays all or nothing by itself, so a failed one leaves nothing
    // of itself and the batch may go on. An exception out of `work` keeps
    // nothing of the batch. When the map has to grow, the batch is dropped
    // and `work` runs again from the start: it must change nothing outside
    // the store that a second run would get wrong. Writes of other threads
    // wait until the batch ends, so `work` must never wait for one of them
    // (asynchronous operations run outside the batch). A batch opened inside
    // another on the same thread is part of it.
    void inOneTransaction(const std::function<void()> &work);

private:
    Store(std::shared_ptr<detail::StoreCore> core, ModelDefinition definition);
    std::shared_ptr<const void> bindingFor(const std::type_info &type) const;

    std::shared_ptr<detail::StoreCore> m_core;
    ModelDefinition m_definition;
    std::mutex m_boxesMutex;
    std::map<std::type_index, std::shared_ptr<void>> m_boxes;
    QString m_damagedFile;
};

} // namespace objectstore
