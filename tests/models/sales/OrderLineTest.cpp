/*
 * Checks an order line through JSON and through the ObjectBox store, together with the records it
 * refers to: product, variant, collection, stock, warehouse, units and shop offers. The JSON tests
 * fix the full and server forms and the rules for choosing between overlapping keys. The store
 * tests write a line under its order's reference, find it again and load it with its relations.
 * The fullest of them compares the loaded line with one whose relations each went through a store
 * of their own. The last one protects a stock changed locally from being replaced by the copy
 * inside a line.
 */
#include "SalesTestSupport.h"

#include "../SameRecord.h"
#include "database/objectbox/Campaign.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/OrderProduct.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/SalesStore.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Variant.h"
#include "database/objectbox/Warehouse.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/sales/OrderProduct.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"
#include "support/TempDir.h"

namespace {

OrderProduct fixtureLine()
{
    return readJson<OrderProduct>(salesFixture(u"order_line.json"_s));
}

// Builds a minimal valid line and appends more fields before the closing brace. The added text
// must therefore start with a comma, as in , "quantity": 2, or be empty.
QByteArray lineWith(const char *more)
{
    return QByteArray(
               R"({"id": 1, "price": 1, "total_price": 1, "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0)")
        + more + "}";
}

TEST(OrderLineRecord, ReadsTheFixtureAndItsFullFormReadsBack)
{
    const OrderProduct line = fixtureLine();
    EXPECT_EQ(line.price, 1500); // from the text 1500
    EXPECT_EQ(line.totalPrice, 3000);
    ASSERT_TRUE(line.product);
    EXPECT_EQ(line.product->title, u"Kente scarf"); // from "buyable"
    ASSERT_TRUE(line.trackables);
    ASSERT_EQ(line.trackables->size(), 1);
    EXPECT_EQ(line.trackables->first().id, 9100);
    EXPECT_EQ(line.sellId, 66);
    ASSERT_TRUE(line.stock);
    EXPECT_EQ(line.stock->code, u"KS-01");

    const Json full = line.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,uid,price,total_price,status,quantity,delivery_products_count,day,product_id,variant_id,"
               "cart_product_id,order_id,cart_id,user_id,warehouse_id,total_without_reduction_price,"
               "reduction_type,"
               "reduction,reduction_price,product,variant,type,type_id,collection_id,group_id,buy,collection,"
               "shop_id,"
               "stock_id,warehouse,stock,shop,promotion_id,promotion,medium_id,medium,source_id,source,"
               "campaign_id,"
               "campaign,buyable,products,trackables,photo,product_name,product_sku,stock_level"));
    // Prices go out as decimal text even when they came in as whole numbers, while the reduction
    // stays a JSON number.
    EXPECT_EQ(full.value(u"price").toText(), u"1500.0");
    EXPECT_EQ(full.value(u"total_price").toText(), u"3000.0");
    EXPECT_TRUE(full.value(u"reduction").isNumber());

    OrderProduct expected = line; // the full form carries no offer
    expected.sellId = 0;
    expected.sell = nullptr;
    EXPECT_EQ(throughCache(line), expected);
}

TEST(OrderLineRecord, ServerFormSendsIdsOnly)
{
    const OrderProduct line = fixtureLine();
    const Json server = line.toServerJson();
    // Related records are left out and their ids remain. The offer, missing from the full form, is
    // present here as sell_id.
    EXPECT_EQ(server.keys(),
        keysOf("id,uid,price,total_price,status,quantity,delivery_products_count,product_id,collection_id,"
               "cart_id,"
               "order_id,group_id,user_id,stock_id,sell_id,warehouse_id,variant_id,type_id,type,buy,"
               "reduction_type,"
               "total_without_reduction_price,reduction,reduction_price,shop_id,promotion_id,medium_id,"
               "source_id,"
               "campaign_id,trackables,product_name,product_sku,stock_level"));
    // The units are sent as text holding a list of ids only. A line with no units sends the text
    // "[]", not null.
    EXPECT_EQ(server.value(u"trackables").toText(), u"[9100]");
    OrderProduct bare(1, 10, 10);
    EXPECT_EQ(bare.toServerJson().value(u"trackables").toText(), u"[]");
    EXPECT_EQ(bare.status, 1);
}

TEST(OrderLineRecord, ReadingRules)
{
    const OrderProduct plain = readJson<OrderProduct>(lineWith(""));
    EXPECT_EQ(plain.status, 0); // the constructor's 1 is for lines made in the program
    // A missing stock level reads as 1, unlike the status, which reads as 0.
    EXPECT_EQ(plain.stockLevel, 1);
    EXPECT_EQ(plain.reductionType, u"");
    // A lone object is not taken as a list of one: it gives an empty list without failing. The
    // text of an array, in the next check, is unpacked.
    EXPECT_TRUE(readJson<OrderProduct>(lineWith(R"(, "products": {"id": 1})")).products.isEmpty());
    EXPECT_EQ(
        readJson<OrderProduct>(lineWith(R"(, "products": "[{\"id\": 4, \"price\": 1}]")")).products.size(),
        1);

    // Both keys name a product, and the one under "buyable" wins: id 3, not 2.
    const OrderProduct both = readJson<OrderProduct>(lineWith(
        R"(, "type": "product", "product": {"id": 2, "price": 1}, "buyable": {"id": 3, "price": 1})"));
    EXPECT_EQ(both.product->id, 3);
    // Once "buyable" is present it decides, even when it holds no record. An empty array or empty
    // text leaves the product or collection unset, and the line's own key is not used as a
    // fallback.
    EXPECT_FALSE(readJson<OrderProduct>(
        lineWith(R"(, "type": "product", "product": {"id": 2, "price": 1}, "buyable": [])"))
                     .product);
    EXPECT_FALSE(
        readJson<OrderProduct>(lineWith(R"(, "type": "collection", "collection": {"id": 2}, "buyable": "")"))
            .collection);

    // "buyable" is only checked for types that use it: a 5 fails a product line but passes for a
    // service. Text for the units is unpacked first, so "{}" fails because it holds an object and
    // not a list.
    expectOutcomes<OrderProduct>({
        { lineWith(R"(, "type": "product", "buyable": 5)").constData(), Outcome::TypeError, "buyable" },
        { lineWith(R"(, "type": "service", "buyable": 5)").constData(), Outcome::Reads },
        { lineWith(R"(, "quantity": "2")").constData(), Outcome::TypeError, "quantity" },
        { lineWith(R"(, "product_photo": 5)").constData(), Outcome::TypeError, "product_photo" },
        { lineWith(R"(, "trackables": "{}")").constData(), Outcome::TypeError, "trackables" },
        { R"({"id": 1, "price": "x", "total_price": 1, "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0})",
            Outcome::FormatError, "price" },
        { R"({"price": 1, "total_price": 1, "total_without_reduction_price": 1, "reduction": 0, "reduction_price": 0})",
            Outcome::TypeError, "id" },
    });
    const OrderProduct variantLine
        = readJson<OrderProduct>(lineWith(R"(, "type": "variant", "variant": {"id": 8})"));
    // The full form does not repeat a variant under "buyable", though the variant was read.
    EXPECT_TRUE(variantLine.toJson().value(u"buyable").isNull());
}

TEST(OrderLineRecord, TitlesAndSkus)
{
    OrderProduct free(1, 0, 0);
    free.type = u"product"_s;
    free.productName = u"Gift wrap"_s;
    free.productSku = u"GW"_s;
    EXPECT_EQ(free.getTitle(), u"Gift wrap"); // no stock item: the typed name whatever the type
    EXPECT_EQ(free.getSku(), u"GW");
    // A typed-in line has no stock item behind it, so there are no stocks to choose from.
    EXPECT_TRUE(free.getStocks().isEmpty());

    const OrderProduct line = fixtureLine();
    EXPECT_EQ(line.getTitle(), u"Kente scarf "); // no variant: ends in the blank
    EXPECT_EQ(line.getSku(), u"SKU-KS");

    OrderProduct emptySku = line;
    emptySku.stock->sku.clear();
    emptySku.product->sku = u"KS"_s;
    EXPECT_EQ(emptySku.getSku(), u""); // a stock always has its sku, empty or not: the product's is not asked

    OrderProduct variantLine = readJson<OrderProduct>(
        lineWith(R"(, "type": "variant", "variant": {"id": 8, "name": "Red"}, "stock": {"id": 4})"));
    // There is no product title to put in front, so the text starts with the separator.
    EXPECT_EQ(variantLine.getTitle(), u" - Red");
    OrderProduct service
        = readJson<OrderProduct>(lineWith(R"(, "type": "service", "type_id": 12, "stock": {"id": 4})"));
    // A service gets its sku from its type and type id, service and 12, even though the line has a
    // stock.
    EXPECT_EQ(service.getSku(), u"service-12");
}

// Gives each test its own store in a temporary directory, plus a shortcut for reading every stored
// line.
class OrderLineStore : public TempDir
{
protected:
    void SetUp() override
    {
        // The base must run first, since this override hides it and the store is opened at the
        // path it provides.
        TempDir::SetUp();
        store = openSalesTestStore(path());
    }
    std::vector<objectbox::OrderProduct> stored() const
    {
        return store->box<objectbox::OrderProduct>().getAll();
    }
    std::shared_ptr<objectstore::Store> store;
};

TEST_F(OrderLineStore, WritesUnderTheReferenceAndReadsBack)
{
    OrderProduct line = fixtureLine();
    line.toObjectBox(*store, u"R42"_s);
    line.quantity = 3;
    line.toObjectBox(*store, u"R42"_s);
    // Same line and same reference, so the second write replaces the first instead of adding a
    // row.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored().front().quantity, 3); // the second write

    const OrderProduct back = OrderProduct::fromObjectBox(*store, stored().front());
    // The server id does not come back from the store. The uid does, and it is what identifies the
    // line from here on.
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.uid, line.uid);
    EXPECT_EQ(back.quantity, 3);
    EXPECT_EQ(back.warehouseId, 2);
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->id, 2);
    ASSERT_TRUE(back.trackables);
    ASSERT_EQ(back.trackables->size(), 1);
    EXPECT_EQ(back.trackables->first().id, 9100);
    ASSERT_TRUE(back.campaign);
    EXPECT_EQ(back.campaign->title, u"Rainy season");
    // The photo is not restored either, so code that loads a line cannot count on it.
    EXPECT_FALSE(back.photo);
}

TEST_F(OrderLineStore, FreeLinesOfOneOrderAreKeptApart)
{
    // The two typed-in lines have no product to tell them apart, so each carries its own uid. The
    // stocked line has none and relies on its type and type id.
    OrderProduct wrap(1, 500, 500);
    wrap.uid = u"R7-0-1"_s;
    wrap.productName = u"Gift wrap"_s;
    OrderProduct card(1, 200, 200);
    card.uid = u"R7-1-2"_s;
    card.productName = u"Card"_s;
    OrderProduct stocked(1, 100, 100);
    stocked.type = u"product"_s;
    stocked.typeId = 5;
    wrap.toObjectBox(*store, u"R7"_s);
    card.toObjectBox(*store, u"R7"_s);
    stocked.toObjectBox(*store, u"R7"_s);
    // Writing the first line again must update it: four writes leave three lines.
    wrap.toObjectBox(*store, u"R7"_s);
    EXPECT_EQ(objectbox::getOrderProducts(*store, u"R7"_s).size(), 3u);
}

TEST_F(OrderLineStore, AbsentWarehouseAndTrackablesAndUnidentifiedUnits)
{
    OrderProduct line(1, 100, 100);
    line.uid = u"u1"_s;
    line.warehouseId = std::nullopt;
    line.toObjectBox(*store, u"R1"_s);
    const OrderProduct back = OrderProduct::fromObjectBox(*store, stored().front());
    // An unset warehouse id loads as 0 and an unset list of units as an empty one, so "absent"
    // cannot be told from "none" after a round trip.
    EXPECT_EQ(back.warehouseId, 0);
    ASSERT_TRUE(back.trackables);
    EXPECT_TRUE(back.trackables->isEmpty());

    OrderProduct tracked(1, 100, 100);
    tracked.uid = u"u2"_s;
    // A unit with nothing filled in cannot be identified, so the save throws. The count after it
    // is still the one line stored earlier, which shows the refused line left no row.
    tracked.trackables = QList<Trackable> { Trackable {} };
    EXPECT_THROW(tracked.toObjectBox(*store, u"R1"_s), std::invalid_argument);
    EXPECT_EQ(stored().size(), 1u); // nothing stored
}

// The fixture's line with every related record a line can hold: a sub-product, a promotion, a
// variant or a collection, each under its own kind.
OrderProduct lineOfKind(const char *kind)
{
    // Edits the fixture as JSON and parses the result at the end, so that the line is built by the
    // normal reading rules rather than by setting members.
    Json line = Json::parse(salesFixture(u"order_line.json"_s));
    line.set(u"promotion_id", Json(qint64(61)));
    line.set(u"promotion",
        json(R"({"id": 61, "name": "Tabaski", "reduction": 10, "reduction_type": "percentage"})"));
    line.set(u"products", json(R"([{"id": 502, "title": "Gift box", "price": 300}])"));
    // Dated, so that a time kept as "now" would show.
    line.set(u"trackables",
        json(R"([{"id": 9100, "code": "TR-1", "created_at": "2024-05-01T10:00:00.000000Z"}])"));
    Json stock = line.value(u"stock");
    stock.set(u"created_at", Json(u"2024-05-01T10:00:00.000000Z"_s));
    // The stock was taken out as a separate value, so the dated version has to be put back into
    // the line.
    line.set(u"stock", stock);
    const QString type = QString::fromLatin1(kind);
    line.set(u"type", Json(type));
    // A plain product needs no change here, as the fixture already describes one. The other two
    // kinds replace the ids and the buyable record so that they agree with the new type.
    if (type == u"variant") {
        line.set(u"variant_id", Json(qint64(801)));
        line.set(u"type_id", Json(qint64(801)));
        line.set(u"variant",
            json(R"({"id": 801, "product_id": 501, "name": "Red", "price": 1500, "stocks": []})"));
        // The fixture's buyable holds the product, which would not fit a variant line.
        line.set(u"buyable", Json());
    } else if (type == u"collection") {
        line.set(u"collection_id", Json(qint64(901)));
        line.set(u"type_id", Json(qint64(901)));
        line.set(u"buyable", json(R"({"id": 901, "title": "Wedding set", "price": 9000, "stocks": []})"));
    }
    return readJson<OrderProduct>(line.dump());
}

TEST_F(OrderLineStore, ComesBackWholeWithItsRelatedRecords)
{
    for (const char *kind : { "product", "variant", "collection" }) {
        // Names the kind in any failure message from this pass.
        SCOPED_TRACE(kind);
        // One store per kind, so a record left by the product pass cannot make up for one missing
        // in the variant pass.
        const std::shared_ptr<objectstore::Store> lines
            = openSalesTestStore(filePath(QString::fromLatin1(kind)));
        // An offer is not written with a line: it is in the store when the shop's listings are.
        Sell offer;
        offer.id = 66;
        offer.price = 1500;
        offer.toObjectBox(*lines);

        const OrderProduct line = lineOfKind(kind);
        line.toObjectBox(*lines, u"R42"_s);
        const std::vector<objectbox::OrderProduct> kept = objectbox::getOrderProducts(*lines, u"R42"_s);
        ASSERT_EQ(kept.size(), 1u);
        const OrderProduct back = OrderProduct::fromObjectBox(*lines, kept.front());

        // Starts from the line as written, then replaces each relation with what the store gives
        // back for that record alone. Any loss that belongs to the record itself is thus expected,
        // and only a loss caused by the line shows up.
        OrderProduct expected = line;
        expected.id = 0; // the line's server id is not kept; its uid is
        expected.photo = nullptr;
        // Numbers the extra stores, giving product-1, product-2 and so on, so that no two records
        // share a file.
        int n = 0;
        // Generic over the record type; the reader is passed in because the related types load
        // through different functions.
        const auto own = [&](const auto &record, auto read) {
            return throughItsOwnStore(
                filePath(QString::fromLatin1(kind) + u'-' + QString::number(++n)), record, read);
        };
        expected.sell = own(
            offer, [](objectstore::Store &s, const objectbox::Sell &e) { return Sell::fromObjectBox(s, e); });
        expected.products
            = { own(line.products.first(), [](objectstore::Store &s, const objectbox::Product &e) {
                  return Product::fromObjectBox(s, e);
              }) };
        expected.promotion = own(*line.promotion, [](objectstore::Store &s, const objectbox::Promotion &e) {
            return Promotion::fromObjectBox(s, e);
        });
        expected.campaign = own(*line.campaign, [](objectstore::Store &s, const objectbox::Campaign &e) {
            return Campaign::fromObjectBox(s, e);
        });
        expected.trackables = QList<Trackable> { own(
            line.trackables->first(), [](objectstore::Store &s, const objectbox::Trackable &e) {
                return Trackable::fromObjectBox(s, e);
            }) };
        expected.warehouse = own(*line.warehouse,
            [](objectstore::Store &, const objectbox::Warehouse &e) { return Warehouse::fromObjectBox(e); });
        if (line.product) {
            // The line loads its product in the simple form, whereas the stock further down holds
            // the same product in its full form. The two expected values must therefore be read
            // differently.
            expected.product = own(*line.product, [](objectstore::Store &s, const objectbox::Product &e) {
                return Product::fromObjectBoxSimple(s, e);
            });
        }
        if (line.variant) {
            expected.variant = own(*line.variant, [](objectstore::Store &s, const objectbox::Variant &e) {
                return Variant::fromObjectBox(s, e);
            });
        }
        if (line.collection) {
            expected.collection
                = own(*line.collection, [](objectstore::Store &s, const objectbox::Collection &e) {
                      return Collection::fromObjectBoxSimple(s, e);
                  });
        }
        expected.stock = own(*line.stock,
            [](objectstore::Store &s, const objectbox::Stock &e) { return Stock::fromObjectBox(s, e); });
        // In the line's store the stock finds the warehouse written with the line, so it is
        // expected to hold the same one.
        expected.stock->warehouse = expected.warehouse;
        if (line.product) { // the stocked product, stored with the line, in the stock's full form
            expected.stock->product
                = own(*line.product, [](objectstore::Store &s, const objectbox::Product &e) {
                      return Product::fromObjectBox(s, e);
                  });
        }
        expectSameRecord(expected, back);
        // Trimmed because a title can consist of separators and blanks only, which would not count
        // as empty.
        EXPECT_FALSE(back.getTitle().trimmed().isEmpty());
    }
}

} // namespace

namespace {

TEST_F(OrderLineStore, AStockChangedHereIsNotWrittenOverByALinesCopy)
{
    OrderProduct line = fixtureLine();
    Stock changedHere = *line.stock;
    changedHere.level = 9;
    // Marks the stock as changed here and not yet sent, which is what keeps the line's copy from
    // replacing it.
    changedHere.unsaved = 1;
    changedHere.toObjectBox(*store);
    line.toObjectBox(*store, u"R42"_s); // the server's copy, level 14
    // Queries the store on each call, so the checks see the current row and not one fetched before
    // a write.
    const auto kept = [&] {
        return store->box<objectbox::Stock>().query(objectbox::Stock_::uid.equals(u"1201"_s)).findFirst();
    };
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->level, 9);
    EXPECT_EQ(kept()->unsaved, 1);

    // Once the server has it, the line's copy is the newer one.
    changedHere.unsaved = 0;
    changedHere.toObjectBox(*store);
    // The same write as before, but with the mark gone: the level goes from 9 to the line's 14.
    line.toObjectBox(*store, u"R42"_s);
    EXPECT_EQ(kept()->level, 14);
}

} // namespace
