/*
 * Runs queries against seven stored items and compares the ids they return, in order, with lists
 * written out by hand. The fixture opens a store in a temporary folder and fills it before each
 * test, and the tests build conditions from the property handles and turn them into queries
 * through the box. Ids follow the order of the puts, so the expected lists hold only while the
 * seven rows keep their places. The asynchronous test drives the same queries through a small
 * event loop that carries both results and exceptions back to it.
 */
#include "TestKinds.h"

#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace objectstore;
using testkinds::item;

namespace {

// Seven items covering absent values, case and accents.
class QueryTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = testkinds::open(path());
        // An absent date leaves the item's field unset, so it is stored as null and not as the
        // epoch. The id each row gets is the number in its trailing comment.
        auto add = [&](const char *key, const char *name, std::int64_t count,
                       std::optional<std::int64_t> group, double price, std::optional<qint64> when) {
            Item i = item(key, name, count);
            i.group = group;
            i.price = price;
            if (when)
                i.when = QDateTime::fromMSecsSinceEpoch(*when, Qt::UTC);
            box().put(i);
        };
        add("k1", "Étoile", 5, 10, 1.5, 1000); // 1
        add("k2", "étoile du nord", 0, 0, 2.5, 2000); // 2
        add("k3", "Apple", -3, std::nullopt, 0.0, {}); // 3
        add(nullptr, "apple", 8, 10, 9.75, 3000); // 4
        // The key differs from that of the first row by case alone. Both stay stored because
        // unique keys are compared exactly, while a folded search for "k1" finds 1 and 5.
        add("K1", "", 5, 20, 2.5, -5); // 5
        add("k6", "banana", 12, 0, 100.0, 2000); // 6
        add("k7", "Zèbre", 1, std::nullopt, 3.0, {}); // 7
    }
    Box<Item> &box() { return store->box<Item>(); }
    // Keeps the order in which the query yields its items, so a comparison with the result checks
    // order as well as membership.
    std::vector<std::int64_t> ids(const Query<Item> &q)
    {
        std::vector<std::int64_t> out;
        for (const Item &i : q.find())
            out.push_back(*i.id);
        return out;
    }
    std::vector<std::int64_t> ids(const Condition &c) { return ids(box().query(c)); }

    std::shared_ptr<Store> store;
};

using Ids = std::vector<std::int64_t>;

} // namespace

TEST_F(QueryTest, ConditionsWithTheirNullAndCaseRules)
{
    const auto ci = Qt::CaseInsensitive;
    struct Case
    {
        const char *what;
        Condition condition;
        Ids expected;
    };
    // In the nested case, group 10 leaves 1 and 4. Item 4 passes because "apple" contains "app";
    // item 1 does not, but its count 5 is above 0 and its price 1.5 lies between 1 and 2, so the
    // inner "and" lets it in.
    const Case cases[] = {
        { "no condition: store order", {}, { 1, 2, 3, 4, 5, 6, 7 } },
        { "integer equals", Item_::count.equals(5), { 1, 5 } },
        { "equals 0 is not null", Item_::group.equals(0), { 2, 6 } },
        { "oneOf", Item_::group.oneOf({ 10, 20 }), { 1, 4, 5 } },
        { "oneOf nothing", Item_::group.oneOf({}), {} },
        { "greaterThan is strict", Item_::count.greaterThan(5), { 4, 6 } },
        { "between inclusive", Item_::count.between(-3, 1), { 2, 3, 7 } },
        { "between reversed bounds", Item_::count.between(5, 1), {} },
        { "id oneOf", Item_::id.oneOf({ 2, 4, 99 }), { 2, 4 } },
        { "real between", Item_::price.between(2.5, 9.75), { 2, 4, 5, 7 } },
        { "date between skips nulls", Item_::when.between(-5, 2000), { 1, 2, 5, 6 } },
        { "isNull", Item_::group.isNull(), { 3, 7 } },
        { "isNull on a key", Item_::key.isNull(), { 4 } },
        { "text equals is case-sensitive", Item_::key.equals(QStringLiteral("k1")), { 1 } },
        { "text equals folded", Item_::key.equals(QStringLiteral("k1"), ci), { 1, 5 } },
        { "equals folds French letters", Item_::name.equals(QStringLiteral("ÉTOILE"), ci), { 1 } },
        { "contains case-sensitive", Item_::name.contains(QStringLiteral("pple")), { 3, 4 } },
        { "contains folded", Item_::name.contains(QStringLiteral("éto"), ci), { 1, 2 } },
        { "contains nothing matches every present text", Item_::key.contains(QString()),
            { 1, 2, 3, 5, 6, 7 } },
        { "equals is not trimmed", Item_::name.equals(QStringLiteral("apple ")), {} },
        { "text oneOf", Item_::key.oneOf({ QStringLiteral("k3"), QStringLiteral("k7"), QStringLiteral("x") }),
            { 3, 7 } },
        { "and", Item_::count.equals(5) && Item_::group.equals(20), { 5 } },
        { "or", Item_::count.equals(5) || Item_::name.equals(QStringLiteral("banana")), { 1, 5, 6 } },
        { "nested",
            Item_::group.equals(10)
                && (Item_::name.contains(QStringLiteral("app"))
                    || (Item_::count.greaterThan(0) && Item_::price.between(1, 2))),
            { 1, 4 } },
        { "unique key plus more", Item_::key.equals(QStringLiteral("k6")) && Item_::count.equals(1), {} },
        { "unique key missing", Item_::key.equals(QStringLiteral("none")), {} },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ids(c.condition), c.expected) << c.what;
        // The count is asked for separately, so it has to agree with the items found under the
        // same condition.
        EXPECT_EQ(box().query(c.condition).count(), c.expected.size()) << c.what;
    }
}

TEST_F(QueryTest, OrderingWithAbsentValuesAndTies)
{
    struct Case
    {
        const char *what;
        Query<Item> query;
        Ids expected;
    };
    // Ties keep ascending ids even in a descending order: items 1 and 5 both count 5 and come as
    // 1, 5. "Apple" and "apple" fold to the same text, so 3 precedes 4 by id.
    Case cases[] = {
        { "text ascending, case folded", box().query().order(Item_::name), { 5, 3, 4, 6, 7, 1, 2 } },
        { "integer descending, ties by id", box().query().order(Item_::count, true),
            { 6, 4, 1, 5, 7, 2, 3 } },
        { "absent lowest ascending", box().query().order(Item_::group), { 3, 7, 2, 6, 1, 4, 5 } },
        { "absent last descending", box().query().order(Item_::when, true), { 4, 2, 6, 1, 5, 3, 7 } },
        { "real", box().query(Item_::price.between(2, 4)).order(Item_::price), { 2, 5, 7 } },
    };
    for (auto &c : cases)
        EXPECT_EQ(ids(c.query), c.expected) << c.what;
    // Folded texts compare by their UTF-8 bytes: accented letters after "z", and
    // "Étoile" before "étoile du nord", its longer namesake.
}

TEST_F(QueryTest, OffsetAndLimitEdges)
{
    struct Case
    {
        std::int64_t offset, limit;
        Ids plain, ordered;
    };
    // A limit of 0 means no limit. Offset 3 with limit 3 skips three matches and takes the next
    // three: 4, 5, 6 in store order, but 5, 7, 2 in the order 6, 4, 1, 5, 7, 2, 3. An offset at or
    // past the end gives nothing, and so does a negative one.
    const Case cases[] = {
        { 0, 0, { 1, 2, 3, 4, 5, 6, 7 }, { 6, 4, 1, 5, 7, 2, 3 } }, { 0, 3, { 1, 2, 3 }, { 6, 4, 1 } },
        { 3, 3, { 4, 5, 6 }, { 5, 7, 2 } }, { 6, 3, { 7 }, { 3 } }, { 7, 3, {}, {} }, { 100, 0, {}, {} },
        { -3, 3, {}, {} }, // page 0
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ids(box().query().offset(c.offset).limit(c.limit)), c.plain) << c.offset << "/" << c.limit;
        EXPECT_EQ(ids(box().query().order(Item_::count, true).offset(c.offset).limit(c.limit)), c.ordered)
            << c.offset << "/" << c.limit;
    }
    EXPECT_EQ(box().query(Item_::count.equals(5)).findFirst()->id, std::optional<std::int64_t>(1));
    EXPECT_FALSE(box().query(Item_::count.equals(99)).findFirst());
    EXPECT_EQ(box().query().order(Item_::count).findFirst()->id, std::optional<std::int64_t>(3));
    // The first match's id alone, by the same rules.
    EXPECT_EQ(box().query(Item_::count.equals(5)).findFirstId(), std::optional<std::int64_t>(1));
    EXPECT_FALSE(box().query(Item_::count.equals(99)).findFirstId());
    // Descending counts begin with 12 (item 6) and 8 (item 4); skipping one leaves 4 as the first
    // match.
    EXPECT_EQ(
        box().query().order(Item_::count, true).offset(1).findFirstId(), std::optional<std::int64_t>(4));
}

TEST_F(QueryTest, RemoveTakesEveryMatchAndBadQueriesFail)
{
    EXPECT_EQ(box().query(Item_::group.equals(10)).remove(), 2u);
    // An empty condition matches everything, so this lists the survivors after items 1 and 4 went.
    EXPECT_EQ(ids({}), (Ids { 2, 3, 5, 6, 7 }));
    // The removed item's key is free again.
    Item again = item("k1", "again");
    box().put(again);
    EXPECT_EQ(box().count(), 6u);

    // A handle of another kind, or of the wrong type, is refused.
    const IntegerProperty<Item> foreign { { 2, 2 } };
    EXPECT_THROW(box().query(foreign.equals(1)).find(), StoreError);
    // Property 3 of the first kind is the name, a text, so an integer handle on it must be refused
    // even though the property exists.
    const IntegerProperty<Item> wrongType { { 1, 3 } };
    EXPECT_THROW(box().query(wrongType.equals(1)).count(), StoreError);
}

namespace {
// Awaits the task inside a wrapper coroutine and pumps this thread's events until the wrapper has
// finished. It then returns the value or rethrows what the task threw, and reports through
// resumedOn the thread on which the wrapper continued.
template<typename T> T runTask(QCoro::Task<T> task, QThread **resumedOn)
{
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    // The lambda keeps a name because its coroutine reaches the captured locals through the lambda
    // object, which must therefore outlive it.
    auto run = [&]() -> QCoro::Task<> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            // The exception is stored, not let out of the coroutine: otherwise done would stay
            // false and the loop below would never end.
            error = std::current_exception();
        }
        *resumedOn = QThread::currentThread();
        done = true;
    };
    auto outer = run();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (error)
        std::rethrow_exception(error);
    // The result is set here, since a task that failed has already left by the rethrow.
    return std::move(*result);
}
} // namespace

TEST_F(QueryTest, AsyncResultsAndErrorsComeBackOnTheCallingThread)
{
    QThread *resumed = nullptr;
    const auto found
        = runTask(box().query(Item_::group.equals(0)).order(Item_::price, true).findAsync(), &resumed);
    EXPECT_EQ(resumed, QThread::currentThread());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, QStringLiteral("banana"));

    const auto first
        = runTask(box().query(Item_::key.equals(QStringLiteral("k3"))).findFirstAsync(), &resumed);
    EXPECT_EQ(first->name, QStringLiteral("Apple"));

    const IntegerProperty<Item> foreign { { 2, 2 } };
    // Cleared so that the pointer left by the earlier runs cannot satisfy the thread check after
    // the failure.
    resumed = nullptr;
    EXPECT_THROW(runTask(box().query(foreign.equals(1)).findAsync(), &resumed), StoreError);
    EXPECT_EQ(resumed, QThread::currentThread());

    // A removal runs even when nobody awaits it.
    {
        // This matches items 1 and 5. The task object is gone at the end of the block, yet the
        // removal must still take place.
        auto dropped = box().query(Item_::count.equals(5)).removeAsync();
        Q_UNUSED(dropped);
    }
    const auto removed
        = runTask(box().query(Item_::name.equals(QStringLiteral("banana"))).removeAsync(), &resumed);
    EXPECT_EQ(removed, 1u);
    // Nothing awaited the dropped removal, so the pool is drained before counting: seven items
    // less two, less "banana", leaves four.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(box().count(), 4u);
}
