/*
 * Checks the product variant: reading, the two written forms, the name shown and the price rules.
 * Reading tests compare variants built from different JSON shapes, and the form tests compare the
 * full form, which survives the cache, with the shorter one for the server. The rest set fields
 * directly and call the getters, whose commission also depends on the rate in FakeContext.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Feature.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"

namespace {

// Gives an attribute whose chosen value has this name; nullptr leaves it with no chosen value.
Attribute attributeChoosing(const char *valueName)
{
    Attribute attribute;
    if (valueName) {
        AttributeValue value;
        value.name = QString::fromLatin1(valueName);
        attribute.value = value;
    }
    return attribute;
}

} // namespace

TEST(VariantTest, EmptyMapReadsTheReaderDefaults)
{
    const Variant v = readText<Variant>("{}");
    EXPECT_EQ(v.id, 1);
    EXPECT_EQ(v.stock, 0);
    EXPECT_EQ(v.productId, 0);
    EXPECT_EQ(v.shopId, 0);
    EXPECT_EQ(v.fileId, 0);
    // This is the word "null" and not an empty text. The price rules below treat it like an
    // amount.
    EXPECT_EQ(v.reductionType, u"null");
    EXPECT_TRUE(v.attributes && v.attributes->isEmpty());
    EXPECT_TRUE(v.features && v.features->isEmpty());
    EXPECT_EQ(v.label, json(R"({"en": "", "fr": ""})"));
    // Read lists are empty, not none: "[]" is written back, while a variant made here writes "null".
    EXPECT_EQ(v.toJson().value(u"attributes"), Json(u"[]"));
    EXPECT_EQ(Variant().toJson().value(u"attributes"), Json(u"null"));
    EXPECT_EQ(Variant().toJson().value(u"features"), Json(u"null"));
}

TEST(VariantTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // Price, name and description convert what they get, while stock and uid insist on their JSON
    // kind. A list inside a text must really be a list, so an object in "features" is refused.
    // Keys of nested errors carry the path, as in "attributes[0]".
    const Case cases[] = {
        { R"({"price": "1500"})", Outcome::Reads, "" },
        { R"({"name": 12, "description": true})", Outcome::Reads, "" },
        { R"({"price": "x"})", Outcome::FormatError, "price" },
        { R"({"stock": "4"})", Outcome::TypeError, "stock" },
        { R"({"uid": 4})", Outcome::TypeError, "uid" },
        { R"({"product": 4})", Outcome::TypeError, "product" },
        { R"({"label": 4})", Outcome::TypeError, "label" },
        { R"({"attributes": [4]})", Outcome::TypeError, "attributes[0]" },
        { R"({"attributes": "null", "features": "null", "stocks": "null"})", Outcome::Reads, "" },
        { R"({"features": "{\"id\":1}"})", Outcome::TypeError, "features" },
        { R"({"photo": {"id": "9"}})", Outcome::TypeError, "photo.id" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Variant>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
    }
}

TEST(VariantTest, ReadsListsFromTextsAndKeepsTheLabelRule)
{
    const Variant fromArray = readText<Variant>(
        R"({"name": "Red", "price": 1500, "cost_price": 1000, "profit": 99, "attributes": [{"id": 3, "name": "Colour"}],
            "label": "{\"en\":\"X\"}", "info": {"en": "Bright", "fr": "Vif"}, "promotable": {"id": 8, "reduction": 5}})");
    const Variant fromText = readText<Variant>(
        R"({"name": "Red", "price": "1500", "cost_price": 1000, "attributes": "[{\"id\":3,\"name\":\"Colour\"}]",
            "label": "{\"en\":\"X\"}", "info": {"en": "Bright", "fr": "Vif"}, "promotable": {"id": 8, "reduction": 5}})");
    // The two inputs differ in the kind of price and attributes, and only the first gives a
    // profit, yet the variants must be equal.
    EXPECT_EQ(fromArray, fromText);
    EXPECT_EQ(fromArray.price, 1500.0);
    // Worked out as 1500 - 1000; the 99 in the input is not used.
    EXPECT_EQ(fromArray.profit, 500.0);
    // A label that arrives as text is passed over, even when it holds a map, and the name fills
    // both languages. The info came as a real map and is kept.
    EXPECT_EQ(fromArray.label, json(R"({"en": "Red", "fr": "Red"})"));
    EXPECT_EQ(lang(fromArray.info, "fr"), u"Vif");
    ASSERT_TRUE(fromArray.promotionProduct);
    EXPECT_EQ(fromArray.promotionProduct->id, 8);
    // The promotion is read from this key but does not go into the full form.
    EXPECT_FALSE(fromArray.toJson().contains(u"promotable"));
}

TEST(VariantTest, FormsKeysInOrder)
{
    const QStringList full = { u"id"_s, u"uid"_s, u"sku"_s, u"currency_code"_s, u"name"_s, u"description"_s,
        u"stock"_s, u"price"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"product_id"_s, u"shop_id"_s, u"file_id"_s, u"shop"_s, u"product"_s, u"photo"_s, u"label"_s,
        u"info"_s, u"stocks"_s, u"attributes"_s, u"features"_s };
    // Leaves out uid, shop, product, photo and stocks, and puts currency_code before sku and price
    // before stock, so it is not simply the full list cut down.
    const QStringList server = { u"id"_s, u"currency_code"_s, u"sku"_s, u"name"_s, u"description"_s,
        u"price"_s, u"stock"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"product_id"_s, u"shop_id"_s, u"file_id"_s, u"label"_s, u"info"_s, u"attributes"_s, u"features"_s };
    const Variant v = readText<Variant>(R"({"price": 1500, "cost_price": 1200, "reduction": 5,
        "attributes": [{"id": 3, "name": "Colour", "values": [{"id": 1}]}], "features": [{"id": 4}]})");
    const Json written = v.toJson();
    EXPECT_EQ(written.keys(), full);
    EXPECT_EQ(v.toServerJson().keys(), server);
    // Price alone stays a JSON number here; the three other figures are texts with a decimal.
    EXPECT_EQ(written.value(u"price"), Json(1500.0));
    EXPECT_EQ(written.value(u"cost_price"), Json(u"1200.0"));
    EXPECT_EQ(written.value(u"original_price"), Json(u"0.0"));
    EXPECT_EQ(written.value(u"reduction"), Json(u"5.0"));
    // The server form carries its lists as JSON text, which needs a second parse. Each attribute
    // is written in its own server form, without its values.
    const Json serverAttributes = Json::parse(v.toServerJson().value(u"attributes").toText().toUtf8());
    EXPECT_EQ(serverAttributes.at(0), v.attributes->first().toServerJson());
    EXPECT_FALSE(serverAttributes.at(0).contains(u"values"));
    EXPECT_EQ(throughCache(v).attributes, v.attributes);
    EXPECT_EQ(throughCache(v), v);
}

TEST(VariantTest, NameComesFromTheAttributeValuesWhenEmpty)
{
    Variant v;
    EXPECT_EQ(v.getName(), u"");
    v.attributes = QList { attributeChoosing("Red"), attributeChoosing(nullptr), attributeChoosing("XL") };
    // Each chosen value adds a space and its name, so the result starts with a space; the
    // attribute without a value adds nothing.
    EXPECT_EQ(v.getName(), u" Red XL");
    v.name = u"Crimson"_s;
    // A name of its own wins over the attribute values.
    EXPECT_EQ(v.getName(), u"Crimson");
}

TEST(VariantTest, PriceRulesAndCommission)
{
    struct Case
    {
        double price;
        double reduction;
        const char *type;
        double after;
        double percent;
    };
    // A percentage of 10 takes 200 off 2000, leaving 1800. Other types take the reduction off as
    // it stands: 150 leaves 1850, which is 7.5 percent. Percentages are rounded to two decimals,
    // so 1 off 3 gives 33.33. With a price of 0 an amount has no share to compute and gives 0
    // percent, while the reduced price may fall below zero.
    const Case cases[] = {
        { 2000, 10, "percentage", 1800, 10 },
        { 2000, 150, "amount", 1850, 7.5 },
        { 2000, 0, "amount", 2000, 0 },
        { 3, 1, "amount", 2, 33.33 },
        { 0, 10, "percentage", 0, 10 },
        { 0, 10, "amount", -10, 0 },
        { 2000, 150, "null", 1850, 7.5 },
    };
    for (const Case &c : cases) {
        Variant v;
        v.price = c.price;
        v.reduction = c.reduction;
        v.reductionType = QString::fromLatin1(c.type);
        EXPECT_DOUBLE_EQ(v.getPriceWithReduction(), c.after) << c.price << " " << c.reduction;
        EXPECT_DOUBLE_EQ(v.getReductionPercentage(), c.percent) << c.price << " " << c.reduction;
    }

    Variant v;
    v.price = 2000;
    v.costPrice = 1200;
    // The result is what remains of the price after the cut, here 2000 less 5 percent. Profit is
    // that remainder less the cost: 1900 - 1200 = 700.
    EXPECT_DOUBLE_EQ(v.getCommission(), 1900);
    EXPECT_DOUBLE_EQ(v.getProfit(), 700);
    FakeContext context;
    // The rate is looked up on each call, so the same variant now keeps 80 percent of 2000.
    context.commission = 20;
    EXPECT_DOUBLE_EQ(v.getCommission(), 1600);
}
