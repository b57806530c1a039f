/*
 * Covers a single purchase line: reading it, its full and server forms, the title and SKU it
 * shows, and how it is keyed in the store. A line either points at an item by type and type id,
 * with the item's record nested under "purchaseable", or is just typed in by name. That difference
 * decides both where the title comes from and which key keeps stored lines apart. The store tests
 * pass the purchase's reference with each save because it is part of the key.
 */
#include "ProcurementTestSupport.h"

#include "database/objectbox/PurchaseProduct.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

namespace {

PurchaseProduct fixtureLine()
{
    return readJson<PurchaseProduct>(procurementFixture(u"purchase_product.json"_s));
}

PurchaseProduct typedByName(const QString &name, const QString &key)
{
    // The figures agree with each other: 3 × 1500 = 4500. The SKU is the first three letters in
    // capitals, so "Savon local" gives "SAV".
    PurchaseProduct line(3, 4500, 1500);
    line.productName = name;
    line.productSku = name.left(3).toUpper();
    line.uid = key;
    return line;
}

} // namespace

TEST(PurchaseProduct, ReadsTheFixtureAndWritesBothForms)
{
    const PurchaseProduct line = fixtureLine();
    EXPECT_EQ(line.unitPrice, 1200);
    EXPECT_EQ(line.batchItemsCount, 8);
    ASSERT_TRUE(line.collection);
    EXPECT_EQ(line.getTitle(), u"Pagne wax 6 yards");
    EXPECT_EQ(line.getSku(), u"WAX-6Y");

    const Json full = line.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,unit_price,total_amount,status,quantity,batch_items_count,purchase_id,user_id,discount_type,"
            "discount,type,type_id,shop_id,sell_id,warehouse_id,shop,sell,purchaseable,product_name,product_"
            "sku"));
    EXPECT_EQ(full.value(u"unit_price"), Json(u"1200.0"_s));
    EXPECT_EQ(full.value(u"purchaseable"), line.collection->toJson());
    // The server form leaves out the nested shop, sell and item as well as the batch count, and
    // adds the unit price without discount. Its discount is a plain number, whereas the full form
    // writes the unit price as text.
    const Json server = line.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,unit_price,total_amount,status,quantity,purchase_id,user_id,sell_id,type_id,type,"
               "warehouse_id,"
               "discount_type,total_without_discount_unit_price,discount,shop_id,product_name,product_sku"));
    EXPECT_EQ(server.value(u"discount"), Json(0.0));

    PurchaseProduct expected = line;
    expected.collection = throughCache(*line.collection);
    expected.shop = throughCache(*line.shop);
    EXPECT_EQ(throughCache(line), expected);

    // A new line keeps its defaults through its own full form.
    const PurchaseProduct fresh(2, 2400, 1200);
    EXPECT_EQ(throughCache(fresh), fresh);
    EXPECT_EQ(fresh.toJson().value(u"purchaseable"), Json());
}

TEST(PurchaseProduct, ReadingRulesAndItsErrors)
{
    // A price may come as text and still reads as 1200, but a quantity sent as text fails, as the
    // list of errors below shows.
    const PurchaseProduct bare
        = readText<PurchaseProduct>(R"({"id": 3, "unit_price": "1200", "total_amount": 2400})");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.discountType, u"");
    EXPECT_EQ(bare.unitPrice, 1200);

    // The type decides which record "purchaseable" is read into. An empty object gives no variant
    // at all, not a blank one.
    const PurchaseProduct noVariant = readText<PurchaseProduct>(
        R"({"id": 3, "unit_price": 1, "total_amount": 1, "type": "variant", "type_id": 9, "purchaseable": {}})");
    EXPECT_FALSE(noVariant.variant);
    const PurchaseProduct variant = readText<PurchaseProduct>(
        R"({"id": 3, "unit_price": 1, "total_amount": 1, "type": "variant", "type_id": 9, "purchaseable": {"id": 9, "sku": "V9"}})");
    ASSERT_TRUE(variant.variant);
    EXPECT_FALSE(variant.product);
    EXPECT_EQ(variant.getSku(), u"V9");

    // The first two texts lack the id and the unit price, which a line cannot be read without; the
    // others hold a value of the wrong kind.
    for (const char *json : {
             R"({"unit_price": 1, "total_amount": 1})",
             R"({"id": 3, "total_amount": 1})",
             R"({"id": 3, "unit_price": 1, "total_amount": 1, "quantity": "2"})",
             R"({"id": 3, "unit_price": 1, "total_amount": 1, "product_photo": 5})",
             R"({"id": 3, "unit_price": 1, "total_amount": 1, "type": "product", "purchaseable": "12"})",
         })
        EXPECT_NE(tryRead<PurchaseProduct>(QByteArray(json)).outcome, Outcome::Reads) << json;
}

TEST(PurchaseProduct, TitleAndSkuByKind)
{
    const PurchaseProduct byName = typedByName(u"Savon local"_s, {});
    EXPECT_EQ(byName.getTitle(), u"Savon local");
    EXPECT_EQ(byName.getSku(), u"SAV");
    EXPECT_EQ(byName.getPhoto(), u"");

    // With no name and no nested record, a service is titled by its type and type id, while a
    // variant shows "null" for each missing part.
    PurchaseProduct service(1, 10, 10);
    service.type = u"service"_s;
    service.typeId = 9;
    EXPECT_EQ(service.getTitle(), u"service 9");

    PurchaseProduct variant(1, 10, 10);
    variant.type = u"variant"_s;
    variant.typeId = 9;
    EXPECT_EQ(variant.getTitle(), u"null - null");
}

class PurchaseProductStore : public FreshStore
{
};

TEST_F(PurchaseProductStore, LinesAreKeyedByReferenceAndItemOrByTheirOwnKey)
{
    PurchaseProduct line = fixtureLine();
    // The nested warehouse gets a row of its own, but the line's warehouse id is not taken from it
    // and stays 0.
    line.warehouse = readText<Warehouse>(R"({"id": 5, "name": "Plateau"})");
    line.toObjectBox(*store, u"PO-880"_s);
    line.quantity = 25;
    line.toObjectBox(*store, u"PO-880"_s);
    auto stored = all<objectbox::PurchaseProduct>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].quantity, 25);
    EXPECT_EQ(stored[0].collectionId, 310);
    EXPECT_EQ(stored[0].warehouseId, 0);
    EXPECT_EQ(all<objectbox::Warehouse>().size(), 1u);
    // The same item under another reference is another line, so this adds a second row where the
    // save before replaced the first.
    line.toObjectBox(*store, u"PO-881"_s);
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 2u);

    const PurchaseProduct back = PurchaseProduct::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 5501);
    EXPECT_EQ(back.totalAmount, 24000);
    EXPECT_EQ(back.batchItemsCount, 8);
    EXPECT_EQ(back.purchaseId, 880);
    EXPECT_FALSE(back.collection); // the item comes back only when it is stored

    // Lines typed in by name, not yet saved, are all kept; saved again, each replaces itself.
    const PurchaseProduct soap = typedByName(u"Savon local"_s, u"line-a"_s);
    const PurchaseProduct oil = typedByName(u"Huile de palme"_s, u"line-b"_s);
    // These lines have no item to be keyed by, so their own keys separate them under one
    // reference. Three saves of two lines bring the 2 earlier rows to 4.
    soap.toObjectBox(*store, u"PO-900"_s);
    oil.toObjectBox(*store, u"PO-900"_s);
    const objectbox::PurchaseProduct oilStored = oil.toObjectBox(*store, u"PO-900"_s);
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 4u);
    const PurchaseProduct oilBack = PurchaseProduct::fromObjectBox(*store, oilStored);
    EXPECT_EQ(oilBack.id, 0);
    EXPECT_EQ(oilBack.getTitle(), u"Huile de palme");
    // The line's key must survive the store: if it were lost on reading, this save would add a
    // fifth row.
    oilBack.toObjectBox(*store, u"PO-900"_s);
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 4u);
}
