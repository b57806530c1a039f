/*
 * Checks how product attributes, their values and the rows linking both to a product read from
 * JSON and write back. Prices may come as numbers or numeric text, lists as arrays or as the text
 * of one, and a nested "attribute" map overrides part of the outer one. The written forms are
 * asymmetric, some amounts leaving as numbers and others as text, so tests compare exact values
 * and key order. The last test works out the reduced price without any JSON.
 */
#include "CatalogueTestSupport.h"

#include "models/catalogue/Attribute.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/ProductAttributeValue.h"
#include "models/catalogue/Variant.h"
#include "models/shop/PromotionProduct.h"
#include "models/shop/Shop.h"

// An empty map is a valid record for all three types, and its missing id becomes 1.
TEST(AttributeTest, EmptyMapsReadWithIdOne)
{
    const Attribute attribute = readText<Attribute>("{}");
    EXPECT_EQ(attribute.id, 1);
    EXPECT_EQ(attribute.quantity + attribute.productId + attribute.variantId + attribute.valueId, 0);
    // The missing type is the four-letter text "null", not an empty text; it is also written out
    // that way.
    EXPECT_EQ(attribute.reductionType, u"null");
    EXPECT_TRUE(attribute.values.isEmpty());

    const AttributeValue value = readText<AttributeValue>("{}");
    EXPECT_EQ(value.id, 1);
    // The shop of a value is optional and stays unset, where the plain ids of an attribute become
    // 0.
    EXPECT_FALSE(value.shopId);
    EXPECT_EQ(value.label, json(R"({"en": "", "fr": ""})"));

    const ProductAttributeValue row = readText<ProductAttributeValue>("{}");
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.reductionType, u"null");
}

// Each row gives the expected outcome and the key blamed. Keys are paths: list positions appear in
// brackets and nested maps after a dot.
TEST(AttributeTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    // A price may be numeric text, so "1500" reads and "n/a" is the right kind with unusable
    // content, a format error. A quantity must be a number, so even "2" is a type error. Name and
    // code accept a number.
    const Case cases[] = {
        { R"({"price": "1500", "name": 5, "code": 7})", Outcome::Reads, "" },
        { R"({"price": "n/a"})", Outcome::FormatError, "price" },
        { R"({"quantity": "2"})", Outcome::TypeError, "quantity" },
        { R"({"type": 3})", Outcome::TypeError, "type" },
        { R"({"values": "null"})", Outcome::TypeError, "values" },
        { R"({"values": [1]})", Outcome::TypeError, "values[0]" },
        { R"({"values": [{"id": "1"}]})", Outcome::TypeError, "values[0].id" },
        { R"({"label": true})", Outcome::TypeError, "label" },
        { R"({"value": "Red"})", Outcome::TypeError, "value" },
        { R"({"attribute": {"price": "x"}})", Outcome::FormatError, "attribute.price" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Attribute>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        // A read that succeeds has to report an empty key.
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
    }
    EXPECT_EQ(tryRead<AttributeValue>(R"({"shop_id": "2"})").outcome, Outcome::TypeError);
    EXPECT_EQ(tryRead<ProductAttributeValue>(R"({"cost_price": "abc"})").key, u"cost_price");
}

// The nested map wins for the name, description and type, while the id, code and prices stay with
// the outer map.
TEST(AttributeTest, NestedDefinitionGivesNameDescriptionAndType)
{
    const Attribute row = readText<Attribute>(R"({"id": 9, "name": "Outer", "description": "Outer text",
        "type": "outer", "code": "out", "price": 1500, "cost_price": "1000", "profit": 7,
        "attribute": {"id": 3, "name": "Size", "description": "Garment size", "type": "select", "code": "size"}})");
    EXPECT_EQ(row.name, u"Size");
    EXPECT_EQ(row.description, u"Garment size");
    EXPECT_EQ(row.type, u"select");
    EXPECT_EQ(row.code, u"out");
    // Made from the outer name before the nested one applies, so the label says "Outer" although
    // the name is "Size".
    EXPECT_EQ(row.label, json(R"({"en": "Outer", "fr": "Outer"})"));
    // Worked out as 1500 - 1000 = 500; the 7 that was sent is ignored.
    EXPECT_EQ(row.profit, 500.0);
    EXPECT_FALSE(row.toJson().contains(u"attribute"));
}

// The escaped text holds the same two values as the array, and the records must be equal whichever
// way they came.
TEST(AttributeTest, ValuesReadTheSameFromArrayAndText)
{
    const Attribute fromArray
        = readText<Attribute>(R"({"values": [{"id": 1, "name": "S"}, {"id": 2, "name": "M"}]})");
    const Attribute fromText
        = readText<Attribute>(R"({"values": "[{\"id\":1,\"name\":\"S\"},{\"id\":2,\"name\":\"M\"}]"})");
    ASSERT_EQ(fromArray.values.size(), 2);
    EXPECT_EQ(fromArray, fromText);
    EXPECT_EQ(throughCache(fromArray), fromArray);
}

TEST(AttributeTest, FormsKeysInOrder)
{
    const QStringList full = { u"id"_s, u"currency_code"_s, u"name"_s, u"code"_s, u"description"_s, u"type"_s,
        u"values"_s, u"price"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"quantity"_s, u"product_id"_s, u"product_attribute_id"_s, u"variant_id"_s, u"shop_id"_s,
        u"value_id"_s, u"file_id"_s, u"shop"_s, u"product"_s, u"variant"_s, u"value"_s, u"photo"_s,
        u"label"_s, u"info"_s };
    // The full list without "values", "shop", "product", "variant", "value" and "photo": the
    // server is sent ids in place of nested records.
    const QStringList server = { u"id"_s, u"currency_code"_s, u"name"_s, u"code"_s, u"description"_s,
        u"type"_s, u"price"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
        u"quantity"_s, u"product_id"_s, u"product_attribute_id"_s, u"variant_id"_s, u"shop_id"_s,
        u"value_id"_s, u"file_id"_s, u"label"_s, u"info"_s };
    const Attribute attribute = readText<Attribute>(R"({"price": "1500", "cost_price": 1200})");
    EXPECT_EQ(attribute.toJson().keys(), full);
    EXPECT_EQ(attribute.toServerJson().keys(), server);
    // The price came as text and leaves as a number, whereas the cost price came as a number and
    // leaves as text with a decimal. Both kinds are part of the written form, so changing either
    // one breaks this test.
    EXPECT_EQ(attribute.toJson().value(u"price"), Json(1500.0));
    EXPECT_EQ(attribute.toJson().value(u"cost_price"), Json(u"1200.0"));
    EXPECT_EQ(attribute.toJson().value(u"original_price"), Json(u"0.0"));
    // An empty list of values is the text of an empty array, not an array.
    EXPECT_EQ(attribute.toJson().value(u"values"), Json(u"[]"));
    EXPECT_EQ(attribute.toJson().value(u"reduction_type"), Json(u"null"));

    EXPECT_EQ(AttributeValue().toJson().keys(),
        (QStringList { u"id"_s, u"name"_s, u"value"_s, u"attribute_id"_s, u"shop_id"_s, u"label"_s }));
    const QStringList rowKeys
        = { u"id"_s, u"price"_s, u"cost_price"_s, u"original_price"_s, u"reduction"_s, u"reduction_type"_s,
              u"currency_code"_s, u"quantity"_s, u"shop_id"_s, u"product_id"_s, u"attribute_id"_s,
              u"value_id"_s, u"file_id"_s, u"attribute"_s, u"product"_s, u"value"_s, u"photo"_s };
    EXPECT_EQ(ProductAttributeValue().toJson().keys(), rowKeys);
}

TEST(AttributeTest, RecordsReadBackFromTheirFullForms)
{
    const Attribute attribute = readText<Attribute>(R"({"id": 3, "name": "Colour", "price": 250,
        "reduction": 10, "reduction_type": "percentage", "value": {"id": 41, "name": "Red", "shop_id": 12},
        "photo": {"id": 5, "url": "https://a/5.jpg"}, "label": {"en": "Colour", "fr": "Couleur"}})");
    // The label map goes out as text and comes back from the name.
    Attribute expected = attribute;
    // Only the French side changes, from "Couleur" to "Colour", because the name fills both
    // languages.
    expected.label = json(R"({"en": "Colour", "fr": "Colour"})");
    EXPECT_EQ(throughCache(attribute), expected);

    const ProductAttributeValue row = readText<ProductAttributeValue>(R"({"id": 2, "price": "300",
        "cost_price": 100, "reduction": 5, "reduction_type": "amount", "currency_code": "XAF", "quantity": 4,
        "attribute": {"id": 3, "name": "Colour"}, "value": {"id": 41, "name": "Red"}})");
    // For a link row too, a price sent as text is written as a number.
    EXPECT_EQ(row.toJson().value(u"price"), Json(300.0));
    EXPECT_EQ(throughCache(row), row);
}

// The reduction changes the price only when it is above zero.
TEST(AttributeTest, PriceRule)
{
    struct Case
    {
        double reduction;
        const char *type;
        double after;
    };
    // With a price of 2000, 10 percent takes off 200 and leaves 1800, and an amount of 150 leaves
    // 1850. The type "null" counts as an amount. A negative reduction is ignored, and one larger
    // than the price gives a result below zero, 2000 - 2500 = -500.
    const Case cases[] = { { 10, "percentage", 1800 }, { 150, "amount", 1850 }, { 0, "percentage", 2000 },
        { -5, "amount", 2000 }, { 150, "null", 1850 }, { 2500, "amount", -500 } };
    for (const Case &c : cases) {
        Attribute attribute;
        attribute.price = 2000;
        attribute.reduction = c.reduction;
        attribute.reductionType = QString::fromLatin1(c.type);
        EXPECT_DOUBLE_EQ(attribute.getPriceWithReduction(), c.after) << c.reduction << " " << c.type;
    }
}
