#include "platform/objectstore/QueryEval.h"
#include "platform/objectstore/Writes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

namespace objectstore {

using namespace detail;

namespace {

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
std::vector<std::int64_t> candidatesOf(StoreCore &core, MDB_txn *txn, const Plan &plan)
{
    std::vector<std::int64_t> ids;
    ids.reserve(plan.entries);
    for (const auto &part : plan.parts) {
        if (!part.duplicates && !part.range) {
            // A unique key names at most one id: read without a cursor of its own.
            for (const std::string &point : part.points)
                if (const auto id = lookupUnique(core, txn, point))
                    ids.push_back(*id);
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
    const auto [at, fresh]
        = open->lookups->byProperty.try_emplace(std::pair { entity.id.id, leaf->property.propertyId });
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

// An equality on a unique key names at most one object: its id is read from
// the unique index and its record by id, without a plan. A key that holds
// the value's own bytes proves the record's value equal, so the record is
// not tested again; a long text's key is its hash, and its holder is tested.
// A text compared without regard to case is not taken: the index holds the
// text as stored, and a key equal byte for byte is not the only match.
struct UniqueLookup
{
    std::string key;
    bool proven = false;
};

std::optional<UniqueLookup> uniqueLookupFor(const ModelEntity &entity, const detail::ConditionNode &n)
{
    using Op = Condition::Op;
    if (n.op != Op::IntEquals && !(n.op == Op::TextEquals && n.caseSensitive))
        return std::nullopt;
    const ModelProperty *p = entity.property(n.property.propertyId);
    if (!p || !p->isUnique())
        return std::nullopt;
    UniqueLookup lookup;
    lookup.key = n.op == Op::IntEquals ? uniqueKeyFor(entity, *p, n.low)
                                       : uniqueKeyFor(entity, *p, std::string_view(n.texts.front()));
    lookup.proven = lookup.key[8] != 'h';
    return lookup;
}

// Runs a query inside an open transaction, handing each result in order to
// `sink(id, record, view)`; a template so that a scan calls it directly.
template<typename Sink>
void runQuery(
    StoreCore &core, MDB_txn *txn, const ModelEntity &entity, const QuerySpec &spec, Sink &&sink, bool paged)
{
    const detail::ConditionNode *cond = spec.condition.node();
    if (cond)
        detail::checkCondition(*cond, entity);
    if (spec.orderBy) {
        const ModelProperty *p = entity.property(spec.orderBy->propertyId);
        if (spec.orderBy->entityId != entity.id.id || !p || p->type != spec.orderBy->type)
            throw StoreError("store: the order key is not a property of " + entity.name);
        // Refused whatever the records: a query's errors do not hang on what it finds.
        if (p->type == PropertyType::LongVector || p->type == PropertyType::StringVector)
            throw StoreError("store: lists cannot be an order key");
    }
    if (paged && spec.offset < 0)
        return;
    const std::uint64_t skip = paged ? static_cast<std::uint64_t>(spec.offset) : 0;
    const std::uint64_t take = paged && spec.limit > 0 ? static_cast<std::uint64_t>(spec.limit) : UINT64_MAX;
    std::string scratch;

    if (cond) {
        if (const auto lookup = uniqueLookupFor(entity, *cond)) {
            // One result at most: no order to keep, and only an offset of 0 shows it.
            const auto id = lookupUnique(core, txn, lookup->key);
            if (!id || skip > 0)
                return;
            const std::optional<MDB_val> v = getRecord(core, txn, entity.id.id, *id);
            if (!v)
                return;
            const RecordView view(bytesOf(*v));
            if (lookup->proven || detail::matches(*cond, view, scratch))
                sink(*id, *v, view);
            return;
        }
    }

    // The records to look at: the candidates an index names, or all.
    std::optional<std::vector<std::int64_t>> candidates;
    if (cond) {
        // Few candidates are taken at once; more are weighed against the kind's size.
        auto plan = planFor(core, txn, entity, *cond, fewCandidates);
        if (!plan)
            plan = planFor(core, txn, entity, *cond, candidateLimit(readSeq(core, txn, entity.id.id)));
        if (plan)
            candidates = candidatesOf(core, txn, *plan);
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

} // namespace objectstore
