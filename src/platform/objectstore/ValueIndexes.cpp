/*
 * Brings the stored value index entries in line with the model, inside the write transaction the
 * caller passes in. The list of built indexes is read from the meta database and compared with the
 * list the model asks for. Entries of indexes that are gone are deleted first, then missing
 * indexes are built from a scan of the records, and the new list is written last, so list and
 * entries belong to the same commit.
 */
#include "platform/Log.h"
#include "platform/objectstore/Writes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace objectstore {

using namespace detail;

namespace {

// --- Value indexes at open -----------------------------------------------------

// One built value index, as listed under the meta key "indexes".
struct BuiltIndex
{
    std::uint32_t entity = 0;
    std::uint32_t property = 0;
    // Part of the comparison: a property that keeps its id but gets index 7 in place of index 5
    // counts as one index gone and one new.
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
    // Writes each field on its own, so no struct padding gets in, in the byte order of the
    // machine. Order and widths must match parseIndexes.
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
    // The size must fit exactly, and is checked before the count is used to allocate: two entries
    // take 4 + 2 * 20 = 44 bytes.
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
    // The keys are copied first and deleted after the walk, since a deletion could move the pages
    // that the cursor and its key point into.
    std::vector<std::string> keys;
    forEachValueKey(core, txn, prefix, [&](MDB_cursor *, MDB_val &k) {
        keys.emplace_back(static_cast<const char *>(k.mv_data), k.mv_size);
    });
    for (auto &key : keys) {
        MDB_val k = val(key);
        // With no data given, LMDB deletes the key with all ids stored under it.
        check(mdb_del(txn, core.values, &k, nullptr), "dropping a value index");
    }
}

} // namespace

namespace detail {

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
    // A store without a list goes on even when the model wants no index, so that the list gets
    // written.
    if (rc == MDB_SUCCESS && built == wanted)
        return;
    const auto listed = [](const std::vector<BuiltIndex> &list, const BuiltIndex &b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    // Has to run before the builds: a drop goes by entity and property alone, so it would also
    // erase a new index on the same property.
    for (const auto &b : built)
        if (!listed(wanted, b))
            dropValueIndex(core, txn, b.entity, b.property);
    for (const auto &b : wanted) {
        if (listed(built, b))
            continue;
        // Clears entries the list did not mention, as when it was unreadable and the loop above
        // had nothing to drop.
        dropValueIndex(core, txn, b.entity, b.property);
        const ModelEntity *entity = core.model.entity(b.entity);
        const ModelProperty *p = entity->property(b.property);
        std::uint64_t skipped = 0;
        ValueChanges entries;
        std::string valueKey;
        scan(core, txn, b.entity, [&](std::int64_t id, const MDB_val &record) {
            valueKey.clear();
            // Stays false when reading the record throws, so a half-built key is not added.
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
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("Object store: %1 damaged %2 records left out of the index on %3")
                       .arg(skipped)
                       .arg(QString::fromStdString(entity->name), QString::fromStdString(p->name));
    }
    // Written even when damaged records were skipped, so the next open does not build the same
    // indexes again.
    std::string list = serializeIndexes(wanted);
    MDB_val lv = val(list);
    check(mdb_put(txn, core.meta, &k, &lv, 0), "writing the index list");
}

} // namespace detail

} // namespace objectstore
