/*
 * Keeps one eight-byte id counter per entity kind in the meta table, within the caller's
 * transaction, so a change commits or vanishes with it.
 */
#include "platform/objectstore/StoreCore.h"

namespace objectstore::detail {

std::mutex openPathsMutex;
std::set<QString> openPaths;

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
    // Copied bytewise, since LMDB does not promise eight-byte alignment.
    std::uint64_t seq;
    std::memcpy(&seq, v.mv_data, 8);
    return seq;
}

void writeSeq(StoreCore &core, MDB_txn *txn, std::uint32_t entity, std::uint64_t seq)
{
    std::string key = seqKey(entity);
    MDB_val k = val(key), v { 8, &seq };
    // A full map throws MapFull here, and StoreCore::write then grows it and reruns everything.
    check(mdb_put(txn, core.meta, &k, &v, 0), "writing an id sequence");
}

} // namespace objectstore::detail
