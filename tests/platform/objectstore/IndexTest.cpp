#include "TestKinds.h"

#include "platform/objectstore/KeyCodec.h"

#include "support/TempDir.h"
#include "support/TestChild.h"

#include <QFile>
#include <QProcess>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>
#include <lmdb.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <random>

using namespace objectstore;
using testkinds::item;

namespace {

using Ids = std::vector<std::int64_t>;

template<typename T> Ids idsOf(const std::vector<T> &objects)
{
    Ids out;
    for (const T &o : objects) {
        if constexpr (std::is_same_v<T, Item>)
            out.push_back(*o.id);
        else
            out.push_back(o.id);
    }
    return out;
}

// Ids of the stored items that pass `keep`, in store order: the scan a query
// must agree with.
template<typename T, typename F> Ids expected(Box<T> &box, F &&keep)
{
    Ids out;
    for (const T &o : box.getAll())
        if (keep(o)) {
            if constexpr (std::is_same_v<T, Item>)
                out.push_back(*o.id);
            else
                out.push_back(o.id);
        }
    return out;
}

// The same condition made unusable for the indexes (an any(...) with a part
// on a property without an index, matching nothing): the store scans it.
Condition scanned(const Condition &c)
{
    return c || Item_::count.equals(-987654321);
}

// Turns a store back into what the previous version wrote: no value index
// database contents, no list of built indexes, format 1 (or `format`).
void makeOldStore(const QString &dir, std::uint32_t format = 1)
{
    MDB_env *env = nullptr;
    ASSERT_EQ(mdb_env_create(&env), MDB_SUCCESS);
    mdb_env_set_maxdbs(env, 8);
    ASSERT_EQ(mdb_env_open(env, QFile::encodeName(dir).constData(), MDB_NOTLS, 0600), MDB_SUCCESS);
    MDB_txn *txn = nullptr;
    ASSERT_EQ(mdb_txn_begin(env, nullptr, 0, &txn), MDB_SUCCESS);
    MDB_dbi index = 0, meta = 0;
    ASSERT_EQ(mdb_dbi_open(txn, "index", MDB_DUPSORT | MDB_DUPFIXED, &index), MDB_SUCCESS);
    ASSERT_EQ(mdb_drop(txn, index, 1), MDB_SUCCESS);
    ASSERT_EQ(mdb_dbi_open(txn, "meta", 0, &meta), MDB_SUCCESS);
    char indexesKey[] = "indexes", formatKey[] = "format";
    MDB_val k { 7, indexesKey };
    ASSERT_EQ(mdb_del(txn, meta, &k, nullptr), MDB_SUCCESS);
    MDB_val fk { 6, formatKey }, fv { 4, &format };
    ASSERT_EQ(mdb_put(txn, meta, &fk, &fv, 0), MDB_SUCCESS);
    ASSERT_EQ(mdb_txn_commit(txn), MDB_SUCCESS);
    mdb_env_close(env);
}

// The test model with Item.group's index taken away, or given back under a
// new index id (a retired one is never given again).
ModelDefinition definitionWithGroupIndex(bool indexed)
{
    ModelDefinition d = testkinds::definition();
    auto entities = *d.model.entities;
    for (auto &p : entities.front().properties)
        if (p.name == "group") {
            p.flags = indexed ? PropertyFlags::Indexed : 0;
            p.indexId = indexed ? IdUid { 5, 900005 } : IdUid {};
        }
    d.model.entities = std::make_shared<const std::vector<ModelEntity>>(std::move(entities));
    if (indexed)
        d.model.lastIndexId = IdUid { 5, 900005 };
    return d;
}

// A fresh seed for a random test, said on the console, or QUORVEL_SEED's.
unsigned testSeed(const char *test)
{
    const unsigned seed = qEnvironmentVariableIsSet("QUORVEL_SEED")
        ? static_cast<unsigned>(qEnvironmentVariableIntValue("QUORVEL_SEED"))
        : std::random_device {}();
    std::printf("%s test seed %u (QUORVEL_SEED=%u repeats it)\n", test, seed, seed);
    return seed;
}

// An order key from a table of cases.
struct OrderKey
{
    PropertyRef key;
    PropertyRef ref() const { return key; }
};

class IndexTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = testkinds::open(path());
    }
    Box<Item> &items() { return store->box<Item>(); }
    Box<Tag> &tags() { return store->box<Tag>(); }
    Ids ids(const Query<Item> &q) { return idsOf(q.find()); }

    // Every kind of indexed condition against the scan of the same rule.
    void expectIndexesAgreeWithScan()
    {
        auto &box = items();
        for (std::int64_t g = -1; g <= 8; ++g) {
            const Ids want = expected(box, [&](const Item &i) { return i.group == g; });
            EXPECT_EQ(ids(box.query(Item_::group.equals(g))), want) << "group " << g;
            EXPECT_EQ(box.query(Item_::group.equals(g)).count(), want.size()) << "group " << g;
        }
        const auto in = [](const Item &i, std::int64_t low, std::int64_t high) {
            return i.group && *i.group >= low && *i.group <= high;
        };
        EXPECT_EQ(ids(box.query(Item_::group.between(2, 5))),
            expected(box, [&](const Item &i) { return in(i, 2, 5); }));
        EXPECT_EQ(box.query(Item_::group.greaterThan(4)).count(),
            expected(box, [&](const Item &i) { return in(i, 5, INT64_MAX); }).size());
        EXPECT_EQ(ids(box.query(Item_::group.oneOf({ 1, 3, 7 }))),
            expected(box, [](const Item &i) { return i.group == 1 || i.group == 3 || i.group == 7; }));
        EXPECT_EQ(ids(box.query(Item_::group.equals(1) || Item_::group.equals(6))),
            expected(box, [](const Item &i) { return i.group == 1 || i.group == 6; }));
        for (const QString &label : labels) {
            const Ids want = expected(tags(), [&](const Tag &t) { return t.label == label; });
            EXPECT_EQ(idsOf(tags().query(Tag_::label.equals(label)).find()), want) << label.size();
            EXPECT_EQ(tags().query(Tag_::label.equals(label)).count(), want.size()) << label.size();
        }
    }

    // Two long labels share their first 400 bytes: past that the index keys
    // them by a hash.
    const QStringList labels { QStringLiteral("red"), QStringLiteral("Red"), QString(),
        QString(450, QLatin1Char('x')), QString(450, QLatin1Char('x')) + QLatin1Char('y') };
    std::shared_ptr<Store> store;
};

} // namespace

TEST_F(IndexTest, IndexesStayExactUnderRandomPutsReplacesAndRemoves)
{
    const unsigned seed = testSeed("index");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto randomGroup = [&]() -> std::optional<std::int64_t> {
        const int g = pick(10);
        return g == 9 ? std::nullopt : std::optional<std::int64_t>(g);
    };
    auto &box = items();
    for (int step = 1; step <= 600; ++step) {
        const int op = pick(10);
        const std::vector<Item> stored = box.getAll();
        if (op < 4 || stored.empty()) {
            Item i = item(nullptr, "new", step);
            // Keys from a small set: a taken key replaces its holder, whose
            // entries must go with it.
            if (pick(3) == 0)
                i.key = QStringLiteral("k%1").arg(pick(15));
            i.group = randomGroup();
            box.put(i);
        } else if (op < 7) {
            Item i = stored[static_cast<std::size_t>(pick(static_cast<int>(stored.size())))];
            i.group = randomGroup();
            box.put(i);
        } else if (op < 9) {
            box.remove(*stored[static_cast<std::size_t>(pick(static_cast<int>(stored.size())))].id);
        } else {
            std::vector<Item> batch(3, item(nullptr, "batch"));
            for (auto &i : batch)
                i.group = randomGroup();
            box.putMany(batch);
        }
        Tag t { 1 + pick(30), pick(40), labels[pick(static_cast<int>(labels.size()))] };
        if (pick(4) == 0)
            tags().remove(t.id);
        else
            tags().put(t);
        if (step % 50 == 0) {
            SCOPED_TRACE("step " + std::to_string(step));
            expectIndexesAgreeWithScan();
        }
    }
    store->close();
    store = testkinds::open(path());
    expectIndexesAgreeWithScan();
}

// Inside batches a text without an index is looked up in memory: queries on
// it give the scan's result whatever the batch wrote before them (new names,
// renames, removals, holders replaced by their keys, writes that failed), and
// whatever was written between two batches outside them.
TEST_F(IndexTest, TextQueriesInsideBatchesGiveTheScansResult)
{
    const unsigned seed = testSeed("lookup");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const QStringList names { QStringLiteral("tea"), QStringLiteral("Tea"), QString(), QStringLiteral("rice"),
        QString(450, QLatin1Char('x')) };
    auto &box = items();
    const auto expectScan = [&](const char *where) {
        SCOPED_TRACE(where);
        for (const QString &name : names) {
            const Ids want = expected(box, [&](const Item &i) { return i.name == name; });
            EXPECT_EQ(ids(box.query(Item_::name.equals(name))), want) << name.left(8).toStdString();
            EXPECT_EQ(box.query(Item_::name.equals(name)).count(), want.size());
            EXPECT_EQ(ids(box.query(Item_::name.equals(name) && Item_::count.greaterThan(50))),
                expected(box, [&](const Item &i) { return i.name == name && i.count > 50; }));
        }
        EXPECT_EQ(ids(box.query(Item_::name.oneOf({ names[0], names[3] }))),
            expected(box, [&](const Item &i) { return i.name == names[0] || i.name == names[3]; }));
    };
    for (int round = 0; round < 12; ++round) {
        store->inOneTransaction([&] {
            for (int step = 0; step < 40; ++step) {
                const std::vector<Item> stored = box.getAll();
                const int op = pick(10);
                if (op < 4 || stored.empty()) {
                    Item i = item(nullptr, "", pick(100));
                    i.name = names[pick(static_cast<int>(names.size()))];
                    if (pick(3) == 0)
                        i.key = QStringLiteral("k%1").arg(pick(12)); // a taken key replaces its holder
                    box.put(i);
                } else if (op < 7) {
                    Item i = stored[static_cast<std::size_t>(pick(static_cast<int>(stored.size())))];
                    i.name = names[pick(static_cast<int>(names.size()))];
                    box.put(i);
                } else if (op < 9) {
                    box.remove(*stored[static_cast<std::size_t>(pick(static_cast<int>(stored.size())))].id);
                } else {
                    std::vector<Item> failing { item(nullptr, "tea"), item(nullptr, "rice") };
                    failing[1].id = 999999; // refused: nothing of the batch stays
                    EXPECT_THROW(box.putMany(failing), StoreError);
                }
                if (step % 10 == 9)
                    expectScan("inside a batch");
            }
        });
        // Between batches, now and then, a write of its own that the next
        // batch must not miss.
        if (const std::vector<Item> stored = box.getAll(); pick(2) == 0 && !stored.empty()) {
            Item i = stored[static_cast<std::size_t>(pick(static_cast<int>(stored.size())))];
            i.name = i.name == names[3] ? names[0] : names[3];
            box.put(i);
        }
        expectScan("after a batch");
    }
    // A batch that only reads commits nothing: the write after it is seen.
    store->inOneTransaction([&] { expectScan("a batch that only reads"); });
    const std::vector<Item> all = box.getAll();
    ASSERT_FALSE(all.empty());
    Item renamed = all.front();
    renamed.name = renamed.name == names[3] ? names[0] : names[3];
    box.put(renamed);
    store->inOneTransaction([&] { expectScan("after a write outside"); });
}

TEST_F(IndexTest, IndexedQueriesGiveTheScansResultOrderAndPages)
{
    auto &box = items();
    std::vector<Item> fill;
    for (int i = 0; i < 300; ++i) {
        Item it = item(i % 4 == 0 ? nullptr : QStringLiteral("k%1").arg(i).toUtf8().constData(),
            i % 3 ? "Étoile" : "apple", i % 7);
        it.group = i % 11 == 0 ? std::nullopt : std::optional<std::int64_t>(i % 13);
        it.price = (i * 37) % 100 / 4.0;
        if (i % 5)
            it.when = QDateTime::fromMSecsSinceEpoch(1000 * ((i * 7919) % 50), Qt::UTC);
        fill.push_back(it);
    }
    box.putMany(fill);
    struct Case
    {
        const char *name;
        Condition condition;
        std::optional<PropertyRef> order;
        bool descending = false;
        std::int64_t offset = 0;
        std::int64_t limit = 0;
    };
    const auto q = [](const char *name, Condition condition, std::optional<PropertyRef> order = {},
                       bool descending = false, std::int64_t offset = 0, std::int64_t limit = 0) {
        return Case { name, std::move(condition), order, descending, offset, limit };
    };
    const Case cases[] = {
        q("equals", Item_::group.equals(3)),
        q("equals, paged", Item_::group.equals(3), {}, false, 2, 5),
        q("one-of by count descending, a middle page", Item_::group.oneOf({ 1, 4, 12, 4 }),
            Item_::count.ref(), true, 5, 10),
        q("range by name, the last page", Item_::group.between(2, 4), Item_::name.ref(), false, 60, 20),
        q("range by date, absent dates first", Item_::group.between(2, 4), Item_::when.ref()),
        q("greater, with an unindexed part", Item_::group.greaterThan(10) && Item_::count.equals(3)),
        q("a group of alternatives",
            (Item_::group.equals(1) || Item_::group.equals(2)) && Item_::price.between(5, 20),
            Item_::price.ref(), true),
        q("bounds not reordered", Item_::group.between(5, 2)),
        q("page 0", Item_::group.equals(3), {}, false, -1, 20),
        q("past the end", Item_::group.equals(3), Item_::when.ref(), true, 500, 20),
        q("one-of nothing", Item_::group.oneOf({})),
        q("unique text one-of",
            Item_::key.oneOf({ QStringLiteral("k5"), QStringLiteral("k17"), QStringLiteral("none") })),
        q("unique key and a value", Item_::key.equals(QStringLiteral("k9")) && Item_::group.equals(9)),
        q("unique key, the wrong value", Item_::key.equals(QStringLiteral("k9")) && Item_::group.equals(8)),
        q("case-insensitive key", Item_::key.equals(QStringLiteral("K9"), Qt::CaseInsensitive)),
        // Too many candidates for the index: a page is read along the order's index.
        q("along the index, a first page", Item_::group.greaterThan(-1), Item_::group.ref(), true, 0, 10),
        q("along the index, with an unindexed part", Item_::group.greaterThan(-1) && Item_::count.equals(3),
            Item_::group.ref(), true, 2, 5),
        q("along the index, into the absent values", Item_::group.greaterThan(-1) || Item_::group.isNull(),
            Item_::group.ref(), true, 265, 20),
        q("along the index, past the end", Item_::group.greaterThan(-1), Item_::group.ref(), true, 400, 20),
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto indexed = box.query(c.condition).offset(c.offset).limit(c.limit);
        auto scan = box.query(scanned(c.condition)).offset(c.offset).limit(c.limit);
        if (c.order) {
            indexed.order(OrderKey { *c.order }, c.descending);
            scan.order(OrderKey { *c.order }, c.descending);
        }
        EXPECT_EQ(ids(indexed), ids(scan));
        EXPECT_EQ(indexed.count(), scan.count());
    }
    // Without a condition, against the order rule itself: highest first,
    // equal values by id, absent values last.
    std::vector<Item> all = box.getAll();
    std::stable_sort(all.begin(), all.end(), [](const Item &a, const Item &b) {
        return a.group.value_or(INT64_MIN) > b.group.value_or(INT64_MIN) && a.group != b.group;
    });
    const Ids byGroup = idsOf(all);
    for (const std::int64_t offset : { 0, 7, 270, 299 }) {
        SCOPED_TRACE(offset);
        const Ids want(byGroup.begin() + offset, byGroup.begin() + std::min<std::int64_t>(offset + 12, 300));
        EXPECT_EQ(ids(box.query().order(Item_::group, true).offset(offset).limit(12)), want);
    }
    // A sample of expectations the scan itself is held to.
    EXPECT_EQ(ids(box.query(Item_::group.between(5, 2))), Ids {});
    EXPECT_EQ(ids(box.query(Item_::key.equals(QStringLiteral("k9")) && Item_::group.equals(9))), Ids { 10 });
    EXPECT_EQ(box.query(Item_::group.equals(3)).count(), 21u);
}

// An equality on a unique key is read straight from the unique index; the
// same condition twice over takes the general plan through that index, and
// with a part that no index serves it is scanned: all three agree.
TEST_F(IndexTest, AUniqueKeyEqualityGivesThePlansAndTheScansResult)
{
    const QString longKey(450, QLatin1Char('x'));
    auto &box = items();
    for (const char *key : { "k1", "K1", "", "école", "École", "ÉCOLE", "k2" }) {
        Item i = item(key, key, 1);
        box.put(i);
    }
    Item unkeyed = item(nullptr, "no key"), longOne = item(nullptr, "long");
    longOne.key = longKey;
    box.put(unkeyed);
    box.put(longOne);
    for (const std::int64_t code :
        { std::int64_t(0), std::int64_t(5), std::int64_t(-7), INT64_MIN, INT64_MAX }) {
        Tag t { 0, code, QStringLiteral("t%1").arg(code) };
        t.id = static_cast<std::int64_t>(tags().count()) + 1;
        tags().put(t);
    }
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    const std::pair<const char *, Condition> itemCases[] = {
        { "a key", Item_::key.equals(text("k1")) },
        { "a key differing in case only", Item_::key.equals(text("K1")) },
        { "the empty key", Item_::key.equals(QString()) },
        { "a key with accents", Item_::key.equals(text("École")) },
        { "a key nobody holds", Item_::key.equals(text("k3")) },
        { "a key that ends another", Item_::key.equals(text("1")) },
        { "a long key", Item_::key.equals(longKey) },
        { "a long key sharing its first 400 bytes", Item_::key.equals(longKey + QLatin1Char('y')) },
        { "case-insensitive: two holders", Item_::key.equals(text("k1"), Qt::CaseInsensitive) },
        { "case-insensitive with accents", Item_::key.equals(text("ÉCOLE"), Qt::CaseInsensitive) },
    };
    struct Page
    {
        std::int64_t offset, limit;
        bool ordered;
    };
    const Page pages[] = { { 0, 0, false }, { 1, 0, false }, { -1, 0, false }, { 0, 1, true } };
    for (const auto &[name, c] : itemCases) {
        SCOPED_TRACE(name);
        for (const Page &page : pages) {
            SCOPED_TRACE(page.offset);
            const auto shaped = [&](Condition condition) {
                auto q = box.query(std::move(condition)).offset(page.offset).limit(page.limit);
                if (page.ordered)
                    q.order(Item_::name, true);
                return q;
            };
            const Ids direct = ids(shaped(c));
            EXPECT_EQ(direct, ids(shaped(Condition::all({ c, c }))));
            EXPECT_EQ(direct, ids(shaped(scanned(c))));
        }
        EXPECT_EQ(box.query(c).count(), box.query(scanned(c)).count());
        const auto first = box.query(c).findFirst(), scannedFirst = box.query(scanned(c)).findFirst();
        EXPECT_EQ(first, scannedFirst);
    }
    for (const std::int64_t code :
        { std::int64_t(5), std::int64_t(-7), std::int64_t(6), INT64_MIN, INT64_MAX }) {
        SCOPED_TRACE(code);
        const Condition c = Tag_::code.equals(code);
        const Ids direct = idsOf(tags().query(c).find());
        EXPECT_EQ(direct, idsOf(tags().query(Condition::all({ c, c })).find()));
        EXPECT_EQ(direct, idsOf(tags().query(c || Tag_::id.equals(-1)).find()));
        EXPECT_EQ(tags().query(c).count(), direct.size());
    }
    // A remove through the key takes its holder alone, with its key.
    EXPECT_EQ(box.query(Item_::key.equals(text("k1"))).remove(), 1u);
    EXPECT_EQ(ids(box.query(Item_::key.equals(text("k1")))), Ids {});
    EXPECT_EQ(box.query(Item_::key.equals(text("K1"))).count(), 1u);
    // A list is no order key, whether or not anything matches.
    QuerySpec byList;
    byList.condition = Item_::key.equals(text("k2"));
    byList.orderBy = PropertyRef { 1, 10, PropertyType::LongVector };
    EXPECT_THROW(box.raw().find(byList, [](std::int64_t, const RecordView &) {}), StoreError);
    byList.condition = Item_::key.equals(text("k3"));
    EXPECT_THROW(box.raw().find(byList, [](std::int64_t, const RecordView &) {}), StoreError);
}

// A long text's unique key is a hash of it: the holder a hashed key names is
// tested against the condition, so another text under the same key is not
// taken for it. The index is forged here to play a colliding hash.
TEST_F(IndexTest, AHashedUniqueKeysHolderIsTestedAgainstTheCondition)
{
    const QString stored(450, QLatin1Char('x')), asked = stored + QLatin1Char('y');
    Item i = item(nullptr, "long");
    i.key = stored;
    const std::int64_t id = items().put(i);
    const ModelEntity &entity = items().raw().entity();
    const QByteArray askedUtf8 = asked.toUtf8();
    const std::string key = detail::uniqueKeyFor(entity, *entity.property(2),
        std::string_view(askedUtf8.constData(), static_cast<std::size_t>(askedUtf8.size())));
    store.reset();
    MDB_env *env = nullptr;
    ASSERT_EQ(mdb_env_create(&env), MDB_SUCCESS);
    mdb_env_set_maxdbs(env, 8);
    ASSERT_EQ(mdb_env_open(env, QFile::encodeName(path()).constData(), MDB_NOTLS, 0600), MDB_SUCCESS);
    MDB_txn *txn = nullptr;
    ASSERT_EQ(mdb_txn_begin(env, nullptr, 0, &txn), MDB_SUCCESS);
    MDB_dbi uniques = 0;
    ASSERT_EQ(mdb_dbi_open(txn, "unique", 0, &uniques), MDB_SUCCESS);
    detail::IdBytes holder(id);
    MDB_val k = detail::val(key), v = holder.val();
    ASSERT_EQ(mdb_put(txn, uniques, &k, &v, 0), MDB_SUCCESS);
    ASSERT_EQ(mdb_txn_commit(txn), MDB_SUCCESS);
    mdb_env_close(env);
    store = testkinds::open(path());

    EXPECT_EQ(ids(items().query(Item_::key.equals(asked))), Ids {});
    EXPECT_EQ(items().query(Item_::key.equals(asked)).count(), 0u);
    EXPECT_EQ(ids(items().query(Item_::key.equals(stored))), Ids { id });
}

// Puts items with an indexed value one by one, each id and value on stdout
// once committed.
QUORVEL_TEST_CHILD(objectstore_indexed_writer)
{
    StoreOptions options;
    options.durability = StoreOptions::Durability::OneSync;
    auto store = Store::open(args.value(0), testkinds::definition(), options);
    auto &box = store->box<Item>();
    for (int i = 0;; ++i) {
        Item it = item(nullptr, "child", i);
        it.group = i % 5;
        box.put(it);
        std::printf("%lld %d\n", static_cast<long long>(*it.id), i % 5);
        std::fflush(stdout);
    }
}

TEST_F(IndexTest, EveryCommittedPutIsFoundThroughItsIndexAfterAKill)
{
    store->close();
    QProcess child;
    startTestChild(child, QStringLiteral("objectstore_indexed_writer"), { path() });
    ASSERT_TRUE(child.waitForStarted());
    std::map<std::int64_t, std::int64_t> committed;
    const auto readLines = [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> parts = child.readLine().trimmed().split(' ');
            if (parts.size() == 2)
                committed[parts[0].toLongLong()] = parts[1].toLongLong();
        }
    };
    while (committed.size() < 300 && child.waitForReadyRead(10000))
        readLines();
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    readLines();
    ASSERT_GE(committed.size(), 300u);

    store = testkinds::open(path());
    auto &box = items();
    for (std::int64_t g = 0; g < 5; ++g) {
        const Ids found = ids(box.query(Item_::group.equals(g)));
        for (const auto &[id, group] : committed)
            if (group == g) {
                ASSERT_TRUE(std::binary_search(found.begin(), found.end(), id)) << id;
            }
        // The put committed after the last line read is indexed too.
        EXPECT_EQ(found, expected(box, [&](const Item &i) { return i.group == g; }));
    }
}

TEST_F(IndexTest, AStoreWithoutIndexDataHasItsIndexesBuiltAtOpen)
{
    for (int i = 0; i < 120; ++i) {
        Item it = item(nullptr, "old", i);
        it.group = i % 6 == 5 ? std::nullopt : std::optional<std::int64_t>(i % 6);
        items().put(it);
        Tag t { i + 1, i, labels[i % labels.size()] };
        tags().put(t);
    }
    store->close();
    makeOldStore(path());
    store = testkinds::open(path());
    expectIndexesAgreeWithScan();
    // Built once: the store is of the current format now and keeps its indexes.
    Item later = item(nullptr, "later");
    later.group = 2;
    items().put(later);
    store->close();
    store = testkinds::open(path());
    expectIndexesAgreeWithScan();

    // A store of a later format, whose indexes this program may not know how
    // to keep, is refused.
    store->close();
    makeOldStore(path(), 3);
    EXPECT_THROW(testkinds::open(path()), StoreError);
}

TEST_F(IndexTest, AnIndexTakenOutOfTheModelAndPutBackIsBuiltAgain)
{
    auto put = [&](std::int64_t group) {
        Item it = item(nullptr, "x");
        it.group = group;
        store->box<Item>().put(it);
        return *it.id;
    };
    put(1);
    const std::int64_t moved = put(2);
    store->close();
    StoreOptions options;
    options.durability = StoreOptions::Durability::NoSync;
    store = Store::open(path(), definitionWithGroupIndex(false), options);
    Item changed = *items().get(moved);
    changed.group = 1; // written while nothing keeps the index
    items().put(changed);
    put(2);
    store->close();
    store = Store::open(path(), definitionWithGroupIndex(true), options);
    EXPECT_EQ(ids(items().query(Item_::group.equals(1))), (Ids { 1, 2 }));
    EXPECT_EQ(items().query(Item_::group.equals(2)).count(), 1u);
}

TEST_F(IndexTest, AThreadsReusedReadSeesEachCommitAndNeverOutlivesItsStore)
{
    Item first = item("a", "first");
    items().put(first);
    QThreadPool pool; // one thread, kept between the reads
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    const auto onWorker = [&](auto f) { return QtConcurrent::run(&pool, f).result(); };
    const auto nameOf = [&](std::int64_t id) {
        return onWorker([&, id] {
            const auto found = items().get(id);
            return found ? found->name : QStringLiteral("none");
        });
    };
    EXPECT_EQ(nameOf(1), QStringLiteral("first"));
    Item second = item("b", "second");
    items().put(second);
    EXPECT_EQ(nameOf(2), QStringLiteral("second")); // a fresh snapshot per read

    // A read inside a read of the same thread.
    std::vector<QString> inner;
    items().raw().find(
        QuerySpec {}, [&](std::int64_t id, const RecordView &) { inner.push_back(items().get(id)->name); });
    EXPECT_EQ(inner, (std::vector<QString> { QStringLiteral("first"), QStringLiteral("second") }));

    Box<Item> *closedBox = &items();
    store->close();
    EXPECT_TRUE(onWorker([&] {
        try {
            closedBox->get(1);
            return false;
        } catch (const StoreClosedError &) {
            return true;
        }
    }));
    store = testkinds::open(path());
    EXPECT_EQ(nameOf(2), QStringLiteral("second")); // the reopened store, not a stale read
}

// A bulk put appends what lies past the end of each database and inserts the
// rest: both give the same records, keys and index entries.
TEST_F(IndexTest, ABulkPutKeepsEveryKeyAndEntryWhateverOrderItsKeysArriveIn)
{
    struct Case
    {
        const char *name;
        bool descending; // keys and groups of the batch from high to low
        bool laterKind; // a kind after Item holds records and entries already
        bool storedBetween; // stored items hold keys among the batch's
    };
    const Case cases[] = {
        { "ascending into an empty store", false, false, false },
        { "descending into an empty store", true, false, false },
        { "ascending before a later kind's records", false, true, false },
        { "ascending between stored keys", false, false, true },
        { "descending between stored keys, before a later kind", true, true, true },
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store->close();
        store = testkinds::open(filePath(QStringLiteral("case-%1").arg(n++)));
        auto &box = items();
        if (c.laterKind) {
            std::vector<Tag> later { { 5, 50, QStringLiteral("red") }, { 6, 60, QStringLiteral("blue") } };
            tags().putMany(later);
        }
        if (c.storedBetween) {
            std::vector<Item> stored;
            for (int i = 0; i < 40; i += 2) {
                stored.push_back(item(
                    QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "stored", i));
                stored.back().group = i % 4;
            }
            box.putMany(stored);
        }
        std::vector<Item> batch;
        for (int j = 0; j < 40; ++j) {
            const int i = c.descending ? 2 * (39 - j) + 1 : 2 * j + 1;
            batch.push_back(
                item(QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), "batch", i));
            batch.back().group = c.descending ? 7 - j / 6 : j / 6;
        }
        const Ids given = box.putMany(batch);
        ASSERT_EQ(given.size(), batch.size());
        EXPECT_TRUE(std::is_sorted(given.begin(), given.end()));
        for (const Item &i : batch) {
            const auto found = box.query(Item_::key.equals(*i.key)).findFirst();
            ASSERT_TRUE(found) << i.key->toStdString();
            EXPECT_EQ(*found, i);
            EXPECT_EQ(box.get(*i.id), i);
        }
        expectIndexesAgreeWithScan();
        EXPECT_EQ(box.query(Item_::name.equals(QStringLiteral("batch"))).count(), 40u);
        if (c.laterKind) {
            EXPECT_EQ(idsOf(tags().query(Tag_::label.equals(QStringLiteral("red"))).find()), Ids { 5 });
            EXPECT_EQ(tags().query(Tag_::code.equals(60)).count(), 1u);
        }
    }
}

// In a bulk put an object's entries follow its values: a changed value moves
// its entry, an object put twice keeps the entries of its last record, and an
// object replaced by a later one's key takes its entries with it.
// A bulk put's entries, whether its keys are few or many and its ids come in
// order or not, are those a scan finds.
TEST_F(IndexTest, ABulkPutsEntriesAgreeWithTheScanWhateverItsKeysAndIdOrder)
{
    struct Case
    {
        const char *name;
        int records;
        int groups;
    };
    for (const Case &c : { Case { "few keys", 3000, 9 }, Case { "many keys", 6000, 6000 } }) {
        SCOPED_TRACE(c.name);
        store->close();
        store = testkinds::open(filePath(QString::fromLatin1(c.name)));
        auto &box = items();
        std::vector<Item> batch;
        for (int i = 0; i < c.records; ++i) {
            batch.push_back(item(nullptr, "n"));
            batch.back().group = i % c.groups;
        }
        box.putMany(batch);
        // The same objects again, last first, each in the next group: every
        // entry moves, the ids descending.
        std::reverse(batch.begin(), batch.end());
        for (Item &i : batch)
            i.group = (*i.group + 1) % c.groups;
        box.putMany(batch);
        for (std::int64_t g : { 0, 1, 5, c.groups - 1 }) {
            const Ids want = expected(box, [&](const Item &i) { return i.group == g; });
            EXPECT_EQ(ids(box.query(Item_::group.equals(g))), want) << "group " << g;
            EXPECT_FALSE(want.empty());
        }
        EXPECT_EQ(
            box.query(Item_::group.between(0, c.groups)).count(), static_cast<std::uint64_t>(c.records));
    }
}

TEST_F(IndexTest, ABulkPutMovesTheEntriesOfChangedAndReplacedObjects)
{
    auto &box = items();
    std::vector<Item> first { item(nullptr, "a"), item(nullptr, "b"), item("c", "c") };
    first[0].group = 1;
    first[1].group = 2;
    first[2].group = 3;
    box.putMany(first);
    Item a = first[0], b = first[1];
    a.group = 5;
    b.name = QStringLiteral("b, renamed"); // its group stays 2
    Item d = item("c", "d"); // takes c's key: c goes
    d.group = 4;
    Item e = item(nullptr, "e");
    e.group = 1;
    Item aAgain = a;
    aAgain.group = 6;
    Item f = item("f", "f");
    f.group = 7;
    Item g = item("f", "g"); // replaces f, put earlier in the same batch
    g.group = 8;
    Item unset = b;
    unset.id.reset();
    unset.key = QStringLiteral("u");
    unset.group.reset(); // a null value has no entry
    std::vector<Item> batch { a, b, d, e, aAgain, f, g, unset };
    box.putMany(batch);

    const std::map<std::int64_t, Ids> want {
        { 1, { *batch[3].id } },
        { 2, { *b.id } },
        { 3, {} },
        { 4, { *batch[2].id } },
        { 5, {} },
        { 6, { *a.id } },
        { 7, {} },
        { 8, { *batch[6].id } },
    };
    for (const auto &[group, objects] : want) {
        EXPECT_EQ(ids(box.query(Item_::group.equals(group))), objects) << "group " << group;
        EXPECT_EQ(box.query(Item_::group.equals(group)).count(), objects.size()) << "group " << group;
    }
    EXPECT_EQ(box.count(), 6u); // a, b, d, e, g and the unset one
    expectIndexesAgreeWithScan();
    store->close();
    store = testkinds::open(path());
    expectIndexesAgreeWithScan();
}
