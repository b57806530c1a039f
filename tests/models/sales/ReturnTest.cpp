#include "SalesTestSupport.h"

#include "../SameRecord.h"
#include "core/i18n/Translator.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Return.h"
#include "database/objectbox/SalesStore.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Return.h"
#include "models/sales/ReturnProduct.h"
#include "support/TempDir.h"

namespace {

Return fixtureReturn()
{
    return readJson<Return>(salesFixture(u"return.json"_s));
}

TEST(ReturnRecord, ReadsTheFixtureAndItsForms)
{
    const Return r = fixtureReturn();
    EXPECT_EQ(r.id, 8100);
    EXPECT_EQ(r.paymentId, 0);
    ASSERT_TRUE(r.products);
    ASSERT_EQ(r.products->size(), 1); // from the text of an array
    EXPECT_EQ(r.products->first().totalAmount, 1500);
    ASSERT_TRUE(r.order);
    EXPECT_EQ(r.getTitle(), u"R42 8100");
    EXPECT_EQ(r.getIndexes(), u"R42 Paul null Amina 670000002 #P-501");

    const Json full = r.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,status,user_id,payment_id,customer_id,warehouse_id,products,photos,total,total_amount,"
               "description,"
               "payment_method,reason_id,action_id,created_at,arrival_date,shop_id,shop,order,user,creator,"
               "validator,"
               "processor,shipper,receiver,customer,warehouse"));
    EXPECT_EQ(full.value(u"total").toText(), u"1500.0");
    const Return back = throughCache(r);
    EXPECT_EQ(back.orderId, 0); // the full form does not carry these
    EXPECT_EQ(back.creatorId, 0);
    EXPECT_EQ(back.totalAmount, r.totalAmount);
    EXPECT_EQ(back.description, r.description);
    EXPECT_EQ(back.products->size(), 1);

    const Json server = r.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf(
            "id,customer_id,warehouse_id,status,user_id,payment_id,reason_id,action_id,products,photos,total,"
            "total_amount,description,payment_method,created_at,shop_id,order_id"));
    EXPECT_EQ(server.value(u"created_at").toText(), u"2024-05-03 09:30:00.000");
    Return blank;
    blank.products.reset();
    EXPECT_EQ(blank.toServerJson().value(u"products").toText(), u"null");
    // Every value but null becomes a form field: a return without id sends none.
    const auto fields = formFieldsOf(blank.toServerJson());
    EXPECT_TRUE(std::none_of(fields.cbegin(), fields.cend(), [](const auto &f) { return f.first == u"id"; }));
}

TEST(ReturnRecord, ReadingRules)
{
    const Return empty = readText<Return>("{}");
    EXPECT_FALSE(empty.id);
    EXPECT_TRUE(empty.products->isEmpty());
    EXPECT_TRUE(empty.photos->isEmpty());
    EXPECT_TRUE(empty.createdAt.isNone());
    EXPECT_TRUE(readText<Return>(R"({"products": "null"})").products->isEmpty());
    expectOutcomes<Return>({ { R"({"id": "1"})", Outcome::TypeError, "id" },
        { R"({"description": 4})", Outcome::TypeError, "description" },
        { R"({"total": "a lot"})", Outcome::FormatError, "total" },
        { R"({"order": 4})", Outcome::TypeError, "order" },
        { R"({"products": "[{\"id\": 1}]"})", Outcome::FormatError, "products[0].total_amount" } });
}

TEST(ReturnWorkflow, LinesTotalsAndSteps)
{
    SalesContext context;
    context.staffWarehouseId = 2;
    context.staffWarehouse = branch(2);
    Return r;
    r.products.reset();
    r.calculateTotal();
    EXPECT_EQ(r.totalAmount, 0);
    ReturnProduct scanned;
    scanned.orderItemId = 9;
    r.addStockProduct(scanned);
    EXPECT_FALSE(r.products); // nothing added to a list that is none

    OrderProduct sold(3, 100, 300);
    sold.id = 7001;
    r.addOrderProduct(sold);
    ASSERT_EQ(r.products->size(), 1);
    EXPECT_EQ(r.products->first().quantity, 1);
    EXPECT_EQ(r.totalAmount, 300); // the order line's total until the form changes the quantity
    EXPECT_EQ(r.products->first().warehouseId, 2);
    r.addOrderProduct(sold); // ticked again: taken out
    EXPECT_TRUE(r.products->isEmpty());
    EXPECT_EQ(r.totalAmount, 0);

    r.addOrderProduct(sold);
    ReturnProduct edited = r.products->first();
    edited.quantity = 2;
    edited.totalAmount = 200;
    r.addStockProduct(edited); // id 0: replaces the line of the same order line
    EXPECT_EQ(r.products->size(), 1);
    EXPECT_EQ(r.totalAmount, 200);
    ReturnProduct other;
    other.id = 5;
    other.orderItemId = 8;
    other.totalAmount = 50;
    r.addStockProduct(other);
    EXPECT_EQ(r.products->size(), 2);
    EXPECT_EQ(r.totalAmount, 250);

    Return unsaved;
    EXPECT_EQ(unsaved.getStatusText(), tr_("Not saved"));
    EXPECT_EQ(unsaved.getStatusColor(), u"#FFF44336");
    EXPECT_EQ(unsaved.getActionText(), tr_("Validate"));
    EXPECT_EQ(unsaved.getActionUrl(), u"/return/action/validate/null");
    Return saved;
    saved.id = 8;
    struct Step
    {
        qint64 status;
        const char *text;
        const char *url;
    };
    for (const Step &s :
        { Step { 1, "Validated", "/return/action/process/8" },
            { 2, "Processed", "/return/action/delivered/8" }, { -1, "Canceled", "/return/action/validate/8" },
            { 3, "Delivered", "-" }, { 5, "5", "-" }, { -2, "Placed", "-" } }) {
        saved.status = s.status;
        EXPECT_EQ(saved.getStatusText(), tr_(s.text)) << s.status;
        EXPECT_EQ(saved.getActionUrl(), QString::fromLatin1(s.url)) << s.status;
        EXPECT_EQ(saved.hasAction(), saved.getActionUrl() != u"-") << s.status;
    }
    saved.status = -1;
    EXPECT_EQ(saved.getActionText(), u"-");
    EXPECT_NE(saved.getActionTextDescription(), u"-");
}

class ReturnStore : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = openSalesTestStore(path());
    }
    std::shared_ptr<objectstore::Store> store;
};

TEST_F(ReturnStore, StoredTwiceIsOneEntityRebuiltWithItsLinesAndOrder)
{
    Order order = readJson<Order>(salesFixture(u"order.json"_s));
    order.toObjectBox(*store);
    const Return r = fixtureReturn();
    r.toObjectBox(*store);
    r.toObjectBox(*store);
    const std::vector<objectbox::Return> stored = store->box<objectbox::Return>().getAll();
    ASSERT_EQ(stored.size(), 1u);
    const Return back = Return::fromObjectBox(*store, stored.front());
    EXPECT_EQ(back.id, 8100);
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.totalAmount, 1500);
    ASSERT_TRUE(back.order);
    EXPECT_EQ(back.order->reference, u"R42");
    ASSERT_TRUE(back.products);
    ASSERT_EQ(back.products->size(), 1);
    EXPECT_EQ(back.products->first().id, 8101);
    ASSERT_TRUE(back.customer);
    EXPECT_EQ(back.createdDate().dateTime, QDateTime(QDate(2024, 5, 3), QTime(9, 30)));

    Return undated = r;
    undated.createdAt = HeldDate(Json(u"soon"_s));
    EXPECT_THROW(undated.toObjectBox(*store), std::invalid_argument);
}

// A return stored and read back offline: its photos and the people who handled it come back with
// it, so its form shows its photos and, stored again, its search text still names them.
TEST_F(ReturnStore, ComesBackWholeWithItsPhotosAndPeople)
{
    Json j = Json::parse(salesFixture(u"return.json"_s));
    const char *people[][3] = { { "user", "user_id", "77" }, { "creator", "creator_id", "12" },
        { "validator", "validator_id", "13" }, { "processor", "processor_id", "15" },
        { "shipper", "shipper_id", "16" } };
    for (const auto &person : people) {
        const QByteArray id(person[2]);
        j.set(QString::fromLatin1(person[1]), Json(id.toLongLong()));
        j.set(QString::fromLatin1(person[0]),
            json((R"({"id": )" + id + R"(, "name": "Agent )" + id + R"("})").constData()));
    }
    j.set(u"receiver"_s, json(R"({"id": 18, "name": "Receveur"})"));
    const Return r = readJson<Return>(j.dump());
    Order order = readJson<Order>(salesFixture(u"order.json"_s));
    // A customer without a creation time is stamped with the time it is stored.
    ASSERT_TRUE(order.customer);
    order.customer->createdAt = Json(u"2024-05-01 08:00:00"_s);
    order.toObjectBox(*store);
    const objectbox::SaleOrder storedOrder = *objectbox::getOrder(*store, u"R42"_s);

    const objectbox::Return e = r.toObjectBox(*store);
    const Return back = Return::fromObjectBox(*store, e);

    Return expected = r;
    int n = 0;
    const auto own = [&](const auto &record, auto read) {
        return throughItsOwnStore(filePath(u"own-"_s + QString::number(++n)), record, read);
    };
    expected.photos = QList<Photo> { own(r.photos->first(),
        [](objectstore::Store &, const objectbox::Photo &p) { return Photo::fromObjectBox(p); }) };
    for (Nullable<User> *person :
        { &expected.user, &expected.creator, &expected.validator, &expected.processor, &expected.shipper })
        *person = own(**person,
            [](objectstore::Store &s, const objectbox::User &u) { return User::fromObjectBox(s, u); });
    // The return keeps no receiver id to find its receiver by; the customer is the order's to
    // store, and so is the branch, found by the return's branch id.
    expected.receiver = nullptr;
    expected.customer = own(*order.customer,
        [](objectstore::Store &s, const objectbox::Customer &c) { return Customer::fromObjectBox(s, c); });
    ASSERT_TRUE(order.warehouse);
    EXPECT_EQ(order.warehouse->id, 2);
    expected.warehouse = own(*order.warehouse,
        [](objectstore::Store &, const objectbox::Warehouse &w) { return Warehouse::fromObjectBox(w); });
    expected.order = Order::fromObjectBox(*store, storedOrder);
    // Dates come back as date values, in local time.
    expected.createdAt = HeldDate(MicroDateTime(QDateTime(QDate(2024, 5, 3), QTime(9, 30))));
    // The line comes back as the store reads it beside its order.
    expected.products = QList<ReturnProduct> { ReturnProduct::fromObjectBox(
        *store, r.products->first().toObjectBox(*store, u"R42"_s)) };
    expectSameRecord(expected, back);

    // Stored again, it names its people (and its line its product, read back with it).
    EXPECT_EQ(back.toObjectBox(*store).indexes, u"R42 Agent 13 Agent 12 Amina 670000002 Kente scarf");
}

} // namespace

namespace {

// A line taken off a stored order or return (offline, before the import sends it) is no longer
// stored: neither read back nor sent again. Another return of the same order keeps its lines.
TEST_F(ReturnStore, LinesTakenOffStayOff)
{
    Order order = readJson<Order>(salesFixture(u"order.json"_s));
    ASSERT_EQ(order.products->size(), 3);
    order.toObjectBox(*store);
    const QString cardUid = order.products->at(2).uid;
    order.products->removeAt(1);
    Order orderBack = Order::fromObjectBox(*store, *objectbox::getOrder(*store, u"R42"_s));
    EXPECT_EQ(orderBack.products->size(), 3); // not stored again yet
    order.toObjectBox(*store);
    orderBack = Order::fromObjectBox(*store, *objectbox::getOrder(*store, u"R42"_s));
    ASSERT_EQ(orderBack.products->size(), 2);
    EXPECT_EQ(orderBack.products->at(1).uid, cardUid);
    EXPECT_EQ(objectbox::getOrderProducts(*store, u"R42"_s).size(), 2u);

    Return r = fixtureReturn();
    ReturnProduct second = r.products->first();
    second.id = 8102;
    second.type = u"collection"_s;
    second.typeId = 901;
    r.products->append(second);
    r.toObjectBox(*store);
    Return other = fixtureReturn(); // another return of the same order
    other.id = 8200;
    (*other.products)[0].id = 8201;
    (*other.products)[0].returnId = 8200;
    (*other.products)[0].typeId = 777;
    other.toObjectBox(*store);
    ASSERT_EQ(objectbox::getReturnProducts(*store, u"R42"_s).size(), 3u);

    r.products->removeFirst();
    r.toObjectBox(*store);
    const Return back = Return::fromObjectBox(*store, *objectbox::getReturn(*store, u"8100"_s));
    ASSERT_EQ(back.products->size(), 1);
    EXPECT_EQ(back.products->first().id, 8102);
    const Return otherBack = Return::fromObjectBox(*store, *objectbox::getReturn(*store, u"8200"_s));
    ASSERT_EQ(otherBack.products->size(), 1);
    EXPECT_EQ(otherBack.products->first().id, 8201);
}

} // namespace
