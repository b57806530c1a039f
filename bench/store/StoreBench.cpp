// Our store against the floor it builds on (LMDB + FlatBuffers used directly)
// and against SQLite, over the same 100,000 order-like records of about 300
// bytes. Prints the time ratios at the end.
//
// The shop id is indexed, as in the program's model. The raw floor is there
// twice for the shop queries: scanning every record (`_raw`), and through a
// hand-written LMDB index on the shop id (`_rawIndexed`).

#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/StoreModel.h"
#include "platform/objectstore/Entity.h"
#include "platform/objectstore/Store.h"

#include "common/Scale.h"

#include "RatioReporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <flatbuffers/flatbuffers.h>
#include <lmdb.h>
#include <sqlite3.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

#include <time.h>

namespace {

// 1,000,000 with QUORVEL_BENCH_AT_SCALE (bench/run runs it both ways).
const int recordCount = benchscale::atScale(100'000);
// Room for the records, their indexes and LMDB's half-filled pages.
const std::size_t mapSize = std::size_t(1) << (recordCount > 200'000 ? 33 : 30);
// Shop ids run from 1 to 20, so each shop, the queried shop 7 among them, holds about a twentieth
// of the records.
constexpr int shops = 20;

// The record all three stores keep. Its id is empty when made: the raw side is given one by its
// caller, and SQLite picks its own on insert. The field order matches the property ids below, the
// raw table slots and the SQLite columns.
struct Order
{
    std::optional<std::int64_t> id;
    QString reference;
    std::int64_t shopId = 0;
    std::int64_t status = 0;
    QDateTime createdAt;
    double total = 0;
    QString customerName;
    QString phone;
    QString address;
    QString description;
    QString indexes;
};

} // namespace

// Stands between two unnamed namespaces because a specialization of an objectstore template cannot
// be declared inside one. The ids here must agree with those in orderModel, which describes the
// same entity to the store.
template<> struct objectstore::EntityDescription<Order>
{
    static constexpr std::uint32_t entityId = 1;
    // The highest id in the list below, and the same 11 that orderModel gives as the entity's last
    // property.
    static constexpr std::uint32_t lastPropertyId = 11;
    static constexpr auto fields = FieldList {
        field<&Order::id>(1, "id"),
        field<&Order::reference>(2, "reference"),
        field<&Order::shopId>(3, "shopId"),
        field<&Order::status>(4, "status"),
        field<&Order::createdAt>(5, "createdAt"),
        field<&Order::total>(6, "total"),
        field<&Order::customerName>(7, "customerName"),
        field<&Order::phone>(8, "phone"),
        field<&Order::address>(9, "address"),
        field<&Order::description>(10, "description"),
        field<&Order::indexes>(11, "indexes"),
    };
};

namespace {

// Handles for building conditions and sort orders, just for the properties that the queries in
// these benchmarks use.
struct Order_
{
    static constexpr auto reference = objectstore::queryProperty<&Order::reference>();
    static constexpr auto shopId = objectstore::queryProperty<&Order::shopId>();
    static constexpr auto status = objectstore::queryProperty<&Order::status>();
    static constexpr auto createdAt = objectstore::queryProperty<&Order::createdAt>();
};

// Pads to seven digits, so 41 gives ORD-0000041. The key lookups rebuild a record's reference from
// its id with this function: the record with id 42 was made from i = 41.
QString referenceOf(int i)
{
    return QStringLiteral("ORD-%1").arg(i, 7, 10, QLatin1Char('0'));
}

// The same arguments give the same records, so each side can make its own set and still store
// equal data. `start` shifts both the seed and the references: makeOrders(20'000, 100'000) yields
// ORD-0100000 to ORD-0119999, none of which is in the first 100,000.
std::vector<Order> makeOrders(int count, int start = 0)
{
    std::mt19937 random(42 + start);
    std::vector<Order> orders;
    orders.reserve(count);
    const qint64 base = 1'700'000'000'000;
    for (int i = start; i < start + count; ++i) {
        Order o;
        o.reference = referenceOf(i);
        o.shopId = 1 + static_cast<std::int64_t>(random() % shops);
        o.status = static_cast<std::int64_t>(random() % 6);
        // A draw of this generator is at most 2^32 - 1, which is below the modulus, so dates
        // spread over about 49.7 days from the base. The date range of the order list query is
        // chosen to fit that span.
        o.createdAt
            = QDateTime::fromMSecsSinceEpoch(base + static_cast<qint64>(random() % 30'000'000'000), Qt::UTC);
        o.total = static_cast<double>(random() % 1'000'000) / 100.0;
        o.customerName = QStringLiteral("Customer %1 Nguema").arg(random() % 5000);
        o.phone = QStringLiteral("+2376%1").arg(random() % 100'000'000, 8, 10, QLatin1Char('0'));
        o.address = QStringLiteral("%1 rue de la Réunification, quartier %2, Douala")
                        .arg(random() % 300)
                        .arg(random() % 90);
        o.description
            = QStringLiteral("Commande de %1 articles, livraison express, paiement à la livraison %2")
                  .arg(random() % 20)
                  .arg(i);
        o.indexes = (o.reference + QLatin1Char(' ') + o.customerName + QLatin1Char(' ') + o.phone).toLower();
        orders.push_back(std::move(o));
    }
    return orders;
}

// --- our store ---------------------------------------------------------------

// `shopIndexed` false: the same model without the shop id's value index, to
// tell what its entries cost.
objectstore::ModelDefinition orderModel(bool shopIndexed = true)
{
    using namespace objectstore;
    // Derives the uids from the ids: prop(3, ..., 2) gives the property {3, 103} and its index {2,
    // 902}. Index number 0 means no index and leaves that pair empty.
    auto prop = [](std::uint32_t id, const char *name, PropertyType t, std::uint32_t flags = 0,
                    std::uint32_t index = 0) {
        return ModelProperty { IdUid { id, 100 + id }, name, t, flags,
            index ? IdUid { index, 900 + index } : IdUid {} };
    };
    // The pair {11, 111} names the last property and must follow prop(11, ...) below when a
    // property is added.
    ModelEntity e { IdUid { 1, 1 }, "Order", IdUid { 11, 111 }, 0, {} };
    // The reference is unique, and a conflict replaces the older record. The raw put and SQLite's
    // INSERT OR REPLACE follow the same rule, so the three sides do comparable work.
    e.properties = { prop(1, "id", PropertyType::Long, PropertyFlags::Id),
        prop(2, "reference", PropertyType::String,
            PropertyFlags::Unique | PropertyFlags::IndexHash | PropertyFlags::UniqueOnConflictReplace, 1),
        shopIndexed ? prop(3, "shopId", PropertyType::Long, PropertyFlags::Indexed, 2)
                    : prop(3, "shopId", PropertyType::Long),
        prop(4, "status", PropertyType::Long), prop(5, "createdAt", PropertyType::Date),
        prop(6, "total", PropertyType::Double), prop(7, "customerName", PropertyType::String),
        prop(8, "phone", PropertyType::String), prop(9, "address", PropertyType::String),
        prop(10, "description", PropertyType::String), prop(11, "indexes", PropertyType::String) };
    ModelDefinition d;
    d.model.entities = std::make_shared<const std::vector<ModelEntity>>(std::vector<ModelEntity> { e });
    d.model.lastEntityId = IdUid { 1, 1 };
    // The same in both variants; with shopIndexed false, no property carries index 2.
    d.model.lastIndexId = IdUid { 2, 902 };
    // Joins the model to the C++ struct through the field list of EntityDescription<Order>, which
    // is why the ids in both places have to match.
    d.bind(bindingOf<Order>());
    return d;
}

std::shared_ptr<objectstore::Store> openOurs(
    const QString &dir, objectstore::StoreOptions::Durability durability, bool shopIndexed = true)
{
    // The map size is the one the raw environment uses, so both sides start with the same room.
    objectstore::StoreOptions options;
    options.durability = durability;
    options.initialMapSize = mapSize;
    return objectstore::Store::open(dir, orderModel(shopIndexed), options);
}

// --- the raw reference: LMDB + FlatBuffers by hand ----------------------------

void ok(int rc)
{
    // For calls that have no acceptable failure. Calls that may find a key taken or absent compare
    // the return code themselves and do not go through here.
    if (rc != MDB_SUCCESS) {
        std::fprintf(stderr, "lmdb: %s\n", mdb_strerror(rc));
        std::abort();
    }
}

// Turns a zero-based slot into the offset of its vtable entry: slot 0 gives 4, slot 3 gives 10. A
// property's slot is its id minus 1, so shopId, with id 3, is slot 2.
flatbuffers::voffset_t vt(int slot)
{
    return flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(slot));
}

// Holds one LMDB environment with three tables: records by id, ids by reference, and ids by shop.
// The builder is shared by every write, so an encoded record is valid just until the next build or
// rawEncode on the same object.
struct Raw
{
    MDB_env *env = nullptr;
    MDB_dbi byId = 0, byKey = 0, byShop = 0;
    flatbuffers::FlatBufferBuilder fb { 512 };

    // The limits on tables and map size are set between creating and opening the environment; LMDB
    // refuses to change the number of tables once it is open.
    Raw(const QString &dir, unsigned flags)
    {
        QDir().mkpath(dir);
        ok(mdb_env_create(&env));
        ok(mdb_env_set_maxdbs(env, 3));
        ok(mdb_env_set_mapsize(env, mapSize));
        // MDB_NOTLS ties a reader's slot to its transaction instead of its thread. The extra flags
        // come from the caller; the callers here pass MDB_NOSYNC.
        ok(mdb_env_open(env, QFile::encodeName(dir).constData(), MDB_NOTLS | flags, 0644));
        // Table handles opened inside a transaction can be used by later ones after it commits, so
        // this transaction does nothing but create the tables.
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, 0, &txn));
        ok(mdb_dbi_open(txn, "id", MDB_CREATE, &byId));
        ok(mdb_dbi_open(txn, "key", MDB_CREATE, &byKey));
        // One shop key holds many ids, kept sorted. MDB_DUPFIXED declares them all the same size,
        // which is what lets shopIds read them a page at a time.
        ok(mdb_dbi_open(txn, "shop", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED, &byShop));
        ok(mdb_txn_commit(txn));
        // Without this, FlatBuffers leaves out a scalar equal to its default, such as status 0,
        // and the raw records would be smaller and hold fewer fields.
        fb.ForceDefaults(true);
    }
    ~Raw() { mdb_env_close(env); }

    // Encodes one order into `fb`, replacing what was there. The caller must store the bytes
    // before the next build.
    void build(const Order &o, std::int64_t id)
    {
        // Empties the builder but keeps its memory, so later records need not allocate again.
        fb.Clear();
        const QByteArray s[] = { o.reference.toUtf8(), o.customerName.toUtf8(), o.phone.toUtf8(),
            o.address.toUtf8(), o.description.toUtf8(), o.indexes.toUtf8() };
        // The strings are written before StartTable because FlatBuffers does not allow one object
        // to be built inside another; the table then refers to them by offset.
        flatbuffers::uoffset_t off[6];
        for (int i = 0; i < 6; ++i)
            off[i] = fb.CreateString(s[i].constData(), static_cast<std::size_t>(s[i].size())).o;
        const auto start = fb.StartTable();
        fb.AddElement<std::int64_t>(vt(0), id, 0);
        fb.AddOffset(vt(1), flatbuffers::Offset<void>(off[0]));
        fb.AddElement<std::int64_t>(vt(2), o.shopId, 0);
        fb.AddElement<std::int64_t>(vt(3), o.status, 0);
        fb.AddElement<std::int64_t>(vt(4), o.createdAt.toMSecsSinceEpoch(), 0);
        fb.AddElement<double>(vt(5), o.total, 0);
        // String 0, the reference, went into slot 1. The other five follow the numbers: i = 1 puts
        // the customer name in slot 6, i = 5 puts `indexes` in slot 10.
        for (int i = 1; i < 6; ++i)
            fb.AddOffset(vt(5 + i), flatbuffers::Offset<void>(off[i]));
        fb.Finish(flatbuffers::Offset<void>(fb.EndTable(start)));
    }

    // Reads the slots that build writes. Texts are copied into QStrings, so the order may outlive
    // the transaction that `data` points into. An absent text gives a null QString, an absent
    // number 0.
    static Order decode(const void *data)
    {
        const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(data);
        auto text = [&](int slot) {
            const auto *s = t->GetPointer<const flatbuffers::String *>(vt(slot));
            return s ? QString::fromUtf8(s->c_str(), s->size()) : QString();
        };
        Order o;
        o.id = t->GetField<std::int64_t>(vt(0), 0);
        o.reference = text(1);
        o.shopId = t->GetField<std::int64_t>(vt(2), 0);
        o.status = t->GetField<std::int64_t>(vt(3), 0);
        // The stored value is an instant in milliseconds. Orders are made in UTC and come back in
        // local time, which changes the representation but not the instant.
        o.createdAt = QDateTime::fromMSecsSinceEpoch(t->GetField<std::int64_t>(vt(4), 0), Qt::LocalTime);
        o.total = t->GetField<double>(vt(5), 0);
        o.customerName = text(6);
        o.phone = text(7);
        o.address = text(8);
        o.description = text(9);
        o.indexes = text(10);
        return o;
    }

    // Writes the id with its highest byte first, so that LMDB's bytewise key order is the numeric
    // order: 258 becomes six zero bytes, then 1, 2. Scans in id order and the ascending lists of
    // the shop index depend on it.
    static void idKey(std::uint8_t *to, std::uint64_t id)
    {
        for (int i = 7; i >= 0; --i, id >>= 8)
            to[i] = static_cast<std::uint8_t>(id);
    }

    // The shop index: shop id (u64 BE) -> object ids (u64 BE).
    void indexShop(MDB_txn *txn, std::int64_t shop, const std::uint8_t *id, bool add)
    {
        std::uint8_t key[8];
        idKey(key, static_cast<std::uint64_t>(shop));
        // LMDB's value struct has no const pointer, hence the cast; the call below only reads
        // these eight bytes.
        MDB_val k { 8, key }, v { 8, const_cast<std::uint8_t *>(id) };
        // MDB_NODUPDATA reports a pair that is already listed, and `ok` then aborts, so an id may
        // be added just once per shop. Removal passes the id as well as the key, so the shop's
        // other ids stay.
        if (add)
            ok(mdb_put(txn, byShop, &k, &v, MDB_NODUPDATA));
        else
            mdb_del(txn, byShop, &k, &v);
    }

    // One put of a new record inside an open write transaction; a taken key
    // replaces its holder.
    void put(MDB_txn *txn, const Order &o, std::int64_t id)
    {
        // Encoded first, because the bytes stay in `fb` until they are stored near the end and
        // nothing in between touches the builder.
        build(o, id);
        std::uint8_t key[8];
        idKey(key, static_cast<std::uint64_t>(id));
        const QByteArray ref = o.reference.toUtf8();
        MDB_val rk { static_cast<std::size_t>(ref.size()), const_cast<char *>(ref.constData()) },
            rv { 8, key };
        // One call both claims a free reference and detects a taken one. On MDB_KEYEXIST, LMDB
        // makes `rv` point at the value already stored, here the id of the record to be replaced.
        if (mdb_put(txn, byKey, &rk, &rv, MDB_NOOVERWRITE) == MDB_KEYEXIST) {
            std::uint8_t oldId[8];
            // Copied out because `rv` points into the database, and memory read there is no longer
            // guaranteed after the next write in this transaction.
            std::memcpy(oldId, rv.mv_data, 8);
            MDB_val old { 8, oldId }, record;
            // The old record is read before it is deleted: its index entry is filed under its own
            // shop, which may differ from the new order's. If shop 3 held the reference and shop 7
            // takes it, the entry under 3 has to go.
            if (mdb_get(txn, byId, &old, &record) == MDB_SUCCESS) {
                const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(record.mv_data);
                indexShop(txn, t->GetField<std::int64_t>(vt(2), 0), oldId, false);
            }
            mdb_del(txn, byId, &old, nullptr);
            // A fresh value is needed because `rv` no longer points at the new id. Flags 0 let
            // this put overwrite the old one.
            MDB_val rv2 { 8, key };
            ok(mdb_put(txn, byKey, &rk, &rv2, 0));
        }
        MDB_val k { 8, key }, v { fb.GetSize(), fb.GetBufferPointer() };
        ok(mdb_put(txn, byId, &k, &v, 0));
        indexShop(txn, o.shopId, key, true);
    }

    // The ids the shop index lists for one shop, ascending.
    std::vector<std::uint64_t> shopIds(MDB_txn *txn, MDB_dbi index, std::int64_t shop)
    {
        // Stays empty when the shop has no entry.
        std::vector<std::uint64_t> ids;
        MDB_cursor *c;
        ok(mdb_cursor_open(txn, index, &c));
        std::uint8_t key[8];
        idKey(key, static_cast<std::uint64_t>(shop));
        MDB_val k { 8, key }, v;
        // Places the cursor on the shop's first id; the reads of several ids at once below need a
        // cursor that already stands on the key.
        if (mdb_cursor_get(c, &k, &v, MDB_SET_KEY) == MDB_SUCCESS) {
            int rc = mdb_cursor_get(c, &k, &v, MDB_GET_MULTIPLE);
            while (rc == MDB_SUCCESS) {
                const auto *bytes = static_cast<const std::uint8_t *>(v.mv_data);
                // Each chunk is a run of eight-byte ids laid end to end, so a chunk of 800 bytes
                // yields 100 ids without a cursor step for each.
                for (std::size_t at = 0; at + 8 <= v.mv_size; at += 8) {
                    std::uint64_t id = 0;
                    // Undoes idKey, taking the highest byte first.
                    for (int i = 0; i < 8; ++i)
                        id = (id << 8) | bytes[at + i];
                    ids.push_back(id);
                }
                rc = mdb_cursor_get(c, &k, &v, MDB_NEXT_MULTIPLE);
            }
        }
        mdb_cursor_close(c);
        return ids;
    }

    // Visits the records of the given ids.
    template<typename F> void fetch(MDB_txn *txn, const std::vector<std::uint64_t> &ids, F &&f)
    {
        // One cursor serves all the ids. shopIds gives them in ascending order, so the lookups
        // move forward through the record table.
        MDB_cursor *c;
        ok(mdb_cursor_open(txn, byId, &c));
        for (std::uint64_t id : ids) {
            std::uint8_t key[8];
            idKey(key, id);
            MDB_val k { 8, key }, v;
            // An id without a record is passed over. The value handed to `f` points into the map
            // and must not be kept beyond the transaction.
            if (mdb_cursor_get(c, &k, &v, MDB_SET_KEY) == MDB_SUCCESS)
                f(v);
        }
        mdb_cursor_close(c);
    }

    // Runs `f` on one consistent view of the data. Aborting is the plain way to end a transaction
    // that wrote nothing. Pointers taken from LMDB inside `f` end with it, so results have to be
    // decoded or counted before it returns.
    template<typename F> void read(F &&f)
    {
        MDB_txn *txn;
        ok(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn));
        f(txn);
        mdb_txn_abort(txn);
    }

    // Visits every record in ascending id order, since the keys are written by idKey. An empty
    // table makes the first cursor call fail, and `f` is never called.
    template<typename F> void scan(MDB_txn *txn, F &&f)
    {
        MDB_cursor *c;
        ok(mdb_cursor_open(txn, byId, &c));
        MDB_val k, v;
        int rc = mdb_cursor_get(c, &k, &v, MDB_FIRST);
        while (rc == MDB_SUCCESS) {
            f(k, v);
            rc = mdb_cursor_get(c, &k, &v, MDB_NEXT);
        }
        mdb_cursor_close(c);
    }
};

// --- SQLite -----------------------------------------------------------------------

struct Sql
{
    // The connection and its statements live as long as the struct. Each statement is prepared
    // once and reused, so the timed loops do not pay for parsing SQL.
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr, *byId = nullptr, *byRef = nullptr, *count = nullptr, *page = nullptr;

    explicit Sql(const QString &file, bool durable)
    {
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        exec("PRAGMA journal_mode=WAL");
        // In WAL mode, FULL syncs the log at each commit, while NORMAL leaves that to checkpoints.
        // The durable row needs the first; the bulk rows use the second.
        exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS orders(id INTEGER PRIMARY KEY, reference TEXT NOT NULL UNIQUE, "
             "shopId "
             "INTEGER, status INTEGER, createdAt INTEGER, total REAL, customerName TEXT, phone TEXT, address "
             "TEXT, "
             "description TEXT, indexes TEXT)");
        exec("CREATE INDEX IF NOT EXISTS orders_shop ON orders(shopId)"); // as our model indexes it
        // Prepared after the table and index exist, since SQLite compiles a statement against the
        // current schema. The id is not in the list, so SQLite assigns it: a fresh table gets 1,
        // 2, 3 and so on, the same ids the raw loops pass as i + 1.
        prepare(&insert,
            "INSERT OR REPLACE INTO orders(reference, shopId, status, createdAt, total, customerName, "
            "phone, address, description, indexes) VALUES(?,?,?,?,?,?,?,?,?,?)");
        prepare(&byId, "SELECT * FROM orders WHERE id=?");
        prepare(&byRef, "SELECT * FROM orders WHERE reference=?");
        prepare(&count, "SELECT count(*) FROM orders WHERE shopId=? AND status IN (1, 2)");
        // Skips 40 rows and takes 20, the same third page that the other two sides read.
        prepare(&page, "SELECT * FROM orders WHERE shopId=? ORDER BY createdAt DESC LIMIT 20 OFFSET 40");
    }
    // The statements are finalized first, because sqlite3_close refuses to close a connection that
    // still has some.
    ~Sql()
    {
        for (auto *s : { insert, byId, byRef, count, page })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void exec(const char *sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    void prepare(sqlite3_stmt **s, const char *sql) { sqlite3_prepare_v2(db, sql, -1, s, nullptr); }

    // Outside a BEGIN, each call is a transaction of its own, which the durable row relies on. The
    // bulk loaders wrap their calls in one.
    void put(const Order &o)
    {
        const QByteArray t[] = { o.reference.toUtf8(), o.customerName.toUtf8(), o.phone.toUtf8(),
            o.address.toUtf8(), o.description.toUtf8(), o.indexes.toUtf8() };
        // SQLITE_STATIC tells SQLite not to copy the text, so the arrays in `t` must live until
        // the step below is done. The old pointers left bound after it are replaced by the next
        // put before it steps.
        sqlite3_bind_text(insert, 1, t[0].constData(), static_cast<int>(t[0].size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, o.shopId);
        sqlite3_bind_int64(insert, 3, o.status);
        sqlite3_bind_int64(insert, 4, o.createdAt.toMSecsSinceEpoch());
        sqlite3_bind_double(insert, 5, o.total);
        // The reference took parameter 1 and the numbers 2 to 5; the remaining texts take 6 to 10,
        // from the customer name at i = 1 to `indexes` at i = 5.
        for (int i = 1; i < 6; ++i)
            sqlite3_bind_text(insert, 5 + i, t[i].constData(), static_cast<int>(t[i].size()), SQLITE_STATIC);
        sqlite3_step(insert);
        // A statement has to be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }

    // Depends on SELECT * giving the columns in the order of CREATE TABLE. Call it just after a
    // step that returned SQLITE_ROW, since the column values last until the next step or reset.
    static Order row(sqlite3_stmt *s)
    {
        auto text = [&](int c) {
            return QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
        };
        Order o;
        o.id = sqlite3_column_int64(s, 0);
        o.reference = text(1);
        o.shopId = sqlite3_column_int64(s, 2);
        o.status = sqlite3_column_int64(s, 3);
        o.createdAt = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(s, 4), Qt::LocalTime);
        o.total = sqlite3_column_double(s, 5);
        o.customerName = text(6);
        o.phone = text(7);
        o.address = text(8);
        o.description = text(9);
        o.indexes = text(10);
        return o;
    }
};

// --- the shared data set ------------------------------------------------------------

struct DataSet
{
    // As the first member it is destroyed last, after the three stores have closed their files in
    // it.
    QTemporaryDir dir;
    // Filled before the constructor's body runs, so all three stores are loaded from this one
    // vector.
    std::vector<Order> orders = makeOrders(recordCount);
    std::shared_ptr<objectstore::Store> ours;
    std::unique_ptr<Raw> raw;
    std::unique_ptr<Sql> sql;

    DataSet()
    {
        ours = openOurs(dir.filePath(QStringLiteral("ours")), objectstore::StoreOptions::Durability::NoSync);
        // Gives putMany its own copy, so that `orders` reaches the other two sides unchanged.
        std::vector<Order> copy = orders;
        ours->box<Order>().putMany(copy);
        raw = std::make_unique<Raw>(dir.filePath(QStringLiteral("raw")), MDB_NOSYNC);
        MDB_txn *txn;
        ok(mdb_txn_begin(raw->env, nullptr, 0, &txn));
        // Ids start at 1, which randomIds and the key lookups count on when they turn ids into
        // records.
        for (int i = 0; i < recordCount; ++i)
            raw->put(txn, orders[i], i + 1);
        ok(mdb_txn_commit(txn));
        sql = std::make_unique<Sql>(dir.filePath(QStringLiteral("orders.sqlite")), false);
        sql->exec("BEGIN");
        for (const Order &o : orders)
            sql->put(o);
        sql->exec("COMMIT");
    }
};

// Built on the first call, which main makes before the benchmarks run. The benchmarks that use it
// only read, so their order does not matter.
DataSet &data()
{
    static DataSet d;
    return d;
}

// The fixed seed gives every caller the same ids, so the sides look up the same records in the
// same order. The range is 1 to recordCount, and an id may come up more than once.
std::vector<std::int64_t> randomIds(int n)
{
    std::mt19937 random(7);
    std::vector<std::int64_t> ids(n);
    for (auto &id : ids)
        id = 1 + static_cast<std::int64_t>(random() % recordCount);
    return ids;
}

// LMDB takes the pages a write changes from the heap, so a write runs faster
// on memory that an earlier one touched and freed than on memory fresh from
// the system, several times so on a virtual machine. Each timed write starts
// with the free memory handed back, so that no row inherits another's warm
// heap and the rows compare alike whatever order they run in.
void startWithColdHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// --- bulk put: 100,000 records in one transaction --------------------------------------

void bulkPutOurs(benchmark::State &state, bool shopIndexed)
{
    // Made once, outside the timed loop; each iteration then loads the same records into a new,
    // empty store.
    const auto orders = makeOrders(recordCount);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = openOurs(dir.path(), objectstore::StoreOptions::Durability::NoSync, shopIndexed);
        // A fresh copy for each iteration, since putMany receives a vector it may change. It is
        // taken while the clock stands still.
        std::vector<Order> copy = orders;
        startWithColdHeap();
        state.ResumeTiming();
        store->box<Order>().putMany(copy);
    }
}

void BulkPut_ours(benchmark::State &state)
{
    bulkPutOurs(state, true);
}

// The same without the shop id's index: the difference is what its entries cost.
void BulkPutUnindexed_ours(benchmark::State &state)
{
    bulkPutOurs(state, false);
}

void BulkPut_raw(benchmark::State &state)
{
    const auto orders = makeOrders(recordCount);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Raw raw(dir.path(), MDB_NOSYNC);
        startWithColdHeap();
        state.ResumeTiming();
        // Transaction, puts and commit are all timed, as the other sides' bulk writes include
        // their commit.
        MDB_txn *txn;
        ok(mdb_txn_begin(raw.env, nullptr, 0, &txn));
        for (int i = 0; i < recordCount; ++i)
            raw.put(txn, orders[i], i + 1);
        ok(mdb_txn_commit(txn));
    }
}

void BulkPut_sqlite(benchmark::State &state)
{
    const auto orders = makeOrders(recordCount);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Sql sql(dir.filePath(QStringLiteral("o.sqlite")), false);
        startWithColdHeap();
        state.ResumeTiming();
        // Without this, each put would commit on its own and the row would measure commits instead
        // of inserts.
        sql.exec("BEGIN");
        for (const Order &o : orders)
            sql.put(o);
        sql.exec("COMMIT");
    }
}

// --- get by id ---------------------------------------------------------------------------

void GetById_ours(benchmark::State &state)
{
    auto &box = data().ours->box<Order>();
    // 4096 is a power of two, so `& 4095` wraps the counter cheaply: after index 4095 comes 0
    // again.
    const auto ids = randomIds(4096);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(box.get(ids[i++ & 4095]));
}

void GetById_raw(benchmark::State &state)
{
    Raw &raw = *data().raw;
    const auto ids = randomIds(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        // Opens and ends a read transaction for each lookup instead of sharing one over the loop,
        // so the row holds the full price of a single get.
        raw.read([&](MDB_txn *txn) {
            std::uint8_t key[8];
            Raw::idKey(key, static_cast<std::uint64_t>(ids[i++ & 4095]));
            MDB_val k { 8, key }, v;
            if (mdb_get(txn, raw.byId, &k, &v) == MDB_SUCCESS)
                benchmark::DoNotOptimize(Raw::decode(v.mv_data));
        });
    }
}

void GetById_sqlite(benchmark::State &state)
{
    Sql &sql = *data().sql;
    const auto ids = randomIds(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(sql.byId, 1, ids[i++ & 4095]);
        if (sqlite3_step(sql.byId) == SQLITE_ROW)
            benchmark::DoNotOptimize(Sql::row(sql.byId));
        // Ends the read, and must come before the next bind, which SQLite rejects on a statement
        // still in progress.
        sqlite3_reset(sql.byId);
    }
}

// --- two sides timed in turns ------------------------------------------------------------------------
//
// A row whose two sides are timed one after the other, each for half a second, meets a different
// load of the shared machine on each: one binary gave the scan's row 0.37 to 1.55 within minutes
// (the medians of repetitions run in turns 0.94 to 1.01), and the key lookup's 1.03 to 1.37 in
// three runs of one binary. The rows with a goal of their own (the key lookup, the scan, and the
// shop's count and page against the hand-written index, whose goals are at scale) time both
// sides in turns: one go of each per iteration, each on its own clock, the first of the pair
// changing every iteration; the row is the ratio of their sums.
struct InTurns
{
    // The sums are never cleared. The library may call a benchmark function several times, to find
    // its iteration count or for repetitions, and the turns of all those calls add up here.
    double first = 0, second = 0; // nanoseconds of the thread's time over every iteration
    std::uint64_t goes = 0; // of each side
    // Both sides have had the same number of goes, so the sums divide without it. Gives 0 when the
    // row did not run.
    double ratio() const { return second > 0 ? first / second : 0.0; }
};

template<typename A, typename B>
void timeInTurns(benchmark::State &state, InTurns &sums, A &&first, B &&second)
{
    // The thread's own time: a go that the system set aside for another process's turn (the
    // benchmark cores are shared) is not charged for the wait.
    const auto now = [] {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
    };
    // Returns the nanoseconds one go took. Both callables pass through this one path, so the cost
    // of reading the clock falls on each side alike.
    const auto timed = [&](auto &f) {
        const double start = now();
        f();
        return now() - start;
    };
    bool firstFirst = true;
    for (auto _ : state) {
        // Iterations run first-second, second-first, first-second and so on, so neither side gains
        // each time from caches the other has just warmed. The time the library itself reports for
        // such a row covers both sides together; the ratio comes from the sums.
        if (firstFirst) {
            sums.first += timed(first);
            sums.second += timed(second);
        } else {
            sums.second += timed(second);
            sums.first += timed(first);
        }
        ++sums.goes;
        firstFirst = !firstFirst;
    }
}

// --- lookup by unique key -------------------------------------------------------------------

[[gnu::noinline]] void KeyLookup_ours(objectstore::Box<Order> &box, const QString &reference)
{
    benchmark::DoNotOptimize(box.query(Order_::reference.equals(reference)).findFirst());
}

[[gnu::noinline]] void KeyLookup_raw(Raw &raw, const QString &reference)
{
    const QByteArray ref = reference.toUtf8();
    raw.read([&](MDB_txn *txn) {
        // Two steps in one transaction: the reference gives the id, whose eight bytes serve
        // directly as the key of the record. They point into the map and stay valid because the
        // transaction is still open.
        MDB_val k { static_cast<std::size_t>(ref.size()), const_cast<char *>(ref.constData()) }, id, v;
        if (mdb_get(txn, raw.byKey, &k, &id) == MDB_SUCCESS && mdb_get(txn, raw.byId, &id, &v) == MDB_SUCCESS)
            benchmark::DoNotOptimize(Raw::decode(v.mv_data));
    });
}

// 64 lookups a go, each side the same keys.
constexpr std::size_t lookupsAGo = 64;
// Filled by the benchmark and read by main after the run, which divides by goes and lookups to get
// the time of one lookup.
InTurns keyLookups;

void KeyLookup_inTurns(benchmark::State &state)
{
    auto &box = data().ours->box<Order>();
    Raw &raw = *data().raw;
    const auto ids = randomIds(4096);
    // Each side has its own position, so both walk the same list of keys from the start, whichever
    // goes first in an iteration.
    std::size_t ours = 0, theirs = 0;
    // Ids start at 1 and references at 0, so id 1 asks for ORD-0000000. The text is built inside
    // the timed go, equally for both sides.
    const auto reference = [&](std::size_t &i) { return referenceOf(static_cast<int>(ids[i++ & 4095] - 1)); };
    timeInTurns(
        state, keyLookups,
        [&] {
            for (std::size_t n = 0; n < lookupsAGo; ++n)
                KeyLookup_ours(box, reference(ours));
        },
        [&] {
            for (std::size_t n = 0; n < lookupsAGo; ++n)
                KeyLookup_raw(raw, reference(theirs));
        });
}

void KeyLookup_sqlite(benchmark::State &state)
{
    Sql &sql = *data().sql;
    const auto ids = randomIds(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        // Kept in a named variable because the statement refers to its bytes without copying them
        // until the step is done.
        const QByteArray ref = referenceOf(static_cast<int>(ids[i++ & 4095] - 1)).toUtf8();
        sqlite3_bind_text(sql.byRef, 1, ref.constData(), static_cast<int>(ref.size()), SQLITE_STATIC);
        if (sqlite3_step(sql.byRef) == SQLITE_ROW)
            benchmark::DoNotOptimize(Sql::row(sql.byRef));
        sqlite3_reset(sql.byRef);
    }
}

// --- filtered count: shopId = 7 and status in (1, 2) --------------------------------------------

std::uint64_t filteredCountOurs()
{
    return data()
        .ours->box<Order>()
        .query(Order_::shopId.equals(7) && Order_::status.oneOf({ 1, 2 }))
        .count();
}

// The shop's orders of status 1 or 2 among the records `walk` hands over.
template<typename Walk> std::uint64_t filteredCountRaw(Walk &&walk)
{
    std::uint64_t n = 0;
    // The transaction is opened here and passed to `walk`, which chooses the records to visit: a
    // full scan or those the shop index names. The test is the same for both, so the two raw rows
    // differ just in how they reach the records.
    data().raw->read([&](MDB_txn *txn) {
        walk(txn, [&](const MDB_val &v) {
            const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(v.mv_data);
            const auto status = t->GetField<std::int64_t>(vt(3), 0);
            // The condition counts as 1 or 0. Two fields are read in place, and no order is
            // decoded.
            n += t->GetField<std::int64_t>(vt(2), 0) == 7 && (status == 1 || status == 2);
        });
    });
    return n;
}

std::uint64_t filteredCountRawIndexed()
{
    Raw &raw = *data().raw;
    // The ids are gathered into a vector first, then each record is fetched and tested.
    return filteredCountRaw(
        [&](MDB_txn *txn, auto &&visit) { raw.fetch(txn, raw.shopIds(txn, raw.byShop, 7), visit); });
}

void FilteredCount_ours(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(filteredCountOurs());
}

void FilteredCount_raw(benchmark::State &state)
{
    Raw &raw = *data().raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(filteredCountRaw([&](MDB_txn *txn, auto &&visit) {
            raw.scan(txn, [&](const MDB_val &, const MDB_val &v) { visit(v); });
        }));
}

InTurns filteredCounts;

void FilteredCount_inTurns(benchmark::State &state)
{
    timeInTurns(
        state, filteredCounts, [] { benchmark::DoNotOptimize(filteredCountOurs()); },
        [] { benchmark::DoNotOptimize(filteredCountRawIndexed()); });
}

void FilteredCount_sqlite(benchmark::State &state)
{
    Sql &sql = *data().sql;
    for (auto _ : state) {
        sqlite3_bind_int64(sql.count, 1, 7);
        // The return code is not needed to tell whether there is a row: a count without grouping
        // gives one row, with 0 when nothing matches.
        sqlite3_step(sql.count);
        benchmark::DoNotOptimize(sqlite3_column_int64(sql.count, 0));
        sqlite3_reset(sql.count);
    }
}

// --- paged sorted query: shop 7, newest first, third page of 20 ----------------------------------

std::vector<Order> pagedSortedOurs()
{
    // `true` asks for descending dates; skipping 40 and taking 20 gives the third page.
    return data()
        .ours->box<Order>()
        .query(Order_::shopId.equals(7))
        .order(Order_::createdAt, true)
        .offset(40)
        .limit(20)
        .find();
}

void PagedSorted_ours(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pagedSortedOurs());
}

// A raw query's matches with their date, for a page newest first.
struct DatedHit
{
    // Holds what sorting needs, plus a pointer to the record so that just the chosen ones are
    // decoded. The pointer leads into the LMDB map and is valid while the read transaction is
    // open.
    std::int64_t created;
    std::uint64_t id;
    const void *data;
};

// Hits [from, from + count) newest first, equal dates by ascending id.
template<typename Decode>
auto newestPage(std::vector<DatedHit> &hits, std::size_t from, std::size_t count, Decode decode)
{
    std::vector<decltype(decode(nullptr))> page;
    // The id breaks ties, so the order is fully determined even when two orders share a date.
    auto later = [](const DatedHit &a, const DatedHit &b) {
        return a.created != b.created ? a.created > b.created : a.id < b.id;
    };
    // With from = 40 and count = 20, 5,000 hits give end = 60 and a full page, 50 hits give a page
    // of 10, and 30 hits give an empty page because the loop starts beyond the end.
    const std::size_t end = std::min<std::size_t>(hits.size(), from + count);
    // Only the first `end` hits are put in order. Sorting all of them would cost more for rows the
    // page never shows.
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(end), hits.end(), later);
    for (std::size_t i = from; i < end; ++i)
        page.push_back(decode(hits[i].data));
    return page;
}

std::vector<Order> pagedSortedRaw(bool indexed)
{
    Raw &raw = *data().raw;
    std::vector<Order> page;
    raw.read([&](MDB_txn *txn) {
        std::vector<DatedHit> hits;
        const auto visit = [&](const MDB_val &v) {
            const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(v.mv_data);
            if (t->GetField<std::int64_t>(vt(2), 0) == 7)
                hits.push_back({ t->GetField<std::int64_t>(vt(4), 0),
                    static_cast<std::uint64_t>(t->GetField<std::int64_t>(vt(0), 0)), v.mv_data });
        };
        // Both ways feed the same visitor. Its shop test decides in a scan and is always true for
        // ids from the index.
        if (indexed)
            raw.fetch(txn, raw.shopIds(txn, raw.byShop, 7), visit);
        else
            raw.scan(txn, [&](const MDB_val &, const MDB_val &v) { visit(v); });
        // Called inside the transaction, because decoding follows the pointers kept in `hits`.
        page = newestPage(hits, 40, 20, &Raw::decode);
    });
    return page;
}

void PagedSorted_raw(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pagedSortedRaw(false));
}

InTurns pagedSorts;

void PagedSorted_inTurns(benchmark::State &state)
{
    timeInTurns(
        state, pagedSorts, [] { benchmark::DoNotOptimize(pagedSortedOurs()); },
        [] { benchmark::DoNotOptimize(pagedSortedRaw(true)); });
}

void PagedSorted_sqlite(benchmark::State &state)
{
    Sql &sql = *data().sql;
    for (auto _ : state) {
        std::vector<Order> page;
        sqlite3_bind_int64(sql.page, 1, 7);
        while (sqlite3_step(sql.page) == SQLITE_ROW)
            page.push_back(Sql::row(sql.page));
        sqlite3_reset(sql.page);
        benchmark::DoNotOptimize(page);
    }
}

// --- a full scan against reading the same file hot, in turns --------------------------------------

// status has no index: every record is read.
[[gnu::noinline]] std::uint64_t Scan_ours()
{
    // Statuses run from 0 to 5, so the condition holds for every record, and the count cannot be
    // had without testing each one.
    return data().ours->box<Order>().query(Order_::status.greaterThan(-1)).count();
}

[[gnu::noinline]] std::size_t Scan_hotfile(std::vector<char> &buffer)
{
    // The data file inside the directory that DataSet opened for our store, so both sides go over
    // the same stored bytes.
    const QString file = data().dir.filePath(QStringLiteral("ours/data.mdb"));
    std::FILE *f = std::fopen(QFile::encodeName(file).constData(), "rb");
    std::size_t total = 0, n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
        total += n;
    std::fclose(f);
    return total;
}

InTurns scans;
// Set anew by each read of the file; main prints it in megabytes beside the ratio.
std::size_t scannedFileBytes = 0;

void Scan_inTurns(benchmark::State &state)
{
    // A buffer of 1 MiB, allocated once so that the file's side is not charged for memory in each
    // go.
    std::vector<char> buffer(1 << 20);
    timeInTurns(
        state, scans, [] { benchmark::DoNotOptimize(Scan_ours()); },
        [&] { benchmark::DoNotOptimize(scannedFileBytes = Scan_hotfile(buffer)); });
}

// --- one durable put per commit --------------------------------------------------------------------

void DurablePut_ours(benchmark::State &state)
{
    QTemporaryDir dir;
    auto store = openOurs(dir.path(), objectstore::StoreOptions::Durability::OneSync);
    auto &box = store->box<Order>();
    // Starts at recordCount and holds 20,000 orders with distinct references. The row is
    // registered for 300 iterations, so no order is put twice in a run and no put replaces a
    // record.
    auto orders = makeOrders(20'000, recordCount);
    std::size_t i = 0;
    for (auto _ : state)
        box.put(orders[i++ % orders.size()]);
}

void DurablePut_sqlite(benchmark::State &state)
{
    QTemporaryDir dir;
    // `true` selects synchronous=FULL. No transaction is opened around the loop, so each put
    // commits by itself.
    Sql sql(dir.filePath(QStringLiteral("o.sqlite")), true);
    auto orders = makeOrders(20'000, recordCount);
    std::size_t i = 0;
    for (auto _ : state)
        sql.put(orders[i++ % orders.size()]);
}

// --- write and read 100,000 real orders: all 67 properties of the order kind ----------------

using objectbox::SaleOrder;

// Widens the small test orders to the real order kind. References, shops, statuses and dates are
// kept, so queries on shop 7 select the same orders as before; the remaining values are derived
// from the running number n, which starts at 1.
std::vector<SaleOrder> makeSaleOrders(int count)
{
    std::vector<SaleOrder> out;
    out.reserve(static_cast<std::size_t>(count));
    std::int64_t n = 0;
    for (const Order &o : makeOrders(count)) {
        ++n;
        SaleOrder s;
        s.reference = o.reference;
        s.uid = 500'000 + n;
        s.status = o.status;
        s.currencyCode = QStringLiteral("XAF");
        s.deliveryType = QStringLiteral("home");
        s.transport = 1500;
        s.total = s.orderTotal = s.totalWithoutReductionPrice = o.total;
        s.reductionType = QStringLiteral("percentage");
        s.description = o.description;
        s.customerName = o.customerName;
        s.address = o.address;
        // Only odd numbers get a position and a contact phone, so half the records carry fewer
        // values.
        if (n % 2) {
            s.latitude = 4.05;
            s.longitude = 9.7;
            s.contactPhone = o.phone;
        }
        s.paymentPhone = o.phone;
        s.paymentMethod = QStringLiteral("cash");
        s.createdAt = o.createdAt;
        s.userId = s.creatorId = s.validatorId = n % 50;
        s.shopId = o.shopId;
        s.customerId = n % 5000;
        s.warehouseId = o.shopId * 10;
        // Three consecutive ids that no other order has: order 1 gets 3, 4, 5 and order 2 gets 6,
        // 7, 8.
        s.products = { n * 3, n * 3 + 1, n * 3 + 2 };
        s.payments = { n };
        s.indexes = o.indexes;
        s.deliverySpeed = QStringLiteral("express");
        out.push_back(std::move(s));
    }
    return out;
}

std::shared_ptr<objectstore::Store> openRealModel(const QString &dir)
{
    objectstore::StoreOptions options;
    options.durability = objectstore::StoreOptions::Durability::NoSync;
    options.initialMapSize = mapSize;
    return objectstore::Store::open(dir, objectbox::getObjectBoxModel(), options);
}

// The same fields with the FlatBuffers library itself, driven by the same
// field list (so both sides write every property), stored and scanned in LMDB.
template<typename T> void rawEncode(flatbuffers::FlatBufferBuilder &fb, const T &object, std::int64_t id)
{
    using namespace objectstore;
    constexpr auto &fields = EntityDescription<T>::fields;
    constexpr std::size_t count = std::decay_t<decltype(fields)>::size;
    // One entry for each field, in list order. Zero means nothing was written for it; a real
    // offset is never 0.
    std::array<flatbuffers::uoffset_t, count> offsets {};
    fb.Clear();
    std::size_t i = 0;
    // First pass: texts and lists go into the buffer before the table is opened, since FlatBuffers
    // cannot nest them. Scalars are left for the second pass.
    detail::forEachField(fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        const auto &value = object.*(F::member);
        if constexpr (F::type == PropertyType::String) {
            const QString *text = nullptr;
            if constexpr (F::nullable)
                text = value ? &*value : nullptr;
            else
                text = &value;
            // An empty optional has no text to write, so its offset stays 0 and its slot is left
            // out of the table.
            if (text) {
                const QByteArray utf8 = text->toUtf8();
                offsets[i] = fb.CreateString(utf8.constData(), static_cast<std::size_t>(utf8.size())).o;
            }
        } else if constexpr (F::type == PropertyType::LongVector) {
            // qint64 and std::int64_t can be different types of the same 64-bit size, hence the
            // cast.
            offsets[i] = fb.CreateVector(reinterpret_cast<const std::int64_t *>(value.constData()),
                               static_cast<std::size_t>(value.size()))
                             .o;
        }
        // Counts every field, scalars too, so that offsets[i] means the same field in the second
        // pass.
        ++i;
    });
    const auto start = fb.StartTable();
    i = 0;
    detail::forEachField(fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        const auto &value = object.*(F::member);
        const auto slot = vt(f.slot());
        if constexpr (F::type == PropertyType::String || F::type == PropertyType::LongVector) {
            if (offsets[i])
                fb.AddOffset(slot, flatbuffers::Offset<void>(offsets[i]));
        } else if (f.id == 1) {
            // Property 1 is the id. It comes from the parameter, as the object passed in need not
            // have one yet.
            fb.AddElement<std::int64_t>(slot, id, 0);
        } else {
            // Picks the stored width by type: a bool takes one byte, a double eight, and a date
            // its milliseconds as a 64-bit number. rawDecode must read each with the same width.
            auto add = [&](const auto &v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>)
                    fb.AddElement<std::uint8_t>(slot, v ? 1 : 0, 0);
                else if constexpr (std::is_same_v<V, double>)
                    fb.AddElement<double>(slot, v, 0);
                else if constexpr (std::is_same_v<V, QDateTime>)
                    fb.AddElement<std::int64_t>(slot, v.toMSecsSinceEpoch(), 0);
                else
                    fb.AddElement<std::int64_t>(slot, v, 0);
            };
            if constexpr (F::nullable) {
                // Nothing is added for an empty optional, so it stays distinct from a stored 0
                // when read back.
                if (value)
                    add(*value);
            } else {
                add(value);
            }
        }
        ++i;
    });
    fb.Finish(flatbuffers::Offset<void>(fb.EndTable(start)));
}

// The inverse of rawEncode, driven by the same field list. Texts and lists are copied, so the
// object may outlive the transaction.
template<typename T> T rawDecode(const void *data)
{
    using namespace objectstore;
    const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(data);
    T object {};
    detail::forEachField(EntityDescription<T>::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        using I = typename detail::IsOptional<typename F::Value>::Inner;
        const auto slot = vt(f.slot());
        auto &target = object.*(F::member);
        // An absent slot becomes an empty optional, or a default value when the field cannot be
        // empty. It is also checked because the branches below follow the text and list pointers
        // without testing them.
        if (!t->CheckField(slot)) {
            if constexpr (F::nullable)
                target = std::nullopt;
            else
                target = I {};
            return;
        }
        if constexpr (std::is_same_v<I, QString>) {
            const auto *s = t->GetPointer<const flatbuffers::String *>(slot);
            target = QString::fromUtf8(s->c_str(), static_cast<qsizetype>(s->size()));
        } else if constexpr (std::is_same_v<I, QList<qint64>>) {
            const auto *v = t->GetPointer<const flatbuffers::Vector<std::int64_t> *>(slot);
            target = QList<qint64>(v->begin(), v->end());
        } else if constexpr (std::is_same_v<I, bool>) {
            target = t->GetField<std::uint8_t>(slot, 0) != 0;
        } else if constexpr (std::is_same_v<I, double>) {
            target = t->GetField<double>(slot, 0);
        } else if constexpr (std::is_same_v<I, QDateTime>) {
            target = QDateTime::fromMSecsSinceEpoch(t->GetField<std::int64_t>(slot, 0), Qt::LocalTime);
        } else {
            target = t->GetField<std::int64_t>(slot, 0);
        }
    });
    return object;
}

void SaleOrderWriteRead_ours(benchmark::State &state)
{
    const auto orders = makeSaleOrders(recordCount);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = openRealModel(dir.path());
        std::vector<SaleOrder> copy = orders;
        startWithColdHeap();
        state.ResumeTiming();
        auto &box = store->box<SaleOrder>();
        box.putMany(copy);
        // Reads all records back in the timed part, so the row covers writing and reading
        // together.
        const std::vector<SaleOrder> back = box.getAll();
        benchmark::DoNotOptimize(back.data());
        if (back.size() != orders.size())
            state.SkipWithError("orders lost");
    }
}

void SaleOrderWriteRead_raw(benchmark::State &state)
{
    const auto orders = makeSaleOrders(recordCount);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        Raw raw(dir.path(), MDB_NOSYNC);
        startWithColdHeap();
        state.ResumeTiming();
        MDB_txn *txn;
        ok(mdb_txn_begin(raw.env, nullptr, 0, &txn));
        for (int i = 0; i < recordCount; ++i) {
            const std::int64_t id = i + 1;
            // Uses the environment's own builder; the record is stored below before the next turn
            // of the loop overwrites it.
            rawEncode(raw.fb, orders[static_cast<std::size_t>(i)], id);
            std::uint8_t key[8];
            Raw::idKey(key, static_cast<std::uint64_t>(id));
            const QByteArray ref = orders[static_cast<std::size_t>(i)].reference.toUtf8();
            MDB_val rk { static_cast<std::size_t>(ref.size()), const_cast<char *>(ref.constData()) },
                rv { 8, key };
            // The path for a taken reference, as in Raw::put. makeSaleOrders gives each order its
            // own reference and the store starts empty, so it is not entered here; what the row
            // pays for is the unique check itself.
            if (mdb_put(txn, raw.byKey, &rk, &rv, MDB_NOOVERWRITE) == MDB_KEYEXIST) {
                MDB_val old { 8, rv.mv_data };
                mdb_del(txn, raw.byId, &old, nullptr);
                MDB_val again { 8, key };
                ok(mdb_put(txn, raw.byKey, &rk, &again, 0));
            }
            MDB_val k { 8, key }, v { raw.fb.GetSize(), raw.fb.GetBufferPointer() };
            ok(mdb_put(txn, raw.byId, &k, &v, 0));
        }
        ok(mdb_txn_commit(txn));
        // Read after the commit, in a separate read transaction, as the other side reads after its
        // putMany.
        std::vector<SaleOrder> back;
        raw.read([&](MDB_txn *r) {
            raw.scan(r,
                [&](const MDB_val &, const MDB_val &v) { back.push_back(rawDecode<SaleOrder>(v.mv_data)); });
        });
        benchmark::DoNotOptimize(back.data());
        if (back.size() != orders.size())
            state.SkipWithError("orders lost");
    }
}

// --- the order list's default query on the real order kind ----------------------------------
// Shop 7, a date range, a status filter, newest first, the first page of 20,
// and the count of the same condition, over 100,000 orders.

// The orders' dates lie within 2^32 ms of the base: the range takes about half.
constexpr qint64 listFrom = 1'700'000'000'000 + 1'000'000'000, listTo = 1'700'000'000'000 + 3'000'000'000;

struct OrderList
{
    // Declared before the stores, so their files are closed before the directory goes.
    QTemporaryDir dir;
    std::shared_ptr<objectstore::Store> ours;
    std::unique_ptr<Raw> raw;

    OrderList()
    {
        std::vector<SaleOrder> orders = makeSaleOrders(recordCount);
        ours = openRealModel(dir.filePath(QStringLiteral("ours")));
        std::vector<SaleOrder> copy = orders;
        ours->box<SaleOrder>().putMany(copy);
        raw = std::make_unique<Raw>(dir.filePath(QStringLiteral("raw")), MDB_NOSYNC);
        MDB_txn *txn;
        ok(mdb_txn_begin(raw->env, nullptr, 0, &txn));
        // Writes records and shop entries but no reference keys: the list queries never look up by
        // reference, and the references are distinct, so nothing would be replaced.
        for (int i = 0; i < recordCount; ++i) {
            const std::int64_t id = i + 1;
            const SaleOrder &o = orders[static_cast<std::size_t>(i)];
            rawEncode(raw->fb, o, id);
            std::uint8_t key[8];
            Raw::idKey(key, static_cast<std::uint64_t>(id));
            MDB_val k { 8, key }, v { raw->fb.GetSize(), raw->fb.GetBufferPointer() };
            ok(mdb_put(txn, raw->byId, &k, &v, 0));
            raw->indexShop(txn, o.shopId, key, true);
        }
        ok(mdb_txn_commit(txn));
    }
};

// Built on first use; main calls it early so that no timed loop pays for it.
OrderList &orderList()
{
    static OrderList list;
    return list;
}

objectstore::Condition orderListCondition()
{
    using objectbox::SaleOrder_;
    // Must select the same as the test in orderListRaw, which writes these three values as the
    // range 1 to 3. About 100,000 / 20 * 0.47 * 3 / 6 = 1,160 orders pass all three conditions.
    const std::int64_t statuses[] = { 1, 2, 3 };
    return SaleOrder_::shopId.equals(7) && SaleOrder_::createdAt.between(listFrom, listTo)
        && SaleOrder_::status.oneOf(statuses);
}

// The raw twin: the shop index names the candidates, each is read and tested.
template<typename F> void orderListRaw(Raw &raw, MDB_txn *txn, F &&hit)
{
    using objectbox::SaleOrder_;
    // The slots come from the model's own property handles, since the real order kind numbers its
    // properties differently from the small Order.
    const auto statusSlot = vt(SaleOrder_::status.ref().slot());
    const auto createdSlot = vt(SaleOrder_::createdAt.ref().slot());
    raw.fetch(txn, raw.shopIds(txn, raw.byShop, 7), [&](const MDB_val &v) {
        const auto *t = flatbuffers::GetRoot<flatbuffers::Table>(v.mv_data);
        // An order without a date cannot lie in the range, so it is passed over.
        if (!t->CheckField(createdSlot))
            return;
        const auto created = t->GetField<std::int64_t>(createdSlot, 0);
        const auto status = t->GetField<std::int64_t>(statusSlot, 0);
        // Both ends of the range are included. The hit gets date, id and a pointer to the record,
        // so a page can sort first and decode later, while a count ignores all three.
        if (created >= listFrom && created <= listTo && status >= 1 && status <= 3)
            hit(created, static_cast<std::uint64_t>(t->GetField<std::int64_t>(vt(0), 0)), v.mv_data);
    });
}

void OrderListPage_ours(benchmark::State &state)
{
    // The box is fetched once. Condition, sort and query are built anew in each iteration and are
    // part of the time.
    auto &box = orderList().ours->box<SaleOrder>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            box.query(orderListCondition()).order(objectbox::SaleOrder_::createdAt, true).limit(20).find());
}

void OrderListPage_rawIndexed(benchmark::State &state)
{
    Raw &raw = *orderList().raw;
    for (auto _ : state) {
        std::vector<SaleOrder> page;
        raw.read([&](MDB_txn *txn) {
            std::vector<DatedHit> hits;
            orderListRaw(raw, txn, [&](std::int64_t created, std::uint64_t id, const void *data) {
                hits.push_back({ created, id, data });
            });
            // The first page starts at 0. Of the thousand or so hits, just 20 are decoded with all
            // their properties, inside the transaction their pointers need.
            page = newestPage(hits, 0, 20, &rawDecode<SaleOrder>);
        });
        benchmark::DoNotOptimize(page);
    }
}

void OrderListCount_ours(benchmark::State &state)
{
    auto &box = orderList().ours->box<SaleOrder>();
    for (auto _ : state)
        benchmark::DoNotOptimize(box.query(orderListCondition()).count());
}

void OrderListCount_rawIndexed(benchmark::State &state)
{
    Raw &raw = *orderList().raw;
    for (auto _ : state) {
        std::uint64_t n = 0;
        raw.read([&](MDB_txn *txn) {
            orderListRaw(raw, txn, [&](std::int64_t, std::uint64_t, const void *) { ++n; });
        });
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

// The iterations are fixed at three because each fills a whole new store. The part of each name
// before the underscore is the operation, and main builds its table from those names, so a rename
// breaks the pairing and prints 0.00.
BENCHMARK(BulkPut_ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BulkPutUnindexed_ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BulkPut_raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BulkPut_sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GetById_ours);
BENCHMARK(GetById_raw);
BENCHMARK(GetById_sqlite);
// Main takes the ratios of the rows named inTurns from their InTurns sums, not from the times
// reported for them.
BENCHMARK(KeyLookup_inTurns);
BENCHMARK(KeyLookup_sqlite);
BENCHMARK(FilteredCount_ours)->Unit(benchmark::kMillisecond);
BENCHMARK(FilteredCount_raw)->Unit(benchmark::kMillisecond);
BENCHMARK(FilteredCount_inTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(FilteredCount_sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(PagedSorted_ours)->Unit(benchmark::kMillisecond);
BENCHMARK(PagedSorted_raw)->Unit(benchmark::kMillisecond);
BENCHMARK(PagedSorted_inTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(PagedSorted_sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(Scan_inTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderListPage_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderListPage_rawIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderListCount_ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(OrderListCount_rawIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaleOrderWriteRead_ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SaleOrderWriteRead_raw)->Unit(benchmark::kMillisecond)->Iterations(3);
// A fixed 300 commits, well below the 20,000 orders each row prepares.
BENCHMARK(DurablePut_ours)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(DurablePut_sqlite)->Unit(benchmark::kMicrosecond)->Iterations(300);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    data(); // build the shared data sets before anything is timed
    orderList();
    {
        // Both sides must find the same orders, or the times say nothing.
        std::uint64_t raw = 0;
        // Counts by walking the shop index by hand, to be compared with the count our store gives
        // for the same condition.
        orderList().raw->read([&](MDB_txn *txn) {
            orderListRaw(*orderList().raw, txn, [&](std::int64_t, std::uint64_t, const void *) { ++raw; });
        });
        const std::uint64_t ours = orderList().ours->box<SaleOrder>().query(orderListCondition()).count();
        const auto page = orderList().ours->box<SaleOrder>().query(orderListCondition()).limit(20).find();
        // Two zero counts would agree and still prove nothing, hence the test for 0. The page must
        // be full, or hold all matches when there are fewer than 20.
        if (ours != raw || ours == 0 || page.size() != std::min<std::size_t>(20, ours)) {
            std::fprintf(stderr, "order list: ours %llu, raw %llu\n", static_cast<unsigned long long>(ours),
                static_cast<unsigned long long>(raw));
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A reference, so the key lookup times added below reach the table through the same map.
    auto &t = reporter.nanos;
    // Both names are looked up before `[]` is used, which would otherwise insert a zero for a row
    // that did not run. Such a pair prints as 0.00.
    auto ratio = [&](const std::string &a, const std::string &b) {
        return t.contains(a) && t.contains(b) && t[b] > 0 ? t[a] / t[b] : 0.0;
    };
    // The key lookup's row in the thread's own time: both sides' from their turns, SQLite's
    // beside them.
    if (keyLookups.goes > 0) {
        // Splits the sum into single lookups: 10 goes stand for 640. This puts the time on the
        // scale of the SQLite row, which does one lookup per iteration.
        t["KeyLookup_ours"] = keyLookups.first / static_cast<double>(keyLookups.goes * lookupsAGo);
        t["KeyLookup_raw"] = keyLookups.second / static_cast<double>(keyLookups.goes * lookupsAGo);
        // SQLite's figure is switched to processor time as well, since the two sums beside it were
        // taken on the thread's own clock.
        if (reporter.cpuNanos.contains("KeyLookup_sqlite"))
            t["KeyLookup_sqlite"] = reporter.cpuNanos["KeyLookup_sqlite"];
    }
    std::printf("\n%-15s %12s %12s %12s\n", "operation", "ours/raw", "ours/sqlite", "raw/sqlite");
    for (const char *op : { "BulkPut", "GetById", "KeyLookup", "FilteredCount", "PagedSorted" }) {
        const std::string o = std::string(op) + "_ours", r = std::string(op) + "_raw",
                          s = std::string(op) + "_sqlite";
        // Each operation's three names come from one stem, such as GetById_ours, GetById_raw and
        // GetById_sqlite. For FilteredCount and PagedSorted, the raw column is the full scan; the
        // ratios against the index follow below.
        std::printf("%-15s %12.2f %12.2f %12.2f\n", op, ratio(o, r), ratio(o, s), ratio(r, s));
    }
    // The difference of the two bulk times, divided by the records, is the cost for one record. If
    // the indexed put takes 1.2 times the other, the second figure is 0.20, a share of the put
    // without the index.
    if (t.contains("BulkPut_ours") && t.contains("BulkPutUnindexed_ours"))
        std::printf("%-15s the shop id's value index costs %.0f ns a record (%.2f of the put)\n", "BulkPut",
            (t["BulkPut_ours"] - t["BulkPutUnindexed_ours"]) / recordCount,
            ratio("BulkPut_ours", "BulkPutUnindexed_ours") - 1);
    std::printf("%-15s %12s %12.2f\n", "FilteredCount", "ours/rawIndexed", filteredCounts.ratio());
    std::printf("%-15s %12s %12.2f\n", "PagedSorted", "ours/rawIndexed", pagedSorts.ratio());
    std::printf("order list on the order kind, ours/raw with the same index: page %.2f, count %.2f\n",
        ratio("OrderListPage_ours", "OrderListPage_rawIndexed"),
        ratio("OrderListCount_ours", "OrderListCount_rawIndexed"));
    std::printf("write and read 100,000 orders (all order properties), ours/raw: %.2f\n",
        ratio("SaleOrderWriteRead_ours", "SaleOrderWriteRead_raw"));
    // The raw column is a dash because the durable put is measured just for our store and SQLite.
    std::printf("%-15s %12s %12.2f\n", "DurablePut", "-", ratio("DurablePut_ours", "DurablePut_sqlite"));
    std::printf("%-15s scan / hot sequential read of the same file: %.2f (in turns, a file of %.1f MB)\n",
        "Scan", scans.ratio(), static_cast<double>(scannedFileBytes) / 1e6);
    std::printf("(times relative: below 1 means the first is faster)\n");
    benchmark::Shutdown();
    return 0;
}
