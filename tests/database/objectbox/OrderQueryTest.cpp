/*
 * Runs the store's order queries against five fixed orders and checks which references come back
 * and in what order. SetUp writes the orders afresh for each test: A-100 to D-400 in shop 1 and
 * E-500 in shop 2. Their dates, totals, statuses and texts differ so that a wrong filter or sort
 * changes the expected list. The tests are mostly tables of cases read through page(), which also
 * holds the count query to the same filter.
 */
#include "ServiceTestStore.h"

#include <gtest/gtest.h>

using namespace objectbox;

namespace {

class OrderQueryTest : public ServiceTest
{
protected:
    // The base SetUp has to come first: it creates the service that add() writes through.
    void SetUp() override
    {
        ServiceTest::SetUp();
        // Totals are deliberately out of step with dates: by total descending the shop reads C, A,
        // B, D, by date D, C, B, A, so the two sorts can't be confused.
        add(QStringLiteral("A-100"), QStringLiteral("Robe ROUGE"), QStringLiteral("robe rouge alice"), 1, 3,
            50);
        add(QStringLiteral("B-200"), QStringLiteral("red shoes"), QStringLiteral("shoes bob"), 2, 4, 20);
        add(QStringLiteral("C-300"), QStringLiteral("Chapeau VERT"), QStringLiteral("chapeau"), 3, 5, 70);
        // Null texts: an empty term must still list this order, and a search must pass over it.
        add(QStringLiteral("D-400"), QString(), QString(), 4, 3, 10, QStringLiteral("cash"));
        // Shares the word "robe" and status 3 with A-100, so it would show up in shop 1's results
        // if the shop filter were dropped.
        add(QStringLiteral("E-500"), QStringLiteral("robe"), QStringLiteral("robe"), 5, 3, 40, QString(), 2);
    }

    // The day serves three fields: the creation date, the customer id and, by its parity, the
    // branch.
    void add(const QString &reference, const QString &description, const QString &indexes, int createdDay,
        std::int64_t status, double total, const QString &paymentMethod = QStringLiteral("momo"),
        std::int64_t shopId = 1)
    {
        SaleOrder o;
        o.reference = reference;
        o.description = description;
        o.indexes = indexes;
        o.createdAt = day(createdDay);
        o.status = status;
        o.total = total;
        o.paymentMethod = paymentMethod;
        o.shopId = shopId;
        // Days 2 and 4 give branch 8, so the "branch" case expects B-200 and D-400.
        o.warehouseId = createdDay % 2 == 0 ? 8 : 9;
        o.customerId = createdDay;
        box().orderBox.put(o);
    }

    // The references of the page, in order, after checking that the count
    // agrees with the whole list.
    QStringList page(const OrderFilter &filter, std::int64_t page = 1, std::int64_t size = 0,
        const QString &orderBy = QStringLiteral("created_at"),
        const QString &direction = QStringLiteral("DESC"))
    {
        // Size 0 asks for the whole list, which is what the count must equal even when the caller
        // wants a short or empty page.
        const auto all = settle(box().getOrdersPaginated(filter, 1, 0, orderBy, direction));
        EXPECT_EQ(settle(box().getOrdersCount(filter)), static_cast<std::int64_t>(all.size()));
        const auto rows = settle(box().getOrdersPaginated(filter, page, size, orderBy, direction));
        QStringList references;
        for (const SaleOrder &o : rows)
            references.append(o.reference);
        return references;
    }
};

QStringList refs(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out.append(QString::fromLatin1(n));
    return out;
}

} // namespace

TEST_F(OrderQueryTest, TermMatchesTheWholeTermAndEachOfItsWords)
{
    // A word counts only together with the whole term: "shoes red" finds nothing although B-200
    // holds both words, because neither of its texts contains them in that order.
    const struct
    {
        const char *term;
        QStringList expected; // latest first
    } cases[] = {
        { "", refs({ "D-400", "C-300", "B-200", "A-100" }) },
        { "   ", refs({ "D-400", "C-300", "B-200", "A-100" }) },
        // The reference in any case.
        { "a-100", refs({ "A-100" }) },
        // In capitals only in the description: found there in any case, as
        // the server finds it.
        { "VERT", refs({ "C-300" }) },
        // Found in the search text, in any case.
        { "CHAPEAU", refs({ "C-300" }) },
        { "robe", refs({ "A-100" }) },
        // Two words: the whole term and each word.
        { "red shoes", refs({ "B-200" }) },
        { "shoes red", {} },
        // Repeated spaces leave empty words, which add nothing.
        { "robe  rouge", {} },
        { "robe rouge", refs({ "A-100" }) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(page({ .shopId = 1, .term = QString::fromLatin1(c.term) }), c.expected) << c.term;
}

TEST_F(OrderQueryTest, FiltersAndDateRanges)
{
    // A date range applies only when both ends are set: with day(3) as the only start, A-100 of
    // day 1 is still listed. The bounds fall at noon, exactly when the orders were created, so the
    // first case proves that equality counts as inside.
    const struct
    {
        const char *name;
        // Fields left out don't restrict. Values in one list are alternatives, while separate
        // fields must all hold: "robe" finds A-100, but its status 3 fails the filter on 4.
        OrderFilter filter;
        QStringList expected;
    } cases[] = {
        { "both ends included", { .shopId = 1, .startDate = day(2), .endDate = day(3) },
            refs({ "C-300", "B-200" }) },
        { "only a start", { .shopId = 1, .startDate = day(3) },
            refs({ "D-400", "C-300", "B-200", "A-100" }) },
        { "only an end", { .shopId = 1, .endDate = day(1) }, refs({ "D-400", "C-300", "B-200", "A-100" }) },
        { "start after end", { .shopId = 1, .startDate = day(3), .endDate = day(2) }, {} },
        { "one status", { .shopId = 1, .statuses = { 3 } }, refs({ "D-400", "A-100" }) },
        { "statuses", { .shopId = 1, .statuses = { 4, 5 } }, refs({ "C-300", "B-200" }) },
        { "payment method exact", { .shopId = 1, .paymentMethods = { QStringLiteral("cash") } },
            refs({ "D-400" }) },
        { "payment method case", { .shopId = 1, .paymentMethods = { QStringLiteral("CASH") } }, {} },
        { "branch", { .shopId = 1, .warehouses = { 8 } }, refs({ "D-400", "B-200" }) },
        { "customer", { .shopId = 1, .customers = { 3 } }, refs({ "C-300" }) },
        { "another shop", { .shopId = 2 }, refs({ "E-500" }) },
        { "filters and term", { .shopId = 1, .term = QStringLiteral("robe"), .statuses = { 4 } }, {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(page(c.filter), c.expected) << c.name;
}

TEST_F(OrderQueryTest, SortKeysDirectionsAndPages)
{
    const OrderFilter shop { .shopId = 1 };
    // The direction is read in any case: "desc" puts 70, 50, 20, 10 in that order.
    EXPECT_EQ(page(shop, 1, 0, QStringLiteral("total"), QStringLiteral("desc")),
        refs({ "C-300", "A-100", "B-200", "D-400" }));
    // With a known key, an empty direction sorts ascending.
    EXPECT_EQ(
        page(shop, 1, 0, QStringLiteral("total"), QString()), refs({ "D-400", "B-200", "A-100", "C-300" }));
    EXPECT_EQ(page(shop, 1, 0, QStringLiteral("created_at"), QStringLiteral("ASC")),
        refs({ "A-100", "B-200", "C-300", "D-400" }));
    // "updated_at" sorts by the creation date too.
    EXPECT_EQ(page(shop, 1, 0, QStringLiteral("updated_at"), QStringLiteral("DESC")),
        refs({ "D-400", "C-300", "B-200", "A-100" }));
    // Any other key: creation date, latest first, whatever the direction.
    EXPECT_EQ(
        page(shop, 1, 0, QString(), QStringLiteral("ASC")), refs({ "D-400", "C-300", "B-200", "A-100" }));
    // Texts sort without regard to case.
    EXPECT_EQ(page(shop, 1, 0, QStringLiteral("paymentMethod"), QStringLiteral("ASC")).first(), u"D-400");

    // Pages count from 1. Four orders in pages of three leave one for page 2; page 3, past the
    // end, and page 0 are empty rather than errors.
    EXPECT_EQ(page(shop, 1, 3), refs({ "D-400", "C-300", "B-200" }));
    EXPECT_EQ(page(shop, 2, 3), refs({ "A-100" }));
    EXPECT_EQ(page(shop, 3, 3), QStringList());
    EXPECT_EQ(page(shop, 0, 3), QStringList());
}
