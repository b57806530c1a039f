/*
 * Checks a stock record from end to end: reading JSON, deriving its level state, titles and search
 * text, writing the full and server forms, and storing it. The stockable_type decides which kind
 * of item the stockable becomes, and titles, pictures and the written form depend on that item. In
 * the store, a stock writes its branch and assets with it but keeps just the ids of its supply
 * lines; reading back picks up whichever linked records are stored.
 */
#include "StocksTestSupport.h"

#include "database/objectbox/BatchProduct.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"

namespace {

Stock fixtureStock()
{
    return readJson<Stock>(stocksFixture(u"stock.json"_s));
}

} // namespace

TEST(Stock, ReadsTheFixtureWithItsItemLinesAndAssets)
{
    const Stock s = fixtureStock();
    EXPECT_EQ(s.id, 41);
    EXPECT_EQ(s.shopId, 42);
    EXPECT_EQ(s.alertLevel, 5);
    EXPECT_EQ(s.maxLevel, 200);
    EXPECT_EQ(s.stockValue, 2000); // a numeric text
    EXPECT_EQ(s.fifoUnitCost, 480.5);
    EXPECT_EQ(s.lifoUnitCost, 0); // null
    EXPECT_EQ(s.wacUnitCost, 0); // the text "null"
    EXPECT_EQ(s.sales, 13000.25);
    ASSERT_TRUE(s.product);
    EXPECT_EQ(s.product->title, u"Savon noir");
    // The item is a product, so the variant and collection stay empty.
    EXPECT_FALSE(s.variant);
    EXPECT_FALSE(s.collection);
    ASSERT_TRUE(s.shop);
    ASSERT_TRUE(s.warehouse);
    EXPECT_EQ(s.warehouse->code, u"BR-PLT");
    ASSERT_TRUE(s.batchItems);
    ASSERT_EQ(s.batchItems->size(), 1); // from a JSON text
    EXPECT_EQ(s.batchItems->first().totalAmount, 6000);
    ASSERT_TRUE(s.trackables);
    ASSERT_EQ(s.trackables->size(), 2);
    EXPECT_EQ(s.trackables->at(1).code, u"AS-13");
    // The alert level is 5, so LOW means that the level lies between 1 and 4.
    EXPECT_EQ(s.levelState(), u"LOW");
    EXPECT_EQ(s.getTitle(), u"Savon noir");
    EXPECT_EQ(s.getOriginalPrice(), 750);
    EXPECT_EQ(s.getCurrency(), u"XOF");
    EXPECT_EQ(s.getIndexes(), u"ST41 - SAV-500 Savon noir");
}

TEST(Stock, ReadingRulesOfKeysListsAndTheStockedItem)
{
    // A null level and missing keys both read 0, and level 0 means OUT.
    const Stock bare = readText<Stock>(R"({"id": 1, "level": null})");
    EXPECT_EQ(bare.level, 0);
    EXPECT_EQ(bare.alertLevel, 0); // the constructor's 1 is not the reader's
    EXPECT_EQ(bare.shopId, 0);
    EXPECT_EQ(bare.levelState(), u"OUT");
    EXPECT_EQ(readText<Stock>(R"({"level": 1})").levelState(), u"IN");
    // The word "null" in one sum does not stop the others from being read, whether they are texts
    // or numbers.
    EXPECT_EQ(readText<Stock>(R"({"stock_value": "null", "sales": "12.5", "unit_cost": 7})").sales, 12.5);

    // An empty array as text, a number, null and the word "null" all give an empty list, so a
    // stock that was read has a list to look at in these cases.
    for (const char *lines : { R"("[]")", "12", "null", R"("null")" }) {
        // The value is pasted in as raw JSON, which is why two of the shapes carry their own
        // quotes.
        const Stock s = readJson<Stock>(QByteArray(R"({"batch_items": )") + lines + "}");
        ASSERT_TRUE(s.batchItems) << lines;
        EXPECT_TRUE(s.batchItems->isEmpty()) << lines;
    }
    const Stock two = readText<Stock>(
        R"({"batch_items": "[{\"id\": 1, \"total_amount\": 1}, {\"id\": 2, \"total_amount\": 2}]"})");
    EXPECT_EQ(two.batchItems->size(), 2);

    // The same stockable key fills a different member according to the type; "shop" fills none of
    // the three.
    const Stock variant
        = readText<Stock>(R"({"stockable_type": "variant", "stockable": {"id": 3, "name": "Rouge"}})");
    EXPECT_TRUE(variant.variant);
    EXPECT_FALSE(variant.product);
    EXPECT_FALSE(variant.collection);
    const Stock shop = readText<Stock>(R"({"stockable_type": "shop", "stockable": {"id": 3}})");
    EXPECT_FALSE(shop.variant || shop.product || shop.collection);

    // The level must be a number, so "4" is refused; a cost may be text, but "cheap" is not
    // numeric and is a format error. Errors inside a list carry the index and key in their path.
    expectOutcomes<Stock>({
        { R"({"level": "4"})", Outcome::TypeError, "level" },
        { R"({"code": 5})", Outcome::TypeError, "code" },
        { R"({"unit_cost": "cheap"})", Outcome::FormatError, "unit_cost" },
        { R"({"trackables": [{"id": "12"}]})", Outcome::TypeError, "trackables[0].id" },
    });
}

TEST(Stock, LevelStates)
{
    // The rows sit on the boundaries: zero or less is OUT whatever the alert level, below the
    // alert level is LOW, and a level equal to it is already IN. So 4 against 5 is LOW, 5 against
    // 5 is IN.
    const struct
    {
        qint64 level, alert;
        const char16_t *state;
    } cases[] = { { 0, 5, u"OUT" }, { -3, 0, u"OUT" }, { 4, 5, u"LOW" }, { 5, 5, u"IN" }, { 1, 1, u"IN" } };
    for (const auto &c : cases)
        EXPECT_EQ(Stock::levelStateOf(c.level, c.alert), QString::fromUtf16(c.state))
            << c.level << "/" << c.alert;
}

TEST(Stock, FullAndServerForms)
{
    const Stock s = fixtureStock();
    const Json full = s.toJson();
    EXPECT_EQ(full.keys(),
        keysOf(
            "id,status,stockable_type,stockable_id,level,amount,alert_level,min_level,max_level,stock_in,"
            "stock_out,"
            "stockable,shop_id,location_code,warehouse_code,warehouse_id,sku,code,unsaved,pagination,shop,"
            "created_at,updated_at,stock_value,unit_cost,fifo_unit_cost,lifo_unit_cost,wac_unit_cost,sales,"
            "batch_items,trackables"));
    EXPECT_EQ(full.value(u"stock_value"), Json(u"2000.0"_s));
    // The item is nested in its own full form, under one key whatever its type.
    EXPECT_EQ(full.value(u"stockable"), s.product->toJson());
    EXPECT_TRUE(full.value(u"pagination").isNull());
    // The assets are written as a JSON text, not as an array, and the reader has to unpack them
    // for the round trip below to match.
    EXPECT_TRUE(full.value(u"trackables").isString());
    EXPECT_EQ(throughCache(s).trackables, s.trackables);

    // Two kinds of missing item are told apart: a shop stock writes an empty object, a product
    // stock without its product writes null. A list that was not set is written as the word
    // "null".
    Stock shopStock;
    shopStock.stockableType = u"shop"_s;
    EXPECT_EQ(shopStock.toJson().value(u"stockable"), Json::object());
    EXPECT_EQ(shopStock.toJson().value(u"batch_items"), Json(u"null"_s));
    Stock productless;
    productless.stockableType = u"product"_s;
    EXPECT_TRUE(productless.toJson().value(u"stockable").isNull());

    // A stock built by its constructor, not read from JSON. The server form sends these values as
    // text: "null" for no shop, "0.0" for a cost, and "100" for the constructor's highest level.
    const Json server = Stock().toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf(
            "id,status,level,amount,min_level,max_level,alert_level,stockable_id,stockable_type,shop_id,"
            "location_code,warehouse_code,warehouse_id,unit_cost,fifo_unit_cost,lifo_unit_cost,wac_unit_cost,"
            "sku,code"));
    EXPECT_EQ(server.value(u"shop_id"), Json(u"null"_s));
    EXPECT_EQ(server.value(u"unit_cost"), Json(u"0.0"_s));
    EXPECT_EQ(server.value(u"max_level"), Json(u"100"_s));
    EXPECT_EQ(s.toServerJson().value(u"shop_id"), Json(u"42"_s));
}

TEST(Stock, TitlesAndPicturesByType)
{
    // With neither product nor variant known, both halves of the title are empty and the separator
    // is left alone.
    Stock variant;
    variant.stockableType = u"variant"_s;
    EXPECT_EQ(variant.getTitle(), u" - ");
    // A type without an item of its own: the picture is made from type and id, the title from code
    // and SKU, and the price is 0.
    Stock service;
    service.stockableType = u"service"_s;
    service.stockableId = 9;
    service.code = u"A1"_s;
    service.sku = u"S1"_s;
    EXPECT_EQ(service.getPhoto(), u"#service-9");
    EXPECT_EQ(service.getTitle(), u"A1 - S1");
    EXPECT_EQ(service.getPrice(), 0);
    // The copies below keep the code, SKU and id of the service; just the type changes.
    Stock shop = service;
    shop.stockableType = u"shop"_s;
    EXPECT_EQ(shop.getThumbnail(), u"");
    Stock soap = service;
    soap.stockableType = u"product"_s;
    EXPECT_EQ(soap.getIndexes(), u"A1 - S1 A1 - S1"); // no product: the codes stand in for the title
    // Once the product is there, its title takes the place of the repeated codes.
    soap.product = readText<Product>(R"({"id": 2, "title": "Soap", "price": 100})");
    EXPECT_EQ(soap.getIndexes(), u"A1 - S1 Soap");

    // The variant brings its product nested inside it, which supplies the first half of the title.
    const Stock red = readText<Stock>(
        R"({"stockable_type": "variant", "stockable": {"id": 3, "name": "Rouge", "product": {"id": 8, "title": "Pagne", "price": 100}}})");
    EXPECT_EQ(red.getTitle(), u"Pagne - Rouge");
    EXPECT_EQ(red.getTitleReverse(), u"Rouge - Pagne");
}

TEST(Stock, DatesFallBackToNow)
{
    // One second of slack, so that a fallback time with coarser precision still passes.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_GE(readText<Stock>(R"({"created_at": "not a date"})").createdDate(), before);
    EXPECT_EQ(fixtureStock().createdDate(), QDateTime::fromString(u"2024-04-01T08:00:00Z"_s, Qt::ISODate));
}

// Adds nothing to FreshStore; it gives these tests a suite name of their own.
class StockStore : public FreshStore
{
};

TEST_F(StockStore, StoresTheStockWithItsBranchAndAssetsAndReadsThemBack)
{
    const Stock s = fixtureStock();
    // Storing returns the written entity, with the level state and search text already worked out
    // and the linked records reduced to ids.
    const objectbox::Stock e = s.toObjectBox(*store);
    EXPECT_EQ(e.uid, u"41");
    EXPECT_EQ(e.levelState, u"LOW");
    EXPECT_EQ(e.indexes, u"ST41 - SAV-500 Savon noir");
    EXPECT_EQ(e.batchItems, QList<qint64>({ 701 }));
    EXPECT_EQ(e.trackables, QList<qint64>({ 12, 13 }));
    EXPECT_EQ(all<objectbox::Warehouse>().size(), 1u);
    EXPECT_EQ(all<objectbox::Trackable>().size(), 2u);
    EXPECT_TRUE(all<objectbox::BatchProduct>().empty()); // the supply lines are the supply's to store

    // The id is still 41, so the entity is replaced, not added.
    s.toObjectBox(*store);
    const auto stored = all<objectbox::Stock>();
    ASSERT_EQ(stored.size(), 1u); // saved again, it replaces itself

    const Stock back = Stock::fromObjectBox(*store, stored[0]);
    EXPECT_EQ(back.id, 41);
    EXPECT_EQ(back.fifoUnitCost, 480.5);
    EXPECT_EQ(back.shopId, 42);
    EXPECT_EQ(back.createdDate(), s.createdDate());
    EXPECT_EQ(back.updatedDate(), s.updatedDate());
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->name, u"Plateau");
    ASSERT_EQ(back.trackables->size(), 2);
    EXPECT_EQ(back.trackables->first().identifier, u"SN-0012");
    ASSERT_TRUE(back.trackables->first().stock); // an asset's stock, read without its own assets
    // This stops the chain: a stock reads its assets and an asset its stock, which would otherwise
    // read its assets again.
    EXPECT_FALSE(back.trackables->first().stock->trackables);
    EXPECT_FALSE(back.product); // the item comes back only when it is stored
    EXPECT_TRUE(back.batchItems->isEmpty());

    // Read from the store and stored again, it keeps its creation time.
    back.toObjectBox(*store);
    EXPECT_EQ(Stock::fromObjectBox(*store, all<objectbox::Stock>()[0]).createdDate(), s.createdDate());

    // The simple reading leaves both lists unset, where the full reading gives an empty list of
    // supply lines.
    const Stock simple = Stock::fromObjectBoxSimple(*store, stored[0]);
    EXPECT_FALSE(simple.trackables);
    EXPECT_FALSE(simple.batchItems);
}

TEST_F(StockStore, ASupplyLineOfTheStockDoesNotReadTheStockAgain)
{
    const Stock s = fixtureStock();
    s.toObjectBox(*store);
    // The supply line is stored separately, under its supply's reference; now the id 701 kept by
    // the stock leads to a record.
    s.batchItems->first().toObjectBox(*store, u"SUP-1"_s);
    Product soap;
    // Stored under id 8, this is the product the stock finds when read back, and it gives the
    // title again.
    soap.id = 8;
    soap.title = u"Savon noir"_s;
    soap.toObjectBox(*store);

    const Stock back = Stock::fromObjectBox(*store, all<objectbox::Stock>()[0]);
    ASSERT_EQ(back.batchItems->size(), 1);
    EXPECT_EQ(back.batchItems->first().quantityLeft, 4);
    // The line comes without its stock, as reading that would lead back to the same lines.
    EXPECT_FALSE(back.batchItems->first().stock);
    ASSERT_TRUE(back.product);
    EXPECT_EQ(back.getTitle(), u"Savon noir");
}

TEST_F(StockStore, StocksNotYetOnTheServerAreAllKept)
{
    // Neither stock has an id yet. Two entities must remain, so a missing id does not count as a
    // shared one, unlike the id 41 that is replaced when saved again.
    Stock first;
    first.code = u"N1"_s;
    first.updatedAt = Json(u"not a date"_s);
    Stock second;
    second.code = u"N2"_s;
    const objectbox::Stock e = first.toObjectBox(*store);
    second.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::Stock>().size(), 2u);
    EXPECT_FALSE(e.updatedAt); // a time that does not parse is not kept
    // An entity stored without an id reads back as id 0.
    EXPECT_EQ(Stock::fromObjectBox(*store, e).id, 0);
}
