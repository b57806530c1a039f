/*
 * Checks one line of a return: how it is read, its full and server forms, the title it shows, and
 * how it is rebuilt from a store. Stored lines are kept under their order's reference, R42 here,
 * and reading one back fetches its linked records, such as the order line, from the same store.
 * The store cases therefore write the order line first, then the return line, then read.
 */
#include "SalesTestSupport.h"

#include "../SameRecord.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/ReturnProduct.h"
#include "database/objectbox/SalesStore.h"
#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/ReturnProduct.h"
#include "models/shop/Shop.h"
#include "support/TempDir.h"

namespace {

// Parses the fixture anew on each call and returns a value, so a test can change its copy freely.
ReturnProduct fixtureReturnLine()
{
    return readJson<ReturnProduct>(salesFixture(u"return_line.json"_s));
}

TEST(ReturnLineRecord, ReadsTheFixtureAndBothForms)
{
    const ReturnProduct line = fixtureReturnLine();
    EXPECT_EQ(line.totalAmount, 1500);
    ASSERT_TRUE(line.product);
    EXPECT_EQ(line.getTitle(), u"Kente scarf");
    EXPECT_EQ(line.expiration().dateTime.date(), QDate(2025, 1, 31));

    // The full form nests the shop, stock, order item and returned item, but has no key for the
    // branch.
    const Json full = line.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,total_amount,status,quantity,quantity_left,order_id,return_id,user_id,currency_code,type,"
               "type_id,"
               "shop_id,stock_id,order_item_id,shop,stock,order_item,expiration_date,returnable"));
    EXPECT_EQ(full.value(u"total_amount").toText(), u"1500.0");
    ReturnProduct expected = line; // the full form carries no branch
    // Both the branch id and the branch itself are cleared, as neither has a key in the form the
    // cache reads.
    expected.warehouseId = 0;
    expected.warehouse = nullptr;
    EXPECT_EQ(throughCache(line), expected);

    // The server form is flat: linked records go as ids, and warehouse_id, absent from the full
    // form, is among them.
    const Json server = line.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,total_amount,status,quantity,quantity_left,order_id,return_id,warehouse_id,type,type_id,"
               "user_id,"
               "stock_id,order_item_id,expiration_date,shop_id"));
    // With no expiry date, the server form writes the word "null" and the full form a JSON null.
    // Missing order and return ids read 0.
    const ReturnProduct bare = readText<ReturnProduct>(R"({"id": 1, "total_amount": 0})");
    EXPECT_EQ(bare.toServerJson().value(u"expiration_date").toText(), u"null");
    EXPECT_TRUE(bare.toJson().value(u"expiration_date").isNull());
    EXPECT_EQ(bare.orderId, 0);
    EXPECT_EQ(bare.returnId, 0);
}

TEST(ReturnLineRecord, ReadingRulesAndTitles)
{
    // Both id and total_amount are required, and they fail differently: a missing total is a
    // format error, a missing id a type error. For a product, returnable must be an object, though
    // an empty one will do; with an unknown type, an object there is accepted too.
    expectOutcomes<ReturnProduct>({ { R"({"id": 1})", Outcome::FormatError, "total_amount" },
        { R"({"total_amount": 1})", Outcome::TypeError, "id" },
        { R"({"id": 1, "total_amount": 1, "quantity": "1"})", Outcome::TypeError, "quantity" },
        { R"({"id": 1, "total_amount": 1, "type": "product", "returnable": 4})", Outcome::TypeError,
            "returnable" },
        { R"({"id": 1, "total_amount": 1, "type": "product", "returnable": {}})", Outcome::Reads },
        { R"({"id": 1, "total_amount": 1, "type": "other", "returnable": {"id": 2}})", Outcome::Reads } });

    // The JSON of a line and the title expected from it.
    struct Case
    {
        const char *json;
        const char *title;
    };
    // Titles fall back to the type and type_id when no name is known. A variant uses its id for
    // both halves, so 9 gives "#P-9 - #V-9"; an attribute keeps a leading space; an unlisted type
    // shows its own name. The last row has a product, but one without a title, and still gets
    // "#P-2".
    for (const Case &c :
        {
            Case { R"({"id": 1, "total_amount": 1, "type": "variant", "type_id": 9})", "#P-9 - #V-9" },
            Case { R"({"id": 1, "total_amount": 1, "type": "product_attribute", "type_id": 4})", " #PA-4" },
            Case { R"({"id": 1, "total_amount": 1, "type": "collection", "type_id": 3})", "#C-3" },
            Case { R"({"id": 1, "total_amount": 1, "type": "service", "type_id": 2})", "#service-2" },
            Case {
                R"({"id": 1, "total_amount": 1, "type": "product", "type_id": 2, "returnable": {"id": 2, "price": 1}})",
                "#P-2" },
        }) {
        EXPECT_EQ(readText<ReturnProduct>(c.json).getTitle(), QString::fromUtf8(c.title)) << c.json;
    }
}

// Opens a store of its own for each test, in a temporary directory.
class ReturnLineStore : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        store = openSalesTestStore(path());
    }
    std::shared_ptr<objectstore::Store> store;
};

TEST_F(ReturnLineStore, StoresUnderTheOrderReferenceAndFindsItsOrderLine)
{
    OrderProduct orderLine = readJson<OrderProduct>(salesFixture(u"order_line.json"_s));
    // Stored before the return lines are read, so that back.orderItem below has an order line to
    // find under R42.
    orderLine.toObjectBox(*store, u"R42"_s);

    ReturnProduct line = fixtureReturnLine();
    line.toObjectBox(*store, u"R42"_s);
    ReturnProduct other = line; // a line of another return of the same order, same item
    // Only the id differs, yet one entity remains and it holds 8102: a line is not told apart by
    // its id alone.
    other.id = 8102;
    other.toObjectBox(*store, u"R42"_s);
    const std::vector<objectbox::ReturnProduct> stored = objectbox::getReturnProducts(*store, u"R42"_s);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().uid, u"8102");
    EXPECT_EQ(stored.front().condition, u"");

    // Reading needs the store as well as the entity, as the branch and the order line are looked
    // up there.
    const ReturnProduct back = ReturnProduct::fromObjectBox(*store, stored.front());
    EXPECT_EQ(back.id, 8102);
    EXPECT_EQ(back.warehouseId, 2);
    ASSERT_TRUE(back.warehouse);
    ASSERT_TRUE(back.orderItem);
    EXPECT_EQ(back.orderItem->uid, orderLine.uid);
    EXPECT_TRUE(back.expirationDate.isNull());
}

TEST_F(ReturnLineStore, ComesBackWholeWithTheItemItsOrderLineStored)
{
    // The returned item, its stock and its order line are in the store as the order put them.
    OrderProduct orderLine = readJson<OrderProduct>(salesFixture(u"order_line.json"_s));
    orderLine.toObjectBox(*store, u"R42"_s);
    // Read back rather than reused, because storing shortens the linked records and the return
    // line is expected to carry that stored form.
    const OrderProduct storedOrderLine
        = OrderProduct::fromObjectBox(*store, objectbox::getOrderProducts(*store, u"R42"_s).front());

    const ReturnProduct line = fixtureReturnLine();
    line.toObjectBox(*store, u"R42"_s);
    const ReturnProduct back
        = ReturnProduct::fromObjectBox(*store, objectbox::getReturnProducts(*store, u"R42"_s).front());

    // Starts from the fixture and replaces just the parts that come from the store, so the
    // comparison covers the remaining fields too.
    ReturnProduct expected = line;
    expected.expirationDate = Json(); // not kept
    expected.warehouse = storedOrderLine.warehouse;
    expected.stock = storedOrderLine.stock;
    expected.product = storedOrderLine.product; // both in their short form
    expected.orderItem = storedOrderLine;
    expectSameRecord(expected, back);
    EXPECT_EQ(back.getTitle(), u"Kente scarf");
}

} // namespace
