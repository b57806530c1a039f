/*
 * Checks the product record end to end: reading replies and cached text, its two written forms,
 * the price, picture and cash-on-delivery rules, editing rights and the variant list. Records come
 * from literal JSON, from the fixture loaded by productReply or from plain construction, and the
 * last differs from reading in its defaults. Commission and rights also depend on values outside
 * the record, which FakeContext supplies once a test constructs it, so checks placed before and
 * after that line see different surroundings.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/ProductVendor.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/shop/Promotion.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <cmath>

namespace {

Product productReply()
{
    // The product sits under the data key, so the fixture must keep that wrapper.
    const JsonDoc doc = JsonDoc::parse(fixture(u"product.json"_s));
    return Product::fromJson(*doc.root().object(u"data"));
}

// Passing {} leaves an address unset, while u""_s sets it to empty text. The picture rules tell
// the two apart for a variant's photo, so a test has to pick the one it means.
Photo photoWith(std::optional<QString> url, std::optional<QString> path,
    std::optional<QString> thumbnail = {}, std::optional<QString> url150 = {})
{
    Photo photo;
    photo.url = std::move(url);
    photo.path = std::move(path);
    photo.thumbnail = std::move(thumbnail);
    photo.url150 = std::move(url150);
    return photo;
}

} // namespace

TEST(ProductTest, ObjectWithOnlyPriceReadsTheReaderDefaults)
{
    // price is the one key the reader insists on; everything else falls back to a default.
    const Product p = readText<Product>(R"({"price": 1200})");
    EXPECT_EQ(p.id, 0);
    EXPECT_FALSE(p.uid);
    EXPECT_TRUE(p.title.isEmpty() && p.sku.isEmpty() && p.description.isEmpty() && p.phone.isEmpty());
    EXPECT_EQ(p.quantity, 1);
    EXPECT_EQ(p.stock, 0);
    EXPECT_EQ(p.maxCod, 0);
    EXPECT_EQ(p.minCod, 0);
    EXPECT_FALSE(p.cod);
    EXPECT_FALSE(p.isService);
    // This is the four-letter text and not an unset value. The price rules treat it like "amount".
    EXPECT_EQ(p.reductionType, u"null");
    EXPECT_EQ(p.name, json(R"({"en": "", "fr": ""})"));
    EXPECT_EQ(p.info, json(R"({"en": "", "fr": ""})"));
    EXPECT_TRUE(p.photos && p.photos->isEmpty());
    EXPECT_TRUE(p.collections && p.collections->isEmpty());
    EXPECT_TRUE(p.features && p.features->isEmpty());
    EXPECT_TRUE(p.variants.isEmpty() && p.categories.isEmpty() && p.cities.isEmpty());
    EXPECT_FALSE(p.shop || p.user || p.variant || p.category || p.promotion || p.promotionProduct);
    EXPECT_FALSE(p.shopId);
    EXPECT_EQ(p.variantId, 0);
    // The reader fills in profit without taking off a commission: with no cost price, 1200 stays
    // 1200. getProfit does deduct one, so the two figures differ for the same product.
    EXPECT_EQ(p.profit, 1200.0);
}

TEST(ProductTest, ConstructorDefaultsDifferFromTheReaders)
{
    // A product built in memory starts with stock and both cash-on-delivery limits at 1 and with
    // its lists unset, where the reader gives 0 and empty lists. Replacing one way of making a
    // product with the other therefore changes these values.
    const Product p;
    EXPECT_EQ(p.stock, 1);
    EXPECT_EQ(p.maxCod, 1);
    EXPECT_EQ(p.minCod, 1);
    EXPECT_EQ(p.quantity, 0);
    EXPECT_EQ(p.reductionType, u"amount");
    EXPECT_EQ(p.profitType, u"amount");
    EXPECT_FALSE(p.photos || p.documents || p.vendors || p.plugs || p.shops || p.collections || p.features);
    EXPECT_FALSE(p.variantId);
}

TEST(ProductTest, ReadFailuresNameTheKey)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // A missing price or text that does not parse is a format error, and a value of the wrong JSON
    // kind is a type error. A list given as text must hold valid JSON, so "" and "[{" fail on
    // format, while text that holds an object, as for categories, fails on type. Failures inside
    // nested records carry their path, such as variant.id or vendors[0].id.
    const Case cases[] = {
        { R"({})", Outcome::FormatError, "price" },
        { R"({"price": null})", Outcome::FormatError, "price" },
        { R"({"price": "cheap"})", Outcome::FormatError, "price" },
        { R"({"price": "1200"})", Outcome::Reads, "" },
        { R"({"price": 1, "cost_price": "n/a"})", Outcome::FormatError, "cost_price" },
        { R"({"price": 1, "stock": "3"})", Outcome::TypeError, "stock" },
        { R"({"price": 1, "stock": 2.5})", Outcome::TypeError, "stock" },
        { R"({"price": 1, "title": 5})", Outcome::TypeError, "title" },
        { R"({"price": 1, "name": 5})", Outcome::TypeError, "name" },
        { R"({"price": 1, "name": [1]})", Outcome::TypeError, "name" },
        { R"({"price": 1, "shop": "Maison"})", Outcome::TypeError, "shop" },
        { R"({"price": 1, "photos": ""})", Outcome::FormatError, "photos" },
        { R"({"price": 1, "photos": "[{"})", Outcome::FormatError, "photos" },
        { R"({"price": 1, "photos": [1]})", Outcome::TypeError, "photos[0]" },
        { R"({"price": 1, "categories": "{\"id\":1}"})", Outcome::TypeError, "categories" },
        { R"({"price": 1, "variant": {"id": "x"}})", Outcome::TypeError, "variant.id" },
        { R"({"price": 1, "vendors": [{"price": 3}]})", Outcome::TypeError, "vendors[0].id" },
        // Unsaved photos never fail the product.
        { R"({"price": 1, "unsaved_photos": ""})", Outcome::Reads, "" },
        { R"({"price": 1, "unsaved_photos": "not json"})", Outcome::Reads, "" },
        { R"({"price": 1, "unsaved_photos": [1, {"id": "x"}]})", Outcome::Reads, "" },
    };
    for (const Case &c : cases) {
        // Each text goes through both readers, so a change to what fromJson refuses has to be made
        // in fromJsonSimple too.
        for (const bool simple : { false, true }) {
            // A read that throws nothing leaves this as constructed, so its initial state must be
            // Reads with an empty key for the succeeding rows to pass. Declaring it inside the
            // loop keeps an error from one reader out of the next check.
            ReadResult result;
            try {
                const JsonDoc doc = JsonDoc::parse(QByteArray(c.json));
                (void)(simple ? Product::fromJsonSimple(doc.root()) : Product::fromJson(doc.root()));
            } catch (const JsonTypeError &e) {
                result = { Outcome::TypeError, e.key() };
            } catch (const JsonFormatError &e) {
                result = { Outcome::FormatError, e.key() };
            }
            EXPECT_EQ(result.outcome, c.outcome)
                << c.json << (simple ? " (simple)" : "") << " gave " << outcomeName(result.outcome);
            EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
        }
    }
}

TEST(ProductTest, FlagsFollowTheirOwnRules)
{
    struct Case
    {
        const char *value; // JSON value, or nullptr for a missing key
        bool isService;
        bool cod;
    };
    // cod is on for the number 1 alone. is_service is off for 0, null or a missing key and on for
    // the other values here, so even false and the text "0" turn it on.
    const Case cases[] = {
        { "1", true, true },
        { "0", false, false },
        { nullptr, false, false },
        { "null", false, false },
        { "\"0\"", true, false },
        { "false", true, false },
        { "true", true, false },
        { "\"1\"", true, false },
        { "2", true, false },
    };
    for (const Case &c : cases) {
        // The same value goes under both keys, so a single read shows where the two rules part.
        const QByteArray text = c.value
            ? QByteArray(R"({"price": 1, "is_service": )") + c.value + R"(, "cod": )" + c.value + "}"
            : QByteArray(R"({"price": 1})");
        const Product p = readJson<Product>(text);
        EXPECT_EQ(p.isService, c.isService) << text.constData();
        EXPECT_EQ(p.cod, c.cod) << text.constData();
    }
}

TEST(ProductTest, ListsArriveAsArraysOrAsTheirText)
{
    // A list inside a text is JSON within JSON and needs a second parse. The text "null" gives a
    // list that is set but empty, which is why documents can be dereferenced below.
    const Product fromText = readText<Product>(
        R"({"price": 1, "photos": "[{\"id\":1,\"url\":\"a\"},{\"id\":2,\"url\":\"b\"}]", "documents": "null"})");
    ASSERT_EQ(fromText.photos->size(), 2);
    EXPECT_EQ(fromText.photos->at(1).url, u"b"_s);
    EXPECT_TRUE(fromText.documents->isEmpty());

    const Product fromArray
        = readText<Product>(R"({"price": 1, "photos": [{"id":1,"url":"a"},{"id":2,"url":"b"}]})");
    EXPECT_EQ(fromArray.photos, fromText.photos);
}

TEST(ProductTest, UnsavedPhotosStandInForMissingPhotos)
{
    // An empty photos list counts as missing, so the two unsaved photos are copied into it and
    // also stay in their own list. One photo with an id, as in the second product, is enough to
    // prevent that.
    const Product p = readText<Product>(R"({"price": 1, "photos": [],
        "unsaved_photos": [{"path": "/sd/a.jpg"}, {"path": "/sd/b.jpg"}]})");
    ASSERT_EQ(p.unsavedPhotos.size(), 2);
    EXPECT_EQ(p.photos, p.unsavedPhotos);

    const Product kept
        = readText<Product>(R"({"price": 1, "photos": [{"id": 1}], "unsaved_photos": [{"path": "x"}]})");
    EXPECT_EQ(kept.photos->size(), 1);
    EXPECT_EQ(kept.photos->first().id, 1);
}

TEST(ProductTest, NameAndInfoMapsFallBackOnTitleAndDescription)
{
    // A name sent as plain text is accepted but not used: the title "Pagne" fills both languages,
    // and the description does the same for info. A name sent as a map is kept whole, including
    // keys such as x that are not languages, and the title is then ignored.
    const Product fromText = readText<Product>(R"({"price": 1, "title": "Pagne", "name": "whatever",
        "description": "Coton"})");
    EXPECT_EQ(fromText.name, json(R"({"en": "Pagne", "fr": "Pagne"})"));
    EXPECT_EQ(fromText.info, json(R"({"en": "Coton", "fr": "Coton"})"));

    const Product fromMap
        = readText<Product>(R"({"price": 1, "title": "T", "name": {"en": "A", "fr": "B", "x": 1}})");
    EXPECT_EQ(fromMap.name, json(R"({"en": "A", "fr": "B", "x": 1})"));
}

TEST(ProductTest, FullFormKeysInOrder)
{
    const QStringList expected = { u"id"_s, u"uid"_s, u"sku"_s, u"quantity"_s, u"collection_price"_s,
        u"currency_code"_s, u"title"_s, u"name"_s, u"info"_s, u"youtube_link"_s, u"description"_s, u"price"_s,
        u"stock"_s, u"cod"_s, u"max_cod"_s, u"min_cod"_s, u"cost_price"_s, u"original_price"_s,
        u"reduction"_s, u"reduction_type"_s, u"order_products_count"_s, u"rating"_s, u"reviews_count"_s,
        u"views_count"_s, u"wishes_count"_s, u"wish"_s, u"link"_s, u"is_service"_s, u"phone"_s,
        u"variantId"_s, u"promotable"_s, u"variant"_s, u"category"_s, u"cities"_s, u"categories"_s,
        u"photos"_s, u"unsaved_photos"_s, u"documents"_s, u"collections"_s, u"vendors"_s, u"plugs"_s,
        u"shops"_s, u"variants"_s, u"features"_s, u"stocks"_s, u"status"_s, u"has_variants"_s, u"user_id"_s,
        u"shop_id"_s, u"shop"_s, u"user"_s };
    // Adding or removing a key in the full form means changing this count as well as the list
    // above, in the position where the key is written.
    EXPECT_EQ(expected.size(), 51);
    EXPECT_EQ(Product().toJson().keys(), expected);
}

TEST(ProductTest, ServerFormKeysInOrderWithElementServerForms)
{
    // Set against the 51 keys of the full form, this one leaves out thirteen, among them the
    // cash-on-delivery fields, cities, collections and shop, and adds attributes: 51 - 13 + 1 =
    // 39.
    const QStringList expected = { u"id"_s, u"uid"_s, u"sku"_s, u"quantity"_s, u"collection_price"_s,
        u"currency_code"_s, u"title"_s, u"name"_s, u"info"_s, u"youtube_link"_s, u"description"_s, u"price"_s,
        u"stock"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"order_products_count"_s, u"wishes_count"_s, u"rating"_s, u"reviews_count"_s, u"views_count"_s,
        u"wish"_s, u"link"_s, u"is_service"_s, u"phone"_s, u"variantId"_s, u"category"_s, u"categories"_s,
        u"photos"_s, u"documents"_s, u"features"_s, u"attributes"_s, u"variants"_s, u"status"_s,
        u"has_variants"_s, u"user_id"_s, u"shop_id"_s, u"user"_s };
    EXPECT_EQ(expected.size(), 39);
    const Product p = productReply();
    const Json server = p.toServerJson();
    EXPECT_EQ(server.keys(), expected);

    // Variants, features and attributes go as texts of their server forms; the rest as full forms.
    const Json variants = Json::parse(server.value(u"variants").toText().toUtf8());
    ASSERT_EQ(variants.size(), 1);
    EXPECT_EQ(variants.at(0), p.variants.first().toServerJson());
    EXPECT_EQ(
        Json::parse(server.value(u"features").toText().toUtf8()).at(0), p.features->first().toServerJson());
    EXPECT_EQ(Json::parse(server.value(u"attributes").toText().toUtf8()).at(0),
        p.attributes.first().toServerJson());
    EXPECT_EQ(server.value(u"category"), p.category->toJson());
    EXPECT_EQ(server.value(u"price"), Json(u"15000.0"));
    EXPECT_EQ(server.value(u"is_service"), Json(0));
    // An unset list goes out as the text "null" and not as a JSON null.
    EXPECT_EQ(Product().toServerJson().value(u"features"), Json(u"null"));
}

TEST(ProductTest, ServerReplyReadsWritesAndReadsAgain)
{
    const Product p = productReply();
    EXPECT_EQ(p.id, 5123);
    EXPECT_EQ(p.price, 15000.0);
    EXPECT_EQ(p.originalPrice, 18000.0);
    EXPECT_EQ(p.name, json(R"({"en": "Kente wax print fabric, 6 yards", "fr": "Pagne wax Kente, 6 yards"})"));
    EXPECT_EQ(p.hasVariants, 1);
    EXPECT_EQ(p.variantId, 0);
    ASSERT_EQ(p.photos->size(), 1);
    EXPECT_EQ(p.photos->first().size, 254331.0);
    EXPECT_EQ(p.plugs->size(), 1);
    EXPECT_EQ(p.collections->size(), 1);
    EXPECT_EQ(p.collections->first().products.size(), 1);
    EXPECT_EQ(p.variants.first().attributes->first().value->name, u"Red");
    EXPECT_EQ(p.features->first().values.size(), 1);
    EXPECT_EQ(p.shop->title, u"Maison Ngono");
    EXPECT_EQ(p.cities.size(), 2);
    EXPECT_EQ(p.profit, 5500.0);

    const Json written = p.toJson();
    EXPECT_EQ(written.value(u"price"), Json(u"15000.0"));
    EXPECT_EQ(written.value(u"collection_price"), Json(u"0.0"));
    EXPECT_EQ(written.value(u"rating"), Json(u"4.6"));
    EXPECT_EQ(written.value(u"cod"), Json(1));
    // The full form writes a list as JSON text and not as an array, so the reader must keep
    // accepting both shapes for cached products to load.
    EXPECT_TRUE(written.value(u"photos").isString());

    // What the cache does not keep: the maps come back from title and description, the server-only
    // keys are not in the full form.
    Product expected = p;
    expected.name
        = json(R"({"en": "Kente wax print fabric, 6 yards", "fr": "Kente wax print fabric, 6 yards"})");
    expected.info
        = json(R"({"en": "100% cotton, double-sided print.", "fr": "100% cotton, double-sided print."})");
    // Set to an empty list and not left unset, because that is how plugs comes back from the
    // cache.
    expected.plugs = QList<Friend>();
    expected.hasVariants = 0;
    expected.attributes.clear();
    expected.promotion.reset();
    expected.category->label = json(R"({"en": "Fabrics", "fr": "Fabrics"})");
    const Product again = throughCache(p);
    // A collection's fallback photo is made in memory (unset addresses) and reads back with empty
    // ones; its products and picture are what matter.
    ASSERT_EQ(again.collections->size(), 1);
    EXPECT_EQ(again.collections->first().products, p.collections->first().products);
    EXPECT_EQ(again.collections->first().getPhotoUrl(), u"https://cdn.quorvel.example/p/950.jpg");
    // From here the collections are those that were read back, so the equalities below say nothing
    // about them. The two checks above cover what has to survive.
    expected.collections = again.collections;
    EXPECT_EQ(again.toJson(), expected.toJson());
    EXPECT_TRUE(again == expected);
    // What the cache drops is gone after the first trip, and a second trip must change nothing
    // more.
    EXPECT_TRUE(throughCache(again) == again);
}

TEST(ProductTest, NullListsAndMissingReductionTypeSurviveTheCache)
{
    const Product blank;
    // An unset list is written as the text "null", while an unset single value such as uid is a
    // JSON null. The reader turns the former into an empty list, so "unset" is not preserved. The
    // price has to be written even for a blank product, or the read below would fail.
    const Json written = blank.toJson();
    EXPECT_EQ(written.value(u"photos"), Json(u"null"));
    EXPECT_EQ(written.value(u"variantId"), Json());
    EXPECT_EQ(written.value(u"uid"), Json());
    const Product back = readJson<Product>(written);
    EXPECT_TRUE(back.photos && back.photos->isEmpty());

    const Product noType = readText<Product>(R"({"price": 5})");
    EXPECT_EQ(noType.toJson().value(u"reduction_type"), Json(u"null"));
}

TEST(ProductTest, SimpleReaderSkipsCollections)
{
    const char *text = R"({"price": 1, "collections": [{"id": 1, "title": "A"}]})";
    EXPECT_EQ(readText<Product>(text).collections->size(), 1);
    const JsonDoc doc = JsonDoc::parse(QByteArray(text));
    // The simple reader still leaves a list that is set, though empty, so code that dereferences
    // collections works after either reader.
    EXPECT_TRUE(Product::fromJsonSimple(doc.root()).collections->isEmpty());
}

TEST(ProductTest, PriceAndReductionRules)
{
    struct Case
    {
        double price;
        double reduction;
        const char *type;
        double after;
        double percent;
    };
    // The exact text "percentage" takes the reduction as a percentage: 2000 less 10 percent is
    // 1800. The other types here, even "Percentage", subtract it as a sum: 1000 - 150 = 850,
    // reported as 15 percent. Zero, negative and NaN reductions leave the price alone. Nothing is
    // clamped, so 1500 off 1000 gives -500 and 150 percent. A percentage worked out from a sum is
    // rounded to two decimals, 1 of 3 giving 33.33, and a price of 0 reports 0 and avoids the
    // division.
    const Case cases[] = {
        { 2000, 10, "percentage", 1800, 10 },
        { 1000, 150, "amount", 850, 15 },
        { 1000, 150, "null", 850, 15 },
        { 1000, 150, "Percentage", 850, 15 },
        { 1000, 0, "percentage", 1000, 0 },
        { 1000, -5, "amount", 1000, 0 },
        { 1000, NAN, "amount", 1000, 0 },
        { 1000, 1500, "amount", -500, 150 },
        { 3, 1, "amount", 2, 33.33 },
        { 300, 100, "amount", 200, 33.33 },
        { 0, 10, "amount", -10, 0 },
        { 0, 10, "percentage", 0, 10 },
        { 2000, 12.5, "percentage", 1750, 12.5 },
    };
    for (const Case &c : cases) {
        Product p;
        p.price = c.price;
        p.reduction = c.reduction;
        p.reductionType = QString::fromLatin1(c.type);
        EXPECT_DOUBLE_EQ(p.getPriceWithReduction(), c.after)
            << c.price << " " << c.reduction << " " << c.type;
        EXPECT_DOUBLE_EQ(p.getReductionPercentage(), c.percent)
            << c.price << " " << c.reduction << " " << c.type;
    }
}

TEST(ProductTest, CommissionReadsTheRemoteRateAtEveryCall)
{
    Product p;
    p.price = 1000;
    p.costPrice = 700;
    // Before a context exists the rate is 5 percent. getCommission returns what is left after the
    // commission and not the commission itself: 1000 - 50 = 950. Profit is that less the cost
    // price, 950 - 700 = 250.
    EXPECT_DOUBLE_EQ(p.getCommission(), 950);
    EXPECT_DOUBLE_EQ(p.getProfit(), 250);

    FakeContext context;
    context.commission = 10;
    // The product is unchanged, yet its figures follow the context: 900 at 10 percent, and a
    // profit of 1000 - 700 = 300 at 0 percent. Storing the rate in the record would break this.
    EXPECT_DOUBLE_EQ(p.getCommission(), 900);
    context.commission = 0;
    EXPECT_DOUBLE_EQ(p.getProfit(), 300);
}

TEST(ProductTest, SelectedVariantDecidesThePriceRules)
{
    Product p;
    p.price = 1000;
    p.reduction = 100;
    p.costPrice = 10;
    Variant v;
    v.price = 2000;
    v.reduction = 10;
    v.reductionType = u"percentage"_s;
    v.costPrice = 1200;
    p.variant = v;
    // The variant's values replace the product's in the whole chain: 2000 less 10 percent is 1800,
    // less 5 percent commission is 1710, less the variant's cost of 1200 is 510. Commission is
    // thus taken on the reduced price. The product's own cost of 10 would give 1700, so a mixed-up
    // source shows at once.
    EXPECT_DOUBLE_EQ(p.getPriceWithReduction(), 1800);
    EXPECT_DOUBLE_EQ(p.getReductionPercentage(), 10);
    EXPECT_DOUBLE_EQ(p.getCommission(), 1710);
    EXPECT_DOUBLE_EQ(p.getProfit(), 510);
}

TEST(ProductTest, PictureRules)
{
    struct Case
    {
        const char *what;
        std::optional<Photo> variantPhoto;
        std::optional<QList<Photo>> photos;
        QString photoUrl;
        QString thumbnailUrl;
        QString url150;
    };
    // Qt treats a null and an empty string as equal, so rows that expect this value accept either
    // one.
    const QString none;
    // For a photo in the list, an empty url or thumbnail gives way to the path. A thumbnail on a
    // photo with neither url nor path yields nothing, whereas url150 stands on its own and
    // otherwise falls back on the url, then the path. A variant photo whose addresses are set,
    // even to empty text, is used as it is: its path "vp" does not step in.
    const Case cases[] = {
        { "no photos", {}, std::nullopt, none, none, none },
        { "empty photos", {}, QList<Photo>(), none, none, none },
        { "url wins", {}, QList { photoWith(u"u"_s, u"p"_s, u"t"_s, u"s"_s) }, u"u"_s, u"t"_s, u"s"_s },
        { "empty url gives the path", {}, QList { photoWith(u""_s, u"p"_s, u""_s) }, u"p"_s, u"p"_s, u"p"_s },
        { "thumbnail alone is not enough", {}, QList { photoWith({}, {}, u"t"_s, u"s"_s) }, none, none,
            u"s"_s },
        { "url150 falls back on url", {}, QList { photoWith(u"u"_s, {}, {}, u""_s) }, u"u"_s, none, u"u"_s },
        { "variant photo wins even empty", photoWith(u""_s, u"vp"_s, u""_s, u""_s),
            QList { photoWith(u"u"_s, u"p"_s, u"t"_s, u"s"_s) }, none, none, none },
        { "variant photo without addresses falls through", Photo(),
            QList { photoWith(u"u"_s, u"p"_s, u"t"_s) }, u"u"_s, u"t"_s, u"u"_s },
    };
    for (const Case &c : cases) {
        Product p;
        p.photos = c.photos;
        // Rows without a variant photo leave the variant unset, so they run the rules for a
        // product with none selected.
        if (c.variantPhoto) {
            Variant v;
            v.photo = *c.variantPhoto;
            p.variant = v;
        }
        EXPECT_EQ(p.getPhotoUrl(), c.photoUrl) << c.what;
        EXPECT_EQ(p.getThumbnailUrl(), c.thumbnailUrl) << c.what;
        EXPECT_EQ(p.getPhotoUrl150(), c.url150) << c.what;
    }
}

TEST(ProductTest, CashOnDeliveryLimitsTheQuantityAndTheCities)
{
    Product p;
    p.cod = true;
    p.maxCod = 3;
    p.minCod = 2;
    City one;
    one.id = 1;
    City two;
    two.id = 2;
    p.cities = { one, two };
    // The maximum is inclusive: with a limit of 3, a quantity of 3 passes and 4 does not. The
    // second argument is a city id that must be in the product's list, here 1 or 2, and leaving it
    // out skips that check.
    EXPECT_FALSE(p.canCod(4));
    EXPECT_TRUE(p.canCod(3));
    EXPECT_TRUE(p.canCod(1)); // the minimum takes no part
    EXPECT_TRUE(p.canCod(3, 2));
    EXPECT_FALSE(p.canCod(3, 9));
    p.cod = false;
    EXPECT_FALSE(p.canCod(1));
}

TEST(ProductTest, EditRights)
{
    Product saved;
    saved.id = 10;
    saved.userId = 5;
    Product shopProduct = saved;
    shopProduct.shopId = 12;
    Product zeroShop = saved;
    zeroShop.shopId = 0;

    // Nobody signed in: nothing is editable.
    EXPECT_FALSE(Product().canEdit());
    EXPECT_FALSE(saved.canEdit());

    FakeContext context;
    context.signedIn = true;
    context.userId = 5;
    // A new product needs no more than a signed-in user, and a saved one without a shop is open to
    // its owner, user 5. Once it belongs to shop 12, owning it is no longer enough.
    EXPECT_TRUE(Product().canEdit());
    EXPECT_TRUE(saved.canEdit());
    EXPECT_TRUE(zeroShop.canEdit());
    EXPECT_FALSE(shopProduct.canEdit()); // no administrator grant
    EXPECT_FALSE(shopProduct.canAddVariant());
    context.userId = 6;
    EXPECT_FALSE(saved.canEdit());

    // User 6 does not own the product, so these rights come from the grant for shop 12. The create
    // permission covers editing and adding variants but not features, which need
    // edit_features-Product.
    context.signInAsAdmin(6, 12, { u"create-Product"_s });
    EXPECT_TRUE(shopProduct.canEdit());
    EXPECT_TRUE(zeroShop.canEdit()); // a set shop id, even 0, goes to the permission check
    EXPECT_TRUE(shopProduct.canAddVariant());
    EXPECT_FALSE(shopProduct.canAddFeatures());
    EXPECT_FALSE(saved.canAddVariant()); // no shop
    context.grants.first().permissions = { u"edit_features-Product"_s };
    EXPECT_TRUE(shopProduct.canAddFeatures());
    // The grant no longer holds the create permission at this point, so it is the role that allows
    // editing.
    context.grants.first().roles = { u"shop_admin"_s };
    EXPECT_TRUE(shopProduct.canEdit());

    EXPECT_FALSE(shopProduct.canGenerateContent()); // not the current shop
    context.currentShop = 12;
    EXPECT_TRUE(shopProduct.canGenerateContent());
    // The signed-in user is still 6, so a grant naming user 99 counts for nothing, whatever its
    // role.
    context.grants.first().userId = 99; // the grant is someone else's
    EXPECT_FALSE(shopProduct.canEdit());
}

TEST(ProductTest, VariantListsKeepTheFirstOfEachIdAndAddReplacesInPlace)
{
    Product p;
    Variant a;
    a.id = 0;
    a.name = u"a"_s;
    Variant b = a;
    b.name = u"b"_s;
    Variant c;
    c.id = 7;
    c.shopId = 12;
    c.name = u"c"_s;
    p.variants = { a, b, c };
    // The id alone decides what is a duplicate, so b is dropped because it shares id 0 with a,
    // although their names differ. The filtering happens in the returned list, and the product
    // keeps its three entries.
    const QList<Variant> unique = p.getVariants();
    ASSERT_EQ(unique.size(), 2);
    EXPECT_EQ(unique.at(0).name, u"a");
    EXPECT_EQ(unique.at(1).name, u"c");
    EXPECT_EQ(p.variants.size(), 3);

    Shop shop;
    shop.id = 12;
    EXPECT_EQ(p.getShopVariants(shop).size(), 1);

    Variant newer = c;
    newer.name = u"c2"_s;
    // The id 7 matches an existing entry, which is replaced where it stands, so neither the size
    // nor the order changes.
    p.addVariant(newer);
    ASSERT_EQ(p.variants.size(), 3);
    EXPECT_EQ(p.variants.at(2).name, u"c2");

    p.addVariant(a); // id 0 and no uid: always appended
    EXPECT_EQ(p.variants.size(), 4);

    // No id is assigned here, so the uid identifies the variant: the second "local-1" replaces the
    // first, and the list grows from 4 to 5 and not to 6.
    Variant local;
    local.uid = u"local-1"_s;
    p.addVariant(local);
    Variant localEdited = local;
    localEdited.name = u"edited"_s;
    p.addVariant(localEdited);
    ASSERT_EQ(p.variants.size(), 5);
    EXPECT_EQ(p.variants.last().name, u"edited");
}

TEST(ProductTest, ViewsReadFieldsAndCallRulesThroughTheMetaObject)
{
    // invokeOnGadget takes a non-const pointer, so this product cannot be const.
    Product p = readText<Product>(
        R"({"price": 2000, "title": "Pagne", "reduction": 10, "reduction_type": "percentage"})");
    const QMetaObject &meta = Product::staticMetaObject;
    // Properties and methods are looked up by text, so renaming one or dropping its meta-object
    // declaration still compiles and shows up only at run time, as a failure here.
    const QMetaProperty title = meta.property(meta.indexOfProperty("title"));
    EXPECT_EQ(title.readOnGadget(&p).toString(), u"Pagne");

    double after = 0;
    // The lookup needs the normalised signature, parentheses included; a bare name is not found.
    // An unknown signature gives an invalid method, and the assertion then stops the test before
    // the call.
    const QMetaMethod rule = meta.method(meta.indexOfMethod("getPriceWithReduction()"));
    ASSERT_TRUE(rule.isValid());
    // The type named for the return value has to match the method's own, or the call is refused.
    // The result is 2000 less 10 percent.
    EXPECT_TRUE(rule.invokeOnGadget(&p, Q_RETURN_ARG(double, after)));
    EXPECT_DOUBLE_EQ(after, 1800);
}
