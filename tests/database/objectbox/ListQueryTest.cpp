/*
 * Checks paged list queries and their counts against small sets of stored records. Each test puts
 * records straight into the typed boxes, then hands a filter to keysOf, which runs the list and
 * the count with that same filter and boils the rows down to short texts compared in order. Dates
 * and the order of the puts decide the expected order, so a change to either changes the expected
 * keys. Every filter names a shop, since the same boxes can hold records of several shops.
 */
#include "ServiceTestStore.h"

#include <gtest/gtest.h>

#include <functional>

using namespace objectbox;

namespace {

// The keys of a page, in order, once the count has been checked against the
// whole list.
template<typename T, typename Filter>
QStringList keysOf(QCoro::Task<std::vector<T>> (ObjectBox::*list)(const Filter &, std::int64_t, std::int64_t)
                       const,
    QCoro::Task<std::int64_t> (ObjectBox::*count)(const Filter &) const, ObjectBox &box, const Filter &filter,
    const std::function<QString(const T &)> &key)
{
    // Page 1 with size 0 asks for everything on one page. A size that cut the rows off would make
    // the count check below fail as soon as more rows match.
    const std::vector<T> rows = settle((box.*list)(filter, 1, 0));
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. After
    // a mismatch the keys still go back to the caller, so a test can report both a wrong count and
    // wrong rows.
    EXPECT_EQ(settle((box.*count)(filter)), static_cast<std::int64_t>(rows.size()));
    QStringList keys;
    for (const T &row : rows)
        keys.append(key(row));
    return keys;
}

// Reads each name byte by byte as Latin-1, so this is for plain ASCII keys only. Expected texts
// with accents are written as QStringLiteral in the test that needs them.
QStringList keys(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out.append(QString::fromLatin1(n));
    return out;
}

} // namespace

class ListQueryTest : public ServiceTest
{
};

TEST_F(ListQueryTest, CustomersByTermStatusBranchAndDate)
{
    auto put = [&](const char *uid, const char *name, const char *email, int created, std::int64_t status,
                   std::int64_t branch, std::int64_t shop = 1) {
        Customer c;
        c.uid = QString::fromLatin1(uid);
        c.name = QString::fromLatin1(name);
        c.email = QString::fromLatin1(email);
        c.createdAt = day(created);
        c.status = status;
        c.warehouseId = branch;
        c.shopId = shop;
        box().customerBox.put(c);
    };
    put("1", "Awa", "", 1, 1, 8);
    // The only customer with an email, in capitals, so the lower-case term bintou@ has to ignore
    // case; the @ keeps the name, which lacks one, from matching.
    put("2", "Bintou", "BINTOU@mail.sn", 2, -1, 9);
    // A second Awa in shop 2 with the same status and branch as the first. If a query lost its
    // shop condition, this uid 3 would turn up in the results.
    put("3", "Awa", "", 3, 1, 8, 2);
    // Made for no branch in particular: one of every branch's.
    put("4", "Chloe", "", 4, 1, 0);
    const auto uid = [](const Customer &c) { return c.uid; };
    // Each case adds at most one kind of condition to shop 1, with the newest createdAt first:
    // customer 4, then 2, then 1. Status -2 lets every status through, while -1 is a real status,
    // held by customer 2. Branch 9 finds customer 2 and also customer 4, whose branch is 0. The
    // day case runs from day(1, 0) to day(1, 23) and takes in customer 1 alone, because 2 and 4
    // were created on later days.
    const struct
    {
        const char *name;
        ContactFilter filter;
        QStringList expected;
    } cases[] = {
        // An empty term is contained in every stored text.
        { "empty term", { .shopId = 1 }, keys({ "4", "2", "1" }) },
        { "name with case", { .shopId = 1, .term = QStringLiteral("Awa") }, keys({ "1" }) },
        // A part of the name in any case, as the server finds it.
        { "name in other case", { .shopId = 1, .term = QStringLiteral("awa") }, keys({ "1" }) },
        { "part of the name", { .shopId = 1, .term = QStringLiteral("INTO") }, keys({ "2" }) },
        { "email in any case", { .shopId = 1, .term = QStringLiteral("bintou@") }, keys({ "2" }) },
        { "every status", { .shopId = 1, .status = -2 }, keys({ "4", "2", "1" }) },
        { "status -1", { .shopId = 1, .status = -1 }, keys({ "2" }) },
        { "status 1", { .shopId = 1, .status = 1 }, keys({ "4", "1" }) },
        { "branch", { .shopId = 1, .warehouses = { 9 } }, keys({ "4", "2" }) },
        { "one day", { .shopId = 1, .startDate = day(1, 0), .endDate = day(1, 23) }, keys({ "1" }) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(keysOf<Customer>(
                      &ObjectBox::getCustomersPaginated, &ObjectBox::getCustomersCount, box(), c.filter, uid),
            c.expected)
            << c.name;
}

TEST_F(ListQueryTest, ASupplierWithoutDateIsLastAndLeftOutOfDateRanges)
{
    for (int i = 0; i < 3; ++i) {
        Supplier s;
        s.uid = QString::number(i);
        s.shopId = 1;
        // Supplier 1 keeps an unset date. It sits between two dated ones in store order, so its
        // place at the end can only come from how a missing date is sorted.
        if (i != 1)
            s.createdAt = day(i + 1);
        box().supplierBox.put(s);
    }
    const auto uid = [](const Supplier &s) { return s.uid; };
    EXPECT_EQ(keysOf<Supplier>(&ObjectBox::getSuppliersPaginated, &ObjectBox::getSuppliersCount, box(),
                  ContactFilter { .shopId = 1 }, uid),
        keys({ "2", "0", "1" }));
    // The range starts at the very date of supplier 0, day(1), so its lower end counts as inside.
    // Supplier 1 drops out because it has no date to compare.
    EXPECT_EQ(keysOf<Supplier>(&ObjectBox::getSuppliersPaginated, &ObjectBox::getSuppliersCount, box(),
                  ContactFilter { .shopId = 1, .startDate = day(1), .endDate = day(9) }, uid),
        keys({ "2", "0" }));
}

// A count agrees with its list, also where a search reaches a property
// that only the list used to read, or a filter only the list used to apply.
TEST_F(ListQueryTest, CountsAgreeWithTheirListsOnEveryCondition)
{
    Purchase p;
    p.reference = QStringLiteral("P-1");
    p.supplierName = QStringLiteral("Dupont SARL");
    p.shopId = 1;
    box().purchaseBox.put(p);
    const auto reference = [](const Purchase &x) { return x.reference; };
    EXPECT_EQ(keysOf<Purchase>(&ObjectBox::getPurchasesPaginated, &ObjectBox::getPurchasesCount, box(),
                  SupplyFilter { .shopId = 1, .term = QStringLiteral("dupont") }, reference),
        keys({ "P-1" }));

    for (int i = 0; i < 4; ++i) {
        Trackable t;
        t.uid = QString::number(i);
        t.shopId = 1;
        // Branches alternate 0, 1, 0, 1 while stocks run from 0 to 3, so a branch filter picks two
        // rows and a stock filter one.
        t.warehouseId = i % 2;
        t.stockId = i;
        t.status = 1;
        t.updatedAt = day(i + 1);
        box().trackableBox.put(t);
    }
    const auto uid = [](const Trackable &x) { return x.uid; };
    // Rows 1 and 3 are in branch 1; the later updatedAt puts 3 first. Rows 0 and 2 carry branch 0
    // and stay out, unlike the customer of branch 0, which belongs to every branch.
    EXPECT_EQ(keysOf<Trackable>(&ObjectBox::getTrackablesPaginated, &ObjectBox::getTrackablesCount, box(),
                  TrackableFilter { .shopId = 1, .statuses = { 1 }, .warehouses = { 1 } }, uid),
        keys({ "3", "1" }));
    EXPECT_EQ(keysOf<Trackable>(&ObjectBox::getTrackablesPaginated, &ObjectBox::getTrackablesCount, box(),
                  TrackableFilter { .shopId = 1, .stocks = { 2 } }, uid),
        keys({ "2" }));
}

TEST_F(ListQueryTest, ListingsByPriceTypeAndTermLatestStoredFirst)
{
    // Prices differ from row to row and serve as the keys. They also rise in the order of the
    // puts, so latest stored first reads as falling prices: 600, 500, 200, 100, 0.
    const struct
    {
        const char *type;
        double price;
        const char *description;
    } rows[] = { { "product", 0, "Sac" }, { "variant", 100, "" }, { "Product", 200, "" },
        { "collection", 500, "" }, { "product", 600, "" } };
    for (const auto &r : rows) {
        Sell s;
        s.uid = QString::fromLatin1(r.type) + QString::number(r.price);
        s.type = QString::fromLatin1(r.type);
        s.price = r.price;
        s.description = QString::fromLatin1(r.description);
        s.shopId = 1;
        box().sellBox.put(s);
    }
    const auto price = [](const Sell &s) { return QString::number(s.price); };
    // A lone lower price of 100 finds 100 and 0, so the range runs downwards from it. The reversed
    // bounds 500 and 200 still span 200 to 500 with both ends included, which leaves out 100 and
    // 600. The type is matched in any case and by a part: PROD finds product twice and Product
    // once, but neither variant nor collection.
    const struct
    {
        const char *name;
        SellFilter filter;
        QStringList expected;
    } cases[] = {
        { "no price bounds", { .shopId = 1 }, keys({ "600", "500", "200", "100", "0" }) },
        { "upper bound unset", { .shopId = 1, .lowerPrice = 100 }, keys({ "100", "0" }) },
        { "bounds reversed", { .shopId = 1, .lowerPrice = 500, .upperPrice = 200 }, keys({ "500", "200" }) },
        { "type in any case", { .shopId = 1, .type = QStringLiteral("PROD") }, keys({ "600", "200", "0" }) },
        { "description with case", { .shopId = 1, .term = QStringLiteral("Sac") }, keys({ "0" }) },
        { "description in other case", { .shopId = 1, .term = QStringLiteral("sac") }, keys({ "0" }) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            keysOf<Sell>(&ObjectBox::getSellsPaginated, &ObjectBox::getSellsCount, box(), c.filter, price),
            c.expected)
            << c.name;
}

TEST_F(ListQueryTest, StocksByLevelStateAndSku)
{
    const char *states[] = { "low", "LOW", "high" };
    for (int i = 0; i < 3; ++i) {
        Stock s;
        s.uid = QString::number(i);
        s.sku = QStringLiteral("SKU-%1").arg(i);
        s.levelState = QString::fromLatin1(states[i]);
        s.indexes = QStringLiteral("tissu wax");
        s.updatedAt = day(i + 1);
        s.shopId = 1;
        box().stockBox.put(s);
    }
    const auto uid = [](const Stock &s) { return s.uid; };
    auto list = [&](StockFilter f) {
        return keysOf<Stock>(&ObjectBox::getStocksPaginated, &ObjectBox::getStocksCount, box(), f, uid);
    };
    EXPECT_EQ(list({ .shopId = 1 }), keys({ "2", "1", "0" }));
    // The level state is compared with case: low finds row 0 and not row 1, whose state is LOW.
    // The term checks that follow ignore case.
    EXPECT_EQ(list({ .shopId = 1, .levelState = QStringLiteral("low") }), keys({ "0" }));
    EXPECT_EQ(list({ .shopId = 1, .term = QStringLiteral("SKU-1") }), keys({ "1" }));
    EXPECT_EQ(list({ .shopId = 1, .term = QStringLiteral("sku-1") }), keys({ "1" }));
    EXPECT_EQ(list({ .shopId = 1, .term = QStringLiteral("WAX") }), keys({ "2", "1", "0" }));
}

// Each of the other lists: its own key and search texts searched in any
// case, its own date for range and order, its own filter.
TEST_F(ListQueryTest, EveryOtherListSearchesAndSortsByItsOwnProperties)
{
    // Rows come in pairs: number 1 has key K-1, day 1 and owner id 1, number 2 the same with 2.
    // Newest first therefore gives K-2, K-1, and a filter on one id, status or branch leaves a
    // single key. The puts run oldest first, so a list in plain store order would come out as K-1,
    // K-2 and fail.
    for (int i = 1; i <= 2; ++i) {
        const QString key = QStringLiteral("K-%1").arg(i);
        Return r;
        r.uid = key;
        // The accented letters make the ABÎMÉ search below depend on case folding beyond ASCII.
        r.description = QStringLiteral("Abîmé %1").arg(i);
        r.createdAt = day(i);
        r.customerId = i;
        r.shopId = 1;
        box().returnBox.put(r);
        Batch b;
        b.reference = key;
        b.indexes = QStringLiteral("lot %1").arg(i);
        b.arrivalDate = day(i);
        b.supplierId = i;
        b.shopId = 1;
        box().batchBox.put(b);
        Delivery d;
        d.reference = key;
        d.description = QStringLiteral("Colis %1").arg(i);
        d.deliveredDate = day(i);
        d.receiverId = i;
        d.shopId = 1;
        box().deliveryBox.put(d);
        Expense e;
        e.reference_number = key;
        e.description = QStringLiteral("Loyer %1").arg(i);
        e.date = day(i);
        e.categoryId = i;
        e.shopId = 1;
        box().expenseBox.put(e);
        Promotion p;
        p.uid = key;
        p.name = key;
        p.description = QStringLiteral("Soldes %1").arg(i);
        p.startDate = day(i);
        p.status = i;
        p.shopId = 1;
        box().promotionBox.put(p);
        Receiver v;
        v.uid = key;
        v.name = key;
        // %1 is the place marker and the zeros before it are text, giving 77 001 and 77 002, so
        // the term 002 fits the second receiver only.
        v.phone = QStringLiteral("77 00%1").arg(i);
        v.createdAt = day(i);
        v.warehouseId = i;
        v.shopId = 1;
        box().receiverBox.put(v);
    }
    const auto returnKey = [](const Return &x) { return x.uid; };
    EXPECT_EQ(keysOf<Return>(&ObjectBox::getReturnsPaginated, &ObjectBox::getReturnsCount, box(),
                  ReturnFilter { .shopId = 1 }, returnKey),
        keys({ "K-2", "K-1" }));
    EXPECT_EQ(keysOf<Return>(&ObjectBox::getReturnsPaginated, &ObjectBox::getReturnsCount, box(),
                  ReturnFilter { .shopId = 1, .term = QStringLiteral("ABÎMÉ 1") }, returnKey),
        keys({ "K-1" }));
    EXPECT_EQ(keysOf<Return>(&ObjectBox::getReturnsPaginated, &ObjectBox::getReturnsCount, box(),
                  ReturnFilter { .shopId = 1, .term = QStringLiteral("k-1") }, returnKey),
        keys({ "K-1" }));
    EXPECT_EQ(keysOf<Return>(&ObjectBox::getReturnsPaginated, &ObjectBox::getReturnsCount, box(),
                  ReturnFilter { .shopId = 1, .customers = { 2 } }, returnKey),
        keys({ "K-2" }));

    const auto batchKey = [](const Batch &x) { return x.reference; };
    EXPECT_EQ(keysOf<Batch>(&ObjectBox::getBatchesPaginated, &ObjectBox::getBatchesCount, box(),
                  SupplyFilter { .shopId = 1, .term = QStringLiteral("LOT") }, batchKey),
        keys({ "K-2", "K-1" }));
    // Both suppliers are allowed, so the dates alone drop K-1. Start and end are the same moment,
    // day(2), and still find the batch of that moment, so both ends are inside the range.
    EXPECT_EQ(keysOf<Batch>(&ObjectBox::getBatchesPaginated, &ObjectBox::getBatchesCount, box(),
                  SupplyFilter { .shopId = 1, .startDate = day(2), .endDate = day(2), .suppliers = { 1, 2 } },
                  batchKey),
        keys({ "K-2" }));

    const auto deliveryKey = [](const Delivery &x) { return x.reference; };
    EXPECT_EQ(keysOf<Delivery>(&ObjectBox::getDeliveriesPaginated, &ObjectBox::getDeliveriesCount, box(),
                  DeliveryFilter { .shopId = 1, .term = QStringLiteral("K-1") }, deliveryKey),
        keys({ "K-1" }));
    EXPECT_EQ(keysOf<Delivery>(&ObjectBox::getDeliveriesPaginated, &ObjectBox::getDeliveriesCount, box(),
                  DeliveryFilter { .shopId = 1, .receivers = { 1 } }, deliveryKey),
        keys({ "K-1" }));

    const auto expenseKey = [](const Expense &x) { return x.reference_number; };
    EXPECT_EQ(keysOf<Expense>(&ObjectBox::getExpensesPaginated, &ObjectBox::getExpensesCount, box(),
                  ExpenseFilter { .shopId = 1, .term = QStringLiteral("loyer") }, expenseKey),
        keys({ "K-2", "K-1" }));
    EXPECT_EQ(keysOf<Expense>(&ObjectBox::getExpensesPaginated, &ObjectBox::getExpensesCount, box(),
                  ExpenseFilter { .shopId = 1, .categories = { 1 } }, expenseKey),
        keys({ "K-1" }));

    const auto promotionKey = [](const Promotion &x) { return x.uid; };
    EXPECT_EQ(keysOf<Promotion>(&ObjectBox::getPromotionsPaginated, &ObjectBox::getPromotionsCount, box(),
                  PromotionFilter { .shopId = 1, .startDate = day(1), .endDate = day(2) }, promotionKey),
        keys({ "K-2", "K-1" }));
    EXPECT_EQ(keysOf<Promotion>(&ObjectBox::getPromotionsPaginated, &ObjectBox::getPromotionsCount, box(),
                  PromotionFilter { .shopId = 1, .statuses = { 2 } }, promotionKey),
        keys({ "K-2" }));

    const auto receiverKey = [](const Receiver &x) { return x.uid; };
    EXPECT_EQ(keysOf<Receiver>(&ObjectBox::getReceiversPaginated, &ObjectBox::getReceiversCount, box(),
                  ReceiverFilter { .shopId = 1, .term = QStringLiteral("002") }, receiverKey),
        keys({ "K-2" }));
    EXPECT_EQ(keysOf<Receiver>(&ObjectBox::getReceiversPaginated, &ObjectBox::getReceiversCount, box(),
                  ReceiverFilter { .shopId = 1, .warehouses = { 1 } }, receiverKey),
        keys({ "K-1" }));
    EXPECT_EQ(keysOf<Receiver>(&ObjectBox::getReceiversPaginated, &ObjectBox::getReceiversCount, box(),
                  ReceiverFilter { .shopId = 2 }, receiverKey),
        QStringList());
}

TEST_F(ListQueryTest, CampaignsMediaAndSourcesComeInStoreOrder)
{
    // Neither the alphabet nor latest stored first would give this order: those would start with
    // Alpha and Milieu. Only the order of the puts starts with Zèbre.
    for (const char *title : { "Zèbre", "Alpha", "Milieu" }) {
        Campaign c;
        c.uid = QString::fromLatin1(title);
        c.title = QString::fromUtf8(title);
        c.description = QStringLiteral("Rentrée");
        c.shopId = 1;
        box().campaignBox.put(c);
        Medium m;
        m.uid = c.uid;
        m.name = c.title;
        m.shopId = 1;
        box().mediumBox.put(m);
        Source s;
        s.uid = c.uid;
        s.name = c.title;
        s.shopId = 2;
        box().sourceBox.put(s);
    }
    const auto title = [](const Campaign &c) { return c.title; };
    // The outer parentheses around the expected list are needed: the preprocessor splits macro
    // arguments at commas inside braces, but not inside parentheses.
    EXPECT_EQ(keysOf<Campaign>(&ObjectBox::getCampaignsPaginated, &ObjectBox::getCampaignsCount, box(),
                  ChannelFilter { .shopId = 1 }, title),
        (QStringList { QStringLiteral("Zèbre"), QStringLiteral("Alpha"), QStringLiteral("Milieu") }));
    EXPECT_EQ(keysOf<Campaign>(&ObjectBox::getCampaignsPaginated, &ObjectBox::getCampaignsCount, box(),
                  ChannelFilter { .shopId = 1, .term = QStringLiteral("RENTRÉE") }, title)
                  .size(),
        3);
    const auto name = [](const Medium &m) { return m.name; };
    EXPECT_EQ(keysOf<Medium>(&ObjectBox::getMediumsPaginated, &ObjectBox::getMediumsCount, box(),
                  ChannelFilter { .shopId = 1, .term = QStringLiteral("Alpha") }, name),
        keys({ "Alpha" }));
    const auto sourceName = [](const Source &m) { return m.name; };
    EXPECT_EQ(keysOf<Source>(&ObjectBox::getSourcesPaginated, &ObjectBox::getSourcesCount, box(),
                  ChannelFilter { .shopId = 2, .term = QString() }, sourceName)
                  .size(),
        3);
    // Paging applies in store order too.
    const auto second = settle(box().getSourcesPaginated({ .shopId = 2 }, 2, 2));
    // Three sources in pages of two leave one row for page 2, the last one stored. ASSERT stops
    // the test here if the page is empty, before second[0] is read.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, u"Milieu");
}
