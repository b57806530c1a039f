/*
 * Covers a listing that stands for a product, a variant, a collection or an ad. Its type decides
 * which member the sellable map is read into, which record the getters look through, and what is
 * written under sellable again. The sample reply in listing.json feeds the first two tests through
 * fixtureListing(), so editing it affects both. The others build listings by hand to reach missing
 * records, the reduction rules and failing reads.
 */
#include "ShopTestSupport.h"

#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

namespace {

// Parses the sample anew on each call, so one test cannot change what another sees.
Sell fixtureListing()
{
    return readJson<Sell>(shopFixture(u"listing.json"_s));
}

} // namespace

TEST(SellTest, ServerReplyReadsWithItsProduct)
{
    const Sell sell = fixtureListing();
    EXPECT_EQ(sell.id, 7);
    EXPECT_EQ(sell.typeId, 12);
    EXPECT_EQ(sell.price, 1500.0); // sent as text
    EXPECT_EQ(sell.reduction, 10.0);
    EXPECT_EQ(sell.costPrice, 900.0);
    EXPECT_EQ(sell.uid, u"");
    ASSERT_TRUE(sell.product);
    EXPECT_FALSE(sell.variant || sell.collection || sell.ad);
    EXPECT_EQ(sell.getTitle(), u"Pagne wax hirondelles");
    EXPECT_EQ(sell.getDescription(), u"Wax 100 % coton, 6 yards.");
    EXPECT_EQ(sell.getSku(), u"WAX-HIR-6");
    EXPECT_EQ(sell.getCurrency(), u"XOF");
    EXPECT_EQ(sell.getRating(), 4.8);
    EXPECT_EQ(sell.getPhoto(), u"https://cdn.example/products/12/1201.jpg");
    EXPECT_EQ(sell.getCategoriesIds(), QList<qint64> { 31 });
    // 10 % of 1500 is 150, which leaves 1350.
    EXPECT_DOUBLE_EQ(sell.getPriceWithReduction(), 1350.0);
    EXPECT_DOUBLE_EQ(sell.getReductionPercentage(), 10.0);
    // The index text joins title, description, reduced price and reduction percentage. Whole
    // numbers keep one decimal, so the end reads "1350.0 10.0" and not "1350 10".
    EXPECT_TRUE(sell.getIndexes().endsWith(u" 1350.0 10.0"_s)) << sell.getIndexes().toStdString();
    EXPECT_EQ(sell.getIndexes(), u"Pagne wax hirondelles Wax 100 % coton, 6 yards. 1350.0 10.0");
    ASSERT_TRUE(sell.shop);
    EXPECT_EQ(sell.shop->rating, 4.5);
    ASSERT_TRUE(sell.user);
    EXPECT_EQ(sell.user->id, 311);
    ASSERT_TRUE(sell.promotion);
    EXPECT_EQ(sell.promotion->name, u"Tabaski");
}

TEST(SellTest, ServerReplySurvivesTheCacheWithoutItsPromotion)
{
    const Sell read = fixtureListing();
    const Json written = read.toJson();
    EXPECT_EQ(written.keys(),
        keysOf("id,status,currency_code,type,type_id,sellable,user_id,shop_id,stock,"
               "unsaved,description,reduction_type,price,cost_price,reduction,user,shop"));
    // Amounts are written as text with a decimal, and the reader takes them in that form, as it
    // does in the server reply.
    EXPECT_EQ(written.value(u"price"), Json(u"1500.0"_s));
    EXPECT_EQ(written.value(u"cost_price"), Json(u"900.0"_s));
    EXPECT_EQ(written.value(u"reduction"), Json(u"10.0"_s));
    EXPECT_TRUE(written.value(u"sellable").isObject());

    Sell expected = read;
    expected.promotion.reset(); // read, never written
    const Sell cached = readJson<Sell>(written.dump());
    // Equality with the first read minus its promotion shows that nothing else is lost. The second
    // trip below must then change nothing more.
    EXPECT_EQ(cached, expected);
    EXPECT_EQ(throughCache(cached), cached);
}

TEST(SellTest, GettersLookThroughByKind)
{
    Product product;
    product.title = u"Sac"_s;
    product.description = u"Cuir"_s;
    product.sku = u"SAC-1"_s;
    product.currencyCode = u"XOF"_s;
    product.rating = 4;
    Category category;
    category.id = 8;
    product.categories = { category, Category() };

    Photo photo;
    photo.url = u"https://cdn.example/v.jpg"_s;
    photo.thumbnail = u"https://cdn.example/v-t.jpg"_s;
    photo.url150 = u"https://cdn.example/v-150.jpg"_s;
    Variant variant;
    variant.name = u"Rouge"_s;
    variant.description = u"Rouge vif"_s;
    variant.sku = u"SAC-1-R"_s;
    variant.product = product;
    variant.photo = photo;

    Collection collection;
    collection.title = u"Rentrée"_s;
    collection.description = u"Lot"_s;
    collection.sku = u"LOT-1"_s;
    collection.currencyCode = u"EUR"_s;
    collection.rating = 3.5;

    Sell ofVariant;
    ofVariant.type = u"variant"_s;
    ofVariant.variant = variant;
    EXPECT_EQ(ofVariant.getTitle(), u"Sac - Rouge");
    // With both addresses set, the thumbnail wins over url.
    EXPECT_EQ(ofVariant.getPhoto(), u"https://cdn.example/v-t.jpg");
    EXPECT_EQ(ofVariant.getPhoto150(), u"https://cdn.example/v-150.jpg");
    EXPECT_EQ(ofVariant.getDescription(), u"Rouge vif");
    EXPECT_EQ(ofVariant.getSku(), u"SAC-1-R");
    // The second category has no id set and is listed as 0 instead of being skipped, so the list
    // can hold an id that matches no category.
    EXPECT_EQ(ofVariant.getCategoriesIds(), (QList<qint64> { 8, 0 }));
    // Currency and rating are not looked up through a variant: its product has XOF and 4, yet the
    // listing answers with empty text and 0.
    EXPECT_EQ(ofVariant.getCurrency(), u"");
    EXPECT_EQ(ofVariant.getRating(), 0);

    // An empty url150 is still the answer; only an unset one falls back to url.
    ofVariant.variant->photo->url150 = QString();
    EXPECT_EQ(ofVariant.getPhoto150(), u"");
    ofVariant.variant->photo->url150.reset();
    EXPECT_EQ(ofVariant.getPhoto150(), u"https://cdn.example/v.jpg");

    // A variant has its categories and the first half of its title from its product, so removing
    // the product empties the list and puts the word null in the title.
    ofVariant.variant->product.reset();
    EXPECT_EQ(ofVariant.getTitle(), u"null - Rouge");
    EXPECT_TRUE(ofVariant.getCategories().isEmpty());
    ofVariant.variant.reset();
    EXPECT_EQ(ofVariant.getTitle(), u"null - null");
    EXPECT_EQ(ofVariant.getPhoto(), u"");

    Sell ofCollection;
    ofCollection.type = u"collection"_s;
    ofCollection.collection = collection;
    EXPECT_EQ(ofCollection.getTitle(), u"Rentrée");
    EXPECT_EQ(ofCollection.getSku(), u"LOT-1");
    EXPECT_EQ(ofCollection.getCurrency(), u"EUR");
    EXPECT_EQ(ofCollection.getRating(), 3.5);

    // For these kinds a missing record gives empty text, an empty list or 0, so the getters can be
    // called on a half-filled listing. The variant kind differs, as its title above is "null -
    // null".
    for (const char16_t *kind : { u"product", u"collection", u"ad", u"service" }) {
        Sell empty;
        empty.type = QString::fromUtf16(kind);
        EXPECT_EQ(empty.getTitle(), u"");
        EXPECT_EQ(empty.getPhoto(), u"");
        EXPECT_EQ(empty.getPhoto150(), u"");
        EXPECT_EQ(empty.getDescription(), u"");
        EXPECT_EQ(empty.getSku(), u"");
        EXPECT_EQ(empty.getCurrency(), u"");
        EXPECT_TRUE(empty.getCategories().isEmpty());
        EXPECT_EQ(empty.getRating(), 0);
    }
}

TEST(SellTest, AdvertisementListingKeepsItsAd)
{
    const Sell sell = readText<Sell>(
        R"({"id": 3, "type": "ad", "type_id": 2, "sellable": {"id": 2, "title": "Soldes", "type": "banner"}})");
    ASSERT_TRUE(sell.ad);
    // The ad is held, yet the listing's title stays empty although the sellable map has the title
    // "Soldes". Code that shows ads has to go to sell.ad for it.
    EXPECT_EQ(sell.getTitle(), u"");
    EXPECT_EQ(sell.getRating(), 0);
    const Json written = sell.toJson();
    EXPECT_EQ(written.value(u"sellable"), sell.ad->toJson());
    EXPECT_EQ(sell.ad->type, u"banner");
    EXPECT_EQ(throughCache(sell), sell);
}

TEST(SellTest, SellableWithoutItsRecord)
{
    // An unknown kind writes an empty map and reads nothing back.
    Sell other;
    other.type = u"service"_s;
    EXPECT_EQ(other.toJson().value(u"sellable"), Json::object());
    EXPECT_EQ(throughCache(other).type, u"service");

    // A known kind without its record writes null, so the cached listing still reads.
    Sell variantless;
    variantless.type = u"variant"_s;
    // An empty map would not do here, because it would be read as a record, and a product map
    // without a price, for one, fails the read.
    EXPECT_TRUE(variantless.toJson().value(u"sellable").isNull());
    EXPECT_EQ(throughCache(variantless), variantless);
}

TEST(SellTest, ReductionRules)
{
    struct Case
    {
        double price;
        double reduction;
        const char16_t *type;
        double after;
        double percentage;
    };
    // An amount is subtracted as it stands with no floor at zero: 1000 less 1500 gives -500, a
    // reduction of 150 %. 1000 off 3000 is 33.33 %, held to two decimals. In the last row an empty
    // type is subtracted like an amount, 0 less 100 giving -100, and the percentage at a price of
    // zero comes out as 0.
    const Case cases[] = {
        { 3000, 1000, u"amount", 2000, 33.33 },
        { 2000, 500, u"amount", 1500, 25.0 },
        { 1000, 1500, u"amount", -500, 150 },
        { 1500, 10, u"percentage", 1350, 10 },
        { 1500, 0, u"percentage", 1500, 0 },
        { 0, 100, u"", -100, 0 },
    };
    for (const Case &c : cases) {
        Sell sell;
        sell.price = c.price;
        sell.reduction = c.reduction;
        sell.reductionType = QString::fromUtf16(c.type);
        EXPECT_DOUBLE_EQ(sell.getPriceWithReduction(), c.after) << c.price << " " << c.reduction;
        // EXPECT_DOUBLE_EQ allows just a few units in the last place, so 33.3333 would not pass
        // for 33.33. The getter itself has to bring the value to two decimals.
        EXPECT_DOUBLE_EQ(sell.getReductionPercentage(), c.percentage) << c.price << " " << c.reduction;
    }
    // A default-built listing starts as "amount", while one read from an empty map has an empty
    // type. Code that compares the type with "amount" must allow for both.
    EXPECT_EQ(Sell().reductionType, u"amount");
    EXPECT_EQ(readText<Sell>("{}").reductionType, u"");
}

TEST(SellTest, FailingReads)
{
    // sellable is examined only for a known kind: text there fails for a product but reads for
    // "other", and null is accepted as no record. A product map has to bring a price, and an error
    // inside it is reported under the nested path sellable.price.
    expectOutcomes<Sell>({
        { R"({"id": "7"})", Outcome::TypeError, "id" },
        { R"({"status": 1.0})", Outcome::TypeError, "status" },
        { R"({"unsaved": true})", Outcome::TypeError, "unsaved" },
        { R"({"type": 3})", Outcome::TypeError, "type" },
        { R"({"description": []})", Outcome::TypeError, "description" },
        { R"({"price": "mille"})", Outcome::FormatError, "price" },
        { R"({"reduction": "null"})", Outcome::FormatError, "reduction" },
        { R"({"shop": []})", Outcome::TypeError, "shop" },
        { R"({"user": "awa"})", Outcome::TypeError, "user" },
        { R"({"promotion": 5})", Outcome::TypeError, "promotion" },
        { R"({"type": "product", "sellable": "12"})", Outcome::TypeError, "sellable" },
        { R"({"type": "product", "sellable": {"title": "no price"}})", Outcome::FormatError,
            "sellable.price" },
        { R"({"type": "other", "sellable": "anything"})", Outcome::Reads },
        { R"({"type": "product", "sellable": null})", Outcome::Reads },
    });
}
