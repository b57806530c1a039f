#include "ProcurementTestSupport.h"

#include "database/objectbox/Batch.h"
#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/User.h"
#include "models/people/User.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/support/StatusColours.h"

namespace {

Batch fixtureSupply()
{
    return readJson<Batch>(procurementFixture(u"supply.json"_s));
}

PurchaseProduct purchaseLine(qint64 id, qint64 quantity, qint64 received, double total)
{
    PurchaseProduct line(quantity, total, total / double(quantity));
    line.id = id;
    line.batchItemsCount = received;
    line.type = u"product"_s;
    line.typeId = id * 10;
    return line;
}

} // namespace

TEST(Batch, ReadsTheFixtureAndItsListsInEitherShape)
{
    const Batch b = fixtureSupply();
    EXPECT_EQ(b.id, 90);
    EXPECT_EQ(b.paymentId, 0);
    ASSERT_EQ(b.products->size(), 1);
    EXPECT_EQ(b.products->first().purchaseItemId, 5501);
    ASSERT_EQ(b.photos->size(), 1); // from a JSON text
    EXPECT_EQ(b.photos->first().id, 961);
    EXPECT_EQ(b.totalAmount, 6000);
    EXPECT_EQ(b.validatorId, 8);
    ASSERT_TRUE(b.purchase && b.creator && b.receiver && b.supplier && b.warehouse);
    EXPECT_EQ(b.purchase->reference, u"PO-880");

    const Batch bare = readText<Batch>(R"({"products": "null"})");
    EXPECT_FALSE(bare.id);
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.total, 0);
    EXPECT_EQ(bare.userId, 0);
    ASSERT_TRUE(bare.products);
    EXPECT_TRUE(bare.products->isEmpty());
    EXPECT_FALSE(Batch().products); // a supply made here has no list until a line comes

    expectOutcomes<Batch>({
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"total": "lots"})", Outcome::FormatError, "total" },
        { R"({"purchase": 3})", Outcome::TypeError, "purchase" },
        { R"({"products": [{"id": 1}]})", Outcome::FormatError, "products[0].total_amount" },
    });
}

TEST(Batch, FullAndServerForms)
{
    const Batch b = fixtureSupply();
    const Json full = b.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,reference,status,user_id,payment_id,supplier_id,warehouse_id,products,photos,total,total_"
            "amount,"
            "description,payment_method,created_at,arrival_date,shop_id,shop,purchase,user,creator,validator,"
            "processor,shipper,receiver,supplier,warehouse"));
    EXPECT_EQ(full.value(u"total"), Json(u"6000.0"_s));
    EXPECT_TRUE(full.value(u"products").isString());
    const Batch again = readJson<Batch>(full.dump());
    EXPECT_EQ(again.products, b.products);
    EXPECT_EQ(again.supplier, b.supplier);

    const Json server = b.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,reference,supplier_id,warehouse_id,status,user_id,payment_id,products,photos,total,total_"
               "amount,"
               "description,payment_method,created_at,arrival_date,shop_id,purchase_id"));
    EXPECT_EQ(server.value(u"purchase_id"), Json(qint64(880)));
    EXPECT_FALSE(server.value(u"products").dumpText().contains(u"currency_code")); // the lines' server forms

    Batch undated;
    EXPECT_EQ(undated.toServerJson().value(u"arrival_date"), Json(u"null"_s));
    EXPECT_TRUE(undated.toJson().value(u"arrival_date").isNull());
    EXPECT_EQ(undated.toJson().value(u"products"), Json(u"null"_s));
}

TEST(Batch, SearchTextWritesNullForWhatIsMissing)
{
    Batch b = readText<Batch>(R"({"reference": "SUP-1", "creator": {"id": 7, "name": "Awa"},
        "supplier": {"id": 64, "name": "Sahel", "phone": "77"},
        "products": [{"id": 1, "total_amount": 1, "type": "product", "type_id": 4}]})");
    EXPECT_EQ(b.getIndexes(), u"SUP-1 null null Awa Sahel 77 #P-4");
}

TEST(Batch, StatusesAndNextActions)
{
    const struct
    {
        qint64 status;
        QString text, colour, byStatus, byStatusColour, action, question, url;
    } cases[] = {
        { 0, u"Created"_s, statusColour::orange(), u"Created"_s, statusColour::orange(), u"Validate"_s,
            u"Are you sure to validate to this supply?"_s, u"/batch/action/validate/90"_s },
        { 1, u"Validated"_s, statusColour::green(), u"Validated"_s, statusColour::green(), u"-"_s, u"-"_s,
            u"/batch/action/process/90"_s },
        { 2, u"Processed"_s, statusColour::blue(), u"Processed"_s, statusColour::blue(), u"-"_s, u"-"_s,
            u"/batch/action/delivered/90"_s },
        { 3, u"Delivered"_s, statusColour::green(), u"Delivered"_s, statusColour::green(), u"-"_s, u"-"_s,
            u"-"_s },
        { 4, u"Completed"_s, statusColour::blue(), u"-"_s, statusColour::blue(), u"-"_s, u"-"_s, u"-"_s },
        { 5, u"5"_s, statusColour::blue(), u"-"_s, statusColour::lightGreen(), u"-"_s, u"-"_s, u"-"_s },
        { -1, u"Canceled"_s, statusColour::red(), u"Canceled"_s, statusColour::red(), u"-"_s,
            u"Are you sure to validate to this supply?"_s, u"/batch/action/validate/90"_s },
        { -2, u"Placed"_s, statusColour::neutral(), u"Placed"_s, statusColour::neutral(), u"-"_s, u"-"_s,
            u"-"_s },
        { 9, u"9"_s, statusColour::neutral(), u"-"_s, statusColour::neutral(), u"-"_s, u"-"_s, u"-"_s },
    };
    for (const auto &c : cases) {
        Batch b;
        b.id = 90;
        b.status = c.status;
        EXPECT_EQ(b.getStatusText(), c.text) << c.status;
        EXPECT_EQ(b.getStatusColor(), c.colour) << c.status;
        EXPECT_EQ(Batch::getStatusTextByStatus(c.status), c.byStatus) << c.status;
        EXPECT_EQ(Batch::getStatusColorByStatus(c.status), c.byStatusColour) << c.status;
        EXPECT_EQ(b.getActionText(), c.action) << c.status;
        EXPECT_EQ(b.getActionTextDescription(), c.question) << c.status;
        EXPECT_EQ(b.getActionUrl(), c.url) << c.status;
    }
    Batch unsaved;
    unsaved.status = 2;
    EXPECT_EQ(unsaved.getStatusText(), u"Not saved");
    EXPECT_EQ(unsaved.getStatusColor(), statusColour::red());
}

TEST(Batch, LinesFromAPurchaseAndTheAmount)
{
    FakeContext context;
    context.staffWarehouse = readText<Warehouse>(R"({"id": 5, "name": "Plateau"})");
    Batch b;
    b.addPurchaseProduct(purchaseLine(1, 10, 4, 5000));
    ASSERT_TRUE(b.products);
    ASSERT_EQ(b.products->size(), 1);
    const BatchProduct taken = b.products->first();
    EXPECT_EQ(taken.quantity, 6); // what is still to be received
    EXPECT_EQ(taken.totalAmount, 3000); // those 6 at the purchase line's unit price of 500
    EXPECT_EQ(taken.status, 1);
    EXPECT_EQ(taken.purchaseItemId, 1);
    EXPECT_EQ(taken.warehouseId, 5);
    ASSERT_TRUE(taken.warehouse);
    EXPECT_TRUE(taken.expirationDate.isNull());

    b.addPurchaseProduct(purchaseLine(2, 2, 0, 1500));
    EXPECT_EQ(b.totalAmount, 4500);
    b.addPurchaseProduct(purchaseLine(2, 2, 0, 1500)); // the same line again takes it out
    EXPECT_EQ(b.products->size(), 1);
    EXPECT_EQ(b.totalAmount, 3000);

    BatchProduct edited = taken;
    edited.totalAmount = 4000;
    b.addStockProduct(edited); // matched by its purchase line while it has no id
    ASSERT_EQ(b.products->size(), 1);
    EXPECT_EQ(b.totalAmount, 4000);
    BatchProduct other;
    other.id = 33;
    other.totalAmount = 100;
    b.addStockProduct(other);
    EXPECT_EQ(b.products->size(), 2);
    EXPECT_EQ(b.totalAmount, 4100);

    Batch noList;
    noList.addStockProduct(other);
    EXPECT_FALSE(noList.products);
    EXPECT_EQ(noList.totalAmount, 0);
}

TEST(Batch, DatesPictureAndOwnership)
{
    const Batch b = fixtureSupply();
    EXPECT_EQ(b.arrivalAtDate(), QDateTime(QDate(2024, 5, 6), QTime(10, 30)));
    EXPECT_EQ(b.getPhoto(), b.supplier->getPhoto());
    EXPECT_EQ(Batch().getPhoto(), u"");
    FakeContext context;
    EXPECT_FALSE(b.isAdmin());
    context.signedIn = true;
    context.userShops = { readText<Shop>(R"({"id": 41, "title": "Autre"})") };
    EXPECT_FALSE(b.isAdmin());
    context.userShops.append(readText<Shop>(R"({"id": 42, "title": "Awa"})"));
    EXPECT_TRUE(b.isAdmin());
}

class BatchStore : public FreshStore
{
};

TEST_F(BatchStore, StoredUnderItsReferenceWithItsServerIdAndReadBack)
{
    Batch b = fixtureSupply();
    b.toObjectBox(*store);
    b.description = u"Corrigé"_s;
    const objectbox::Batch e = b.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Batch>().size(), 1u);
    EXPECT_EQ(all<objectbox::Batch>()[0].description, u"Corrigé");
    EXPECT_EQ(e.products, QList<qint64>({ 701 }));
    EXPECT_EQ(e.photos, QList<qint64>({ 961 }));
    EXPECT_EQ(all<objectbox::BatchProduct>().size(), 1u);
    EXPECT_EQ(all<objectbox::User>().size(), 3u); // creator, validator and receiver

    const Batch back = Batch::fromObjectBox(*store, e);
    EXPECT_EQ(back.id, 90); // so that its workflow steps still name it
    EXPECT_EQ(back.getActionUrl(), u"/batch/action/process/90");
    EXPECT_EQ(back.reference, u"SUP-90");
    ASSERT_EQ(back.products->size(), 1);
    EXPECT_EQ(back.products->first().id, 701);
    ASSERT_EQ(back.photos->size(), 1);
    ASSERT_TRUE(back.supplier && back.warehouse && back.creator && back.validator);
    EXPECT_EQ(back.validator->name, u"Moussa Diop");
    EXPECT_FALSE(back.receiver);
    EXPECT_EQ(back.arrivalAtDate(), b.arrivalAtDate());
    EXPECT_EQ(back.createdDate(), b.createdDate());

    Batch bad = b;
    bad.reference = u"SUP-91"_s;
    bad.arrivalDate = Json(u"lundi"_s);
    EXPECT_THROW(bad.toObjectBox(*store), JsonFormatError);
    EXPECT_EQ(all<objectbox::Batch>().size(), 1u);
}
