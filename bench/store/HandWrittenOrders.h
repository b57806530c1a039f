/*
 * Fills an LMDB environment once, in the constructor, then answers queries on it from read-only
 * transactions. One table maps an order id to its record bytes, the other a shop id to the ids of
 * its orders. A query walks a shop's ids in the second and looks each one up in the first, except
 * a count by shop alone, which stays in the index. Record bytes are pointers into LMDB's map and
 * hold only while their transaction is open.
 */
#pragma once

// The order list's query written by hand on LMDB: the records as the store
// service writes them (the same FlatBuffers bytes), and a shop index of its
// own; the page latest first and the count of the matches.

#include "database/objectbox/ObjectBox.h"
#include "platform/objectstore/Entity.h"

#include <QDir>
#include <QFile>

#include <flatbuffers/flatbuffers.h>
#include <lmdb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace handwritten {

using objectbox::SaleOrder;

void ok(int rc)
{
    if (rc != MDB_SUCCESS) {
        std::fprintf(stderr, "lmdb: %s\n", mdb_strerror(rc));
        std::abort();
    }
}

// LMDB compares these keys byte by byte, so the highest byte goes first to make that order the
// numeric one: 258 is stored as six zeros, then 1 and 2. `to` must have room for 8 bytes.
void bigEndian(std::uint8_t *to, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        to[i] = static_cast<std::uint8_t>(v);
}

std::uint64_t fromBigEndian(const void *from)
{
    const auto *b = static_cast<const std::uint8_t *>(from);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | b[i];
    return v;
}

// A FlatBuffers vtable opens with two 16-bit sizes, then has one 16-bit entry per field, so
// property 1 is at 4, property 4 at 10 and property 29 at 60.
constexpr flatbuffers::voffset_t slotOffset(int propertyId)
{
    return static_cast<flatbuffers::voffset_t>(4 + 2 * (propertyId - 1));
}

struct HandWritten
{
    MDB_env *env = nullptr;
    MDB_dbi objects = 0, byShop = 0;

    explicit HandWritten(const QString &dir, const std::vector<SaleOrder> &orders)
    {
        QDir().mkpath(dir);
        ok(mdb_env_create(&env));
        ok(mdb_env_set_maxdbs(env, 2));
        // The upper bound of the data: 8 GiB above 200,000 orders, otherwise 1 GiB. A put that no
        // longer fits fails, and ok() then ends the process.
        ok(mdb_env_set_mapsize(env, std::size_t(1) << (orders.size() > 200'000 ? 33 : 30)));
        ok(mdb_env_open(env, QFile::encodeName(dir).constData(), MDB_NOTLS | MDB_NOSYNC, 0644));
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, 0, &txn));
        ok(mdb_dbi_open(txn, "objects", MDB_CREATE, &objects));
        // Many ids share one shop key, which needs MDB_DUPSORT; MDB_DUPFIXED requires values of
        // one size, here 8 bytes.
        ok(mdb_dbi_open(txn, "shop", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED, &byShop));
        objectstore::RecordBuilder builder;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            SaleOrder o = orders[i];
            o.id = static_cast<std::int64_t>(i + 1);
            builder.clear();
            objectstore::writeRecord(o, builder);
            std::uint8_t id[8], shop[8];
            bigEndian(id, i + 1);
            bigEndian(shop, static_cast<std::uint64_t>(o.shopId));
            const auto bytes = builder.data();
            MDB_val k { 8, id }, v { bytes.size(), const_cast<std::uint8_t *>(bytes.data()) };
            // MDB_APPEND demands rising keys, which the ids given by position, from 1 up, fulfil.
            // The folder must hold no records yet: an id not above the last stored one makes the
            // put fail.
            ok(mdb_put(txn, objects, &k, &v, MDB_APPEND));
            MDB_val sk { 8, shop }, sv { 8, id };
            ok(mdb_put(txn, byShop, &sk, &sv, 0));
        }
        ok(mdb_txn_commit(txn));
    }
    ~HandWritten() { mdb_env_close(env); }

    // Walks the shop's ids in the index and hands each matching record's
    // date, id and bytes to `f`: the date range and the statuses when the
    // filter has them.
    template<typename F> void matches(MDB_txn *txn, const objectbox::OrderFilter &filter, F &&f) const
    {
        // An absent bound becomes the extreme value, so the same comparison serves with or without
        // dates; both ends are included.
        const qint64 low
            = filter.startDate ? filter.startDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        const qint64 high
            = filter.endDate ? filter.endDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        const auto statusOk = [&](std::int64_t status) {
            return filter.statuses.isEmpty() || filter.statuses.contains(status);
        };
        MDB_cursor *cursor;
        ok(mdb_cursor_open(txn, byShop, &cursor));
        std::uint8_t shop[8];
        bigEndian(shop, static_cast<std::uint64_t>(filter.shopId));
        MDB_val key { 8, shop }, value;
        // Lands on the shop's first id; for a shop without orders it finds nothing and the loop is
        // skipped.
        int rc = mdb_cursor_get(cursor, &key, &value, MDB_SET_KEY);
        while (rc == MDB_SUCCESS) {
            MDB_val record;
            ok(mdb_get(txn, objects, &value, &record));
            const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(record.mv_data);
            if (t->CheckField(slotOffset(29)) && t->CheckField(slotOffset(4))) {
                const std::int64_t status = t->GetField<std::int64_t>(slotOffset(4), 0);
                const std::int64_t created = t->GetField<std::int64_t>(slotOffset(29), 0);
                if (statusOk(status) && created >= low && created <= high)
                    f(created, fromBigEndian(value.mv_data), record);
            }
            rc = mdb_cursor_get(cursor, &key, &value, MDB_NEXT_DUP);
        }
        mdb_cursor_close(cursor);
    }

    std::vector<SaleOrder> page(const objectbox::OrderFilter &filter, std::size_t pageSize) const
    {
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn));
        struct Hit
        {
            std::int64_t created;
            std::uint64_t id;
            MDB_val record;
        };
        std::vector<Hit> hits;
        matches(txn, filter, [&](std::int64_t created, std::uint64_t id, MDB_val record) {
            hits.push_back({ created, id, record });
        });
        const std::size_t n = std::min(hits.size(), pageSize);
        // Only the first n hits are put in order. Equal dates go by the smaller id: with dates 50,
        // 50 and 90 for ids 3, 7 and 9 and a page size of 2, the page is 9, then 3.
        std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), hits.end(),
            [](const Hit &a, const Hit &b) {
                return a.created != b.created ? a.created > b.created : a.id < b.id;
            });
        std::vector<SaleOrder> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto *bytes = static_cast<const std::uint8_t *>(hits[i].record.mv_data);
            out.push_back(objectstore::readRecord<SaleOrder>(
                objectstore::RecordView(std::span<const std::uint8_t>(bytes, hits[i].record.mv_size))));
        }
        // Must follow the reading above, as the hits' bytes lie in the map this transaction keeps
        // valid.
        mdb_txn_abort(txn);
        return out;
    }

    std::int64_t count(const objectbox::OrderFilter &filter) const
    {
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn));
        std::int64_t n = 0;
        if (!filter.startDate && !filter.endDate && filter.statuses.isEmpty()) {
            // The shop alone: the index counts its entries, no record is read.
            MDB_cursor *cursor;
            ok(mdb_cursor_open(txn, byShop, &cursor));
            std::uint8_t shop[8];
            bigEndian(shop, static_cast<std::uint64_t>(filter.shopId));
            MDB_val key { 8, shop }, value;
            if (mdb_cursor_get(cursor, &key, &value, MDB_SET_KEY) == MDB_SUCCESS) {
                std::size_t entries = 0;
                // Counts the ids under the key the cursor stands on, hence the lookup before it; a
                // shop not found leaves n at 0.
                ok(mdb_cursor_count(cursor, &entries));
                n = static_cast<std::int64_t>(entries);
            }
            mdb_cursor_close(cursor);
        } else {
            matches(txn, filter, [&](std::int64_t, std::uint64_t, MDB_val) { ++n; });
        }
        mdb_txn_abort(txn);
        return n;
    }
};

} // namespace handwritten
