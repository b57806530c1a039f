#include "ProcurementTestSupport.h"

#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/support/StatusColours.h"

namespace {

QByteArray supplyLineFixture()
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/stocks/supply_line.json"));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture supply_line.json";
    return file.readAll();
}

BatchProduct lineLeft(qint64 left, const QDateTime &expiry)
{
    BatchProduct line;
    line.quantityLeft = left;
    line.expirationDate = Json(expiry.toString(Qt::ISODateWithMs));
    return line;
}

} // namespace

TEST(BatchProduct, ReadsTheFixtureAndWritesBothForms)
{
    const BatchProduct line = readJson<BatchProduct>(supplyLineFixture());
    EXPECT_EQ(line.totalAmount, 6000);
    EXPECT_EQ(line.purchaseId, 880);
    EXPECT_EQ(line.warehouseId, 5);
    ASSERT_TRUE(line.variant);
    ASSERT_TRUE(line.stock);
    EXPECT_EQ(line.stock->id, 41);
    ASSERT_TRUE(line.purchaseItem);
    EXPECT_EQ(line.purchaseItem->id, 5501);
    ASSERT_TRUE(line.warehouse);
    EXPECT_EQ(line.getTitle(), u"PagneRouge");

    const Json full = line.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,total_amount,status,quantity,quantity_left,purchase_id,batch_id,user_id,currency_code,type,"
            "type_id,shop_id,stock_id,purchase_item_id,shop,stock,purchase_item,expiration_date,batchable"));
    EXPECT_EQ(full.value(u"total_amount"), Json(u"6000.0"_s));
    EXPECT_EQ(full.value(u"batchable"), line.variant->toJson());
    const Json server = line.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,total_amount,status,quantity,quantity_left,purchase_id,batch_id,warehouse_id,type,type_id,"
               "user_id,stock_id,purchase_item_id,expiration_date,shop_id"));
    EXPECT_EQ(server.value(u"expiration_date"), Json(u"2025-03-01T00:00:00.000000Z"_s));

    const BatchProduct undated = readText<BatchProduct>(R"({"id": 1, "total_amount": 2})");
    EXPECT_TRUE(undated.toJson().value(u"expiration_date").isNull());
    EXPECT_EQ(undated.toServerJson().value(u"expiration_date"), Json(u"null"_s));

    expectOutcomes<BatchProduct>({
        { R"({"id": 1})", Outcome::FormatError, "total_amount" },
        { R"({"total_amount": 1})", Outcome::TypeError, "id" },
        { R"({"id": 1, "total_amount": "12.5"})", Outcome::Reads },
        { R"({"id": 1, "total_amount": "much"})", Outcome::FormatError, "total_amount" },
        { R"({"id": 1, "total_amount": 1, "stock": 5})", Outcome::TypeError, "stock" },
    });
    EXPECT_FALSE(readText<BatchProduct>(R"({"id": 1, "total_amount": 1, "type": "product", "batchable": {}})")
                     .product);
}

TEST(BatchProduct, TitlesByType)
{
    const struct
    {
        const char *json;
        const char16_t *title;
    } cases[] = {
        { R"({"type": "product", "type_id": 4})", u"#P-4" },
        { R"({"type": "variant", "type_id": 4, "batchable": {"id": 4, "product": {"id": 1, "title": "Pagne", "price": 1}}})",
            u"Pagne#V-4" },
        { R"({"type": "variant", "type_id": 4})", u"#P-4#V-4" },
        { R"({"type": "collection", "type_id": 4})", u"#C-4" },
        { R"({"type": "product_attribute", "type_id": 4})", u" #PA-4" },
        { R"({"type": "service", "type_id": 4})", u"#service-4" },
    };
    for (const auto &c : cases) {
        const QByteArray json = QByteArray(R"({"id": 1, "total_amount": 1, )") + QByteArray(c.json).mid(1);
        EXPECT_EQ(readJson<BatchProduct>(json).getTitle(), QString::fromUtf16(c.title)) << c.json;
    }
}

TEST(BatchProduct, ExpiryColoursOnTheGivenClock)
{
    const QDateTime now = QDateTime::fromString(u"2025-06-10T12:00:00"_s, Qt::ISODate);
    EXPECT_EQ(lineLeft(5, now.addDays(3)).expirationColor(now), statusColour::orange());
    EXPECT_EQ(lineLeft(5, now.addDays(-1)).expirationColor(now), statusColour::red());
    EXPECT_EQ(lineLeft(5, now.addDays(10)).expirationColor(now), u"");
    EXPECT_EQ(lineLeft(0, now.addDays(-1)).expirationColor(now), u""); // nothing left
    BatchProduct undated = lineLeft(5, now);
    undated.expirationDate = Json(u"soon"_s);
    EXPECT_EQ(undated.expirationColor(now), u"");
    EXPECT_GE(undated.expiration(), QDateTime::currentDateTime().addSecs(-1));
}

class BatchProductStore : public FreshStore
{
};

TEST_F(BatchProductStore, KeyedBySupplyAndItemAndReadBackWithItsStock)
{
    BatchProduct line = readJson<BatchProduct>(supplyLineFixture());
    line.toObjectBox(*store, u"SUP-1"_s);
    line.quantityLeft = 3;
    const objectbox::BatchProduct e = line.toObjectBox(*store, u"SUP-1"_s);
    ASSERT_EQ(all<objectbox::BatchProduct>().size(), 1u);
    EXPECT_EQ(e.uid, u"701");
    EXPECT_EQ(e.quantityLeft, 3);
    EXPECT_EQ(all<objectbox::Warehouse>().size(), 1u);
    line.toObjectBox(*store, u"SUP-2"_s);
    EXPECT_EQ(all<objectbox::BatchProduct>().size(), 2u);

    line.stock->toObjectBox(*store);
    const BatchProduct back = BatchProduct::fromObjectBox(*store, e);
    EXPECT_EQ(back.id, 701);
    EXPECT_EQ(back.purchaseId, 880);
    EXPECT_EQ(back.expiration(), line.expiration());
    ASSERT_TRUE(back.stock);
    EXPECT_EQ(back.stock->id, 41);
    ASSERT_TRUE(back.warehouse);

    BatchProduct badDate = line;
    badDate.typeId = 77;
    badDate.expirationDate = Json(u"next week"_s);
    EXPECT_THROW(badDate.toObjectBox(*store, u"SUP-1"_s), JsonFormatError);
    EXPECT_EQ(all<objectbox::BatchProduct>().size(), 2u);
}
