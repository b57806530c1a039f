/*
 * Covers a whole purchase: reading, the full and server forms, status and action texts, titles,
 * the editing of its lines and the store. Editing methods change the list of lines and recompute
 * the totals in the same call, so the tests check both after each step. Titles depend on who is
 * signed in, which the fake context supplies. In the store a purchase is keyed by its reference,
 * and saving it also brings its stored lines into step with the list it holds. The last test
 * checks the same for a `Batch` and its products.
 */
#include "ProcurementTestSupport.h"

#include "database/objectbox/Photo.h"
#include "database/objectbox/Purchase.h"
#include "database/objectbox/PurchaseProduct.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Purchase.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Sell.h"
#include "models/support/StatusColours.h"

namespace {

Purchase fixturePurchase()
{
    return readJson<Purchase>(procurementFixture(u"purchase.json"_s));
}

PurchaseProduct lineOf(const char *type, qint64 typeId, double total)
{
    // One unit, so the unit price equals the total. Type and type id are what the purchase matches
    // lines by.
    PurchaseProduct line(1, total, total);
    line.type = QString::fromLatin1(type);
    line.typeId = typeId;
    return line;
}

} // namespace

TEST(Purchase, ReadsTheFixture)
{
    const Purchase p = fixturePurchase();
    EXPECT_EQ(p.id, 880);
    EXPECT_EQ(p.groupId, 0);
    ASSERT_EQ(p.products->size(), 2); // from a JSON text
    EXPECT_EQ(p.products->at(1).productName, u"Savon local");
    ASSERT_EQ(p.photos->size(), 1);
    ASSERT_TRUE(p.batches);
    EXPECT_TRUE(p.batches->isEmpty()); // "null"
    EXPECT_EQ(p.total, 26500);
    EXPECT_EQ(p.relayFee, 350);
    EXPECT_EQ(p.latitude, 14.6681);
    EXPECT_FALSE(p.longitude);
    EXPECT_FALSE(p.contactPhone);
    EXPECT_EQ(p.creatorId, 7);
    ASSERT_TRUE(p.supplier && p.warehouse && p.creator && p.validator);

    // Reading and constructing give different defaults. A purchase read without a transport fee
    // has 0 and empty lists, whereas a newly constructed one has a fee of 100 and no product list
    // at all.
    const Purchase bare = readText<Purchase>(R"({"id": 7})");
    EXPECT_EQ(bare.transport_per_km_fee, 0);
    EXPECT_EQ(bare.reductionType, u"");
    ASSERT_TRUE(bare.products && bare.photos && bare.batches);
    EXPECT_FALSE(Purchase().products);
    EXPECT_EQ(Purchase().transport_per_km_fee, 100);
    // Batches of the wrong kind are read as an empty list instead of failing the purchase, unlike
    // the fields below.
    EXPECT_TRUE(readText<Purchase>(R"({"batches": 5})").batches->isEmpty());

    // A value of the wrong kind is a type error, while text that should hold a number but does not
    // is a format error. Numeric text such as "2500" is accepted for the total.
    expectOutcomes<Purchase>({
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"custom_address": 1})", Outcome::TypeError, "custom_address" },
        { R"({"total": "much"})", Outcome::FormatError, "total" },
        { R"({"supplier": []})", Outcome::TypeError, "supplier" },
        { R"({"total": "2500"})", Outcome::Reads },
    });
}

TEST(Purchase, FullAndServerForms)
{
    const Purchase p = fixturePurchase();
    const Json full = p.toJson();
    EXPECT_EQ(full.keys(),
        keysOf("id,reference,currency_code,cart_id,group_id,custom_address,status,user_id,receiver_id,"
               "payment_id,"
               "supplier_id,warehouse_id,relay_id,delivery_type,products,photos,batches,total,distance,"
               "transport_per_km_fee,transport,relay_fee,total_amount,reduction_type,total_without_reduction_"
               "price,"
               "reduction,reduction_price,latitude,longitude,quarter_id,street_id,address,description,"
               "payment_method,"
               "payment_phone,contact_phone,supplier_name,created_at,purchase_date,delivery_date,delivery_"
               "address,"
               "shop_id,shop,city_id,city,relay,user,creator,validator,processor,shipper,receiver,ride,"
               "supplier"));
    EXPECT_EQ(full.value(u"relay_fee"), Json(u"350.0"_s));
    EXPECT_TRUE(full.value(u"longitude").isNull());
    EXPECT_EQ(full.value(u"batches"), Json(u"[]"_s));
    // The full form has no warehouse record and no staff ids, so those are lost on the way back,
    // while the lines return unchanged.
    const Purchase again = readJson<Purchase>(full.dump());
    EXPECT_EQ(again.creatorId, 0); // the staff ids are not in the full form
    EXPECT_FALSE(again.warehouse);
    EXPECT_EQ(again.products, p.products);

    const Json server = p.toServerJson();
    EXPECT_EQ(server.keys(),
        keysOf("id,reference,currency_code,cart_id,supplier_id,group_id,custom_address,status,user_id,"
               "receiver_id,"
               "payment_id,warehouse_id,relay_id,delivery_type,products,photos,total,distance,transport_per_"
               "km_fee,"
               "transport,relay_fee,total_amount,reduction_type,total_without_reduction_price,reduction,"
               "reduction_price,latitude,longitude,quarter_id,street_id,address,description,payment_method,"
               "payment_phone,contact_phone,supplier_name,created_at,purchase_date,delivery_date,delivery_"
               "address,"
               "supplier,shop_id,city_id,relay"));
    // The server gets the purchase date as a bare day, and a date left open as the text "null".
    EXPECT_EQ(server.value(u"purchase_date"), Json(u"2024-05-01"_s));
    EXPECT_EQ(server.value(u"delivery_date"), Json(u"null"_s));
    // The supplier travels as JSON text inside the JSON, built from its own server form. An unset
    // supplier or product list becomes the text "null", not a JSON null.
    EXPECT_EQ(server.value(u"supplier"), Json(p.supplier->toServerJson().dumpText()));
    EXPECT_EQ(Purchase().toServerJson().value(u"supplier"), Json(u"null"_s));
    EXPECT_EQ(Purchase().toServerJson().value(u"products"), Json(u"null"_s));
}

TEST(Purchase, StatusesAndNextActions)
{
    // Each row pairs what the purchase itself answers with what the static lookups answer. For 3,
    // 5 and 8 the purchase shows the bare number and the lookup "-"; 4 is "Completed" only on the
    // purchase. Status 5 is the one row where the two colours differ.
    const struct
    {
        qint64 status;
        QString text, byStatus, colour, byStatusColour, action, question, url;
    } cases[] = {
        { 0, u"Created"_s, u"Created"_s, statusColour::orange(), statusColour::orange(), u"Validate"_s,
            u"Are you sure to validate to this purchase?"_s, u"/purchase/action/validate/5"_s },
        { 1, u"Validated"_s, u"Validated"_s, statusColour::lightGreen(), statusColour::lightGreen(),
            u"Delivered"_s, u"Are you sure to set the purchase as delivered?"_s,
            u"/purchase/action/delivered/5"_s },
        { 2, u"Delivered"_s, u"Delivered"_s, statusColour::green(), statusColour::green(), u"-"_s,
            u"Are you sure to set the purchase as delivered?"_s, u"-"_s },
        { 3, u"3"_s, u"-"_s, statusColour::green(), statusColour::green(), u"-"_s, u"-"_s, u"-"_s },
        { 4, u"Completed"_s, u"-"_s, statusColour::blue(), statusColour::blue(), u"-"_s, u"-"_s, u"-"_s },
        { 5, u"5"_s, u"-"_s, statusColour::blue(), statusColour::lightGreen(), u"-"_s, u"-"_s, u"-"_s },
        { -1, u"Canceled"_s, u"Canceled"_s, statusColour::red(), statusColour::red(), u"-"_s,
            u"Are you sure to validate to this purchase?"_s, u"/purchase/action/validate/5"_s },
        { 8, u"8"_s, u"-"_s, statusColour::neutral(), statusColour::neutral(), u"-"_s, u"-"_s, u"-"_s },
    };
    for (const auto &c : cases) {
        Purchase p;
        // The id is needed twice: it ends the action address, and without it the status text would
        // be "Not saved" whatever the status.
        p.id = 5;
        p.status = c.status;
        EXPECT_EQ(p.getStatusText(), c.text) << c.status;
        EXPECT_EQ(Purchase::getStatusTextByStatus(c.status), c.byStatus) << c.status;
        EXPECT_EQ(p.getStatusColor(), c.colour) << c.status;
        EXPECT_EQ(Purchase::getStatusColorByStatus(c.status), c.byStatusColour) << c.status;
        EXPECT_EQ(p.getActionText(), c.action) << c.status;
        EXPECT_EQ(p.getActionTextDescription(), c.question) << c.status;
        EXPECT_EQ(p.getActionUrl(), c.url) << c.status;
    }
    Purchase unsaved;
    unsaved.status = 1;
    EXPECT_EQ(unsaved.getStatusText(), u"Not saved");
    EXPECT_EQ(unsaved.getStatusColor(), statusColour::red());
}

TEST(Purchase, TitlesPicturesAndOwnership)
{
    FakeContext context;
    Purchase p;
    // With no supplier set, the title falls back to a generic word; once there is one, its name
    // and phone are used.
    EXPECT_EQ(p.getTitle(), u"Supplier");
    p.supplier = readText<Supplier>(R"({"id": 64, "name": "Sahel", "phone": "77"})");
    EXPECT_EQ(p.getTitle(), u"Sahel");
    EXPECT_EQ(p.getSubTitle(), u"77");

    Purchase own;
    own.id = 1;
    own.reference = u"P1"_s;
    own.userId = 7;
    own.shop = readText<Shop>(R"({"id": 42, "title": "North", "phone": "33"})");
    own.shopId = 42;
    context.signedIn = true;
    context.userId = 7;
    // The signed-in user 7 placed this purchase, so it is titled by the shop it was made from. The
    // space at the end belongs to the expected text.
    EXPECT_EQ(own.getTitle(), u"#P1 - North ");
    EXPECT_EQ(own.getSubTitle(), u"33");
    EXPECT_FALSE(own.isAdmin());
    // Being the buyer does not make user 7 an admin. That takes the purchase's shop being among
    // the user's own shops.
    context.userShops = { *own.shop };
    EXPECT_TRUE(own.isAdmin());

    Purchase theirs = own;
    // Seen by someone other than the buyer, the purchase is titled by the buyer instead: the
    // payment phone at first, then the user's name once that record is present.
    theirs.userId = 8;
    theirs.paymentPhone = u"+221"_s;
    EXPECT_EQ(theirs.getTitle(), u"#P1 - +221 ");
    theirs.user = User(8, u"Fatou"_s);
    EXPECT_EQ(theirs.getTitle(), u"#P1 - Fatou ");
    // The search text begins with the title, and missing parts go into it as the word "null".
    EXPECT_EQ(theirs.getIndexes(), u"#P1 - Fatou   null null");
}

TEST(Purchase, LineOperationsKeepTheTotals)
{
    Purchase p;
    Variant red;
    red.id = 9;
    red.price = 1000;
    Product pagne;
    pagne.id = 8;
    // Adding works as a toggle: the first call adds a line at the variant's price of 1000, and a
    // second call for the same variant takes it away and brings the total back to 0.
    p.addVariant(red, pagne);
    EXPECT_EQ(p.total, 1000);
    EXPECT_EQ(p.totalAmount, 1000);
    p.addVariant(red, pagne); // toggled out again
    EXPECT_TRUE(p.products->isEmpty());
    EXPECT_EQ(p.total, 0);

    p.addSellProduct(lineOf("product", 1, 1000));
    p.addSellProduct(lineOf("collection", 2, 2500));
    EXPECT_EQ(p.total, 3500);
    EXPECT_EQ(p.totalAmount, 3500);
    // Unlike `addVariant`, adding a line for an item already present replaces it and does not
    // remove it. The total goes from 1000 + 2500 = 3500 to 1500 + 2500 = 4000, and the line keeps
    // its first place.
    p.addSellProduct(lineOf("product", 1, 1500)); // replaces the line of that item, in place
    EXPECT_EQ(p.products->first().totalAmount, 1500);
    EXPECT_EQ(p.total, 4000);

    p.status = 1; // validated: the amount due stays
    // Only type and type id are matched, so the 0 in the argument does not matter. The total drops
    // by the stored line's 2500 to 1500, while the amount due remains 4000.
    p.removeItem(lineOf("collection", 2, 0));
    EXPECT_EQ(p.total, 1500);
    EXPECT_EQ(p.totalAmount, 4000);
    // Removing an item that is not on the purchase changes nothing.
    p.removeItem(lineOf("variant", 77, 0));
    EXPECT_EQ(p.products->size(), 1);

    Sell offer;
    offer.id = 31;
    offer.price = 200;
    offer.type = u"product"_s;
    offer.typeId = 3;
    // An offer toggles like a variant. Its line remembers the offer's id, and the second call
    // removes it, leaving the single product line.
    p.addSell(offer);
    EXPECT_EQ(p.products->last().sellId, 31);
    p.addSell(offer);
    EXPECT_EQ(p.products->size(), 1);

    // Lines typed in by name each have a key of their own, and are told apart by it.
    p.reference = u"PO-1"_s;
    // The reference is set first because each new key starts with it. The typed name also serves
    // as the SKU, uncut.
    p.newPurchaseProduct(u"Savon"_s);
    p.newPurchaseProduct(u"Huile"_s);
    const PurchaseProduct soap = p.products->at(1);
    EXPECT_TRUE(soap.uid.startsWith(u"PO-1-1-"));
    EXPECT_NE(soap.uid, p.products->at(2).uid);
    EXPECT_EQ(soap.productSku, u"Savon");
    // Neither typed line has an item, so matching by type and type id could not tell them apart.
    // The key makes sure that "Huile" goes and "Savon" stays.
    p.removeItem(p.products->at(2));
    ASSERT_EQ(p.products->size(), 2);
    EXPECT_EQ(p.products->at(1).productName, u"Savon");
}

class PurchaseStore : public FreshStore
{
};

TEST_F(PurchaseStore, StoredUnderItsReferenceWithItsLinesAndReadBack)
{
    Purchase p = fixturePurchase();
    // A photo without an id has nothing the purchase row could refer to, as that row lists photos
    // by id.
    Photo unsaved;
    unsaved.name = u"nouveau.jpg"_s;
    p.photos->append(unsaved);
    p.toObjectBox(*store);
    p.description = u"Corrigé"_s;
    // Second save under the same reference: the row is updated with the new description, and the
    // two lines are not doubled.
    const objectbox::Purchase e = p.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Purchase>().size(), 1u);
    EXPECT_EQ(e.uid, 880);
    EXPECT_EQ(e.photos, QList<qint64>({ 960 })); // the photo without an id is left out
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 2u);
    EXPECT_EQ(e.indexes, p.getIndexes());

    const Purchase back = Purchase::fromObjectBox(*store, e);
    EXPECT_EQ(back.id, 880);
    EXPECT_EQ(back.description, u"Corrigé");
    ASSERT_EQ(back.products->size(), 2);
    ASSERT_EQ(back.photos->size(), 1);
    // Batches are not restored, so the list comes back unset, which differs from the empty list
    // the fixture reads.
    EXPECT_FALSE(back.batches);
    ASSERT_TRUE(back.supplier && back.warehouse && back.creator && back.validator);
    EXPECT_FALSE(back.shop); // shops are not stored with a purchase
    EXPECT_EQ(back.shopId, 42);
    EXPECT_EQ(back.createdDate(), p.createdDate());
    EXPECT_TRUE(back.deliveryDate.isNull());

    // A reference alone is enough to store a purchase. The missing id stays missing in the row and
    // on reading, and does not become 0.
    Purchase blank;
    blank.reference = u"PO-2"_s;
    const objectbox::Purchase blankStored = blank.toObjectBox(*store);
    EXPECT_FALSE(blankStored.uid);
    EXPECT_FALSE(Purchase::fromObjectBox(*store, blankStored).id);

    Purchase bad = blank;
    bad.reference = u"PO-3"_s;
    bad.deliveryDate = Json(u"demain"_s);
    // The unreadable date stops the save before a purchase row is written, so only the fixture and
    // PO-2 are counted.
    EXPECT_THROW(bad.toObjectBox(*store), JsonFormatError);
    EXPECT_EQ(all<objectbox::Purchase>().size(), 2u);

    // A date left open, as a form writes it and a server may send it back,
    // is no date: the purchase is stored all the same.
    for (const QString &open : { u""_s, u"null"_s }) {
        Purchase undated = blank;
        // The open text is part of the reference, which gives each pass its own row: 2 + 2 = 4 at
        // the end.
        undated.reference = u"PO-open-"_s + open;
        undated.createdAt = Json(open);
        undated.purchaseDate = Json(open);
        undated.deliveryDate = Json(open);
        const objectbox::Purchase e = undated.toObjectBox(*store);
        EXPECT_FALSE(e.createdAt || e.purchaseDate || e.deliveryDate) << qPrintable(open);
        EXPECT_TRUE(Purchase::fromObjectBox(*store, e).deliveryDate.isNull()) << qPrintable(open);
    }
    EXPECT_EQ(all<objectbox::Purchase>().size(), 4u);
}

// A line taken off a stored purchase or supply (offline, before the import sends it) is no longer
// stored: neither read back nor sent again.
TEST_F(PurchaseStore, LinesTakenOffStayOff)
{
    Purchase p = fixturePurchase();
    ASSERT_EQ(p.products->size(), 2);
    p.toObjectBox(*store);
    // Copied before the first line is removed, since the removal shifts the positions in the list.
    const PurchaseProduct left = p.products->at(1);
    p.products->removeFirst();
    // The second save has to delete the row of the missing line as well as write the remaining
    // one; otherwise reading back would bring it in again.
    const objectbox::Purchase e = p.toObjectBox(*store);
    const Purchase back = Purchase::fromObjectBox(*store, e);
    ASSERT_EQ(back.products->size(), 1);
    EXPECT_EQ(back.products->first().getTitle(), left.getTitle());
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 1u);
    // Read without its lines, a purchase keeps those stored.
    Purchase bare = back;
    // An unset list means the lines are not known, which is not the same as having none. Saving in
    // that state must leave the stored line alone.
    bare.products.reset();
    bare.toObjectBox(*store);
    EXPECT_EQ(all<objectbox::PurchaseProduct>().size(), 1u);

    Batch supply = readJson<Batch>(procurementFixture(u"supply.json"_s));
    BatchProduct second = supply.products->first();
    // The copy needs its own id and item, or it would be taken for the line it was copied from and
    // the two would not be stored side by side.
    second.id = 702;
    second.typeId = 9;
    supply.products->append(second);
    supply.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::BatchProduct>().size(), 2u);
    supply.products->removeFirst();
    const Batch supplyBack = Batch::fromObjectBox(*store, supply.toObjectBox(*store));
    ASSERT_EQ(supplyBack.products->size(), 1);
    EXPECT_EQ(supplyBack.products->first().id, 702);
    EXPECT_EQ(all<objectbox::BatchProduct>().size(), 1u);
}
