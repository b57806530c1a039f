#include "CatalogueTestSupport.h"

#include "models/catalogue/Feature.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Shop.h"

TEST(FeatureTest, EmptyMapsReadTheReaderDefaults)
{
    const Feature feature = readText<Feature>("{}");
    EXPECT_EQ(feature.id, 1);
    EXPECT_EQ(feature.type, u"product");
    EXPECT_EQ(feature.shopId + feature.typeId + feature.valueId + feature.fileId, 0);
    EXPECT_TRUE(feature.values.isEmpty());
    EXPECT_EQ(feature.label, json(R"({"en": "", "fr": ""})"));

    const FeatureValue value = readText<FeatureValue>("{}");
    EXPECT_EQ(value.id, 1);
    EXPECT_FALSE(value.shopId);
}

TEST(FeatureTest, NumericNameIsTextButTheLabelKeepsTheNumber)
{
    const Feature feature = readText<Feature>(R"({"name": 12})");
    EXPECT_EQ(feature.name, u"12");
    EXPECT_EQ(feature.label, json(R"({"en": 12, "fr": 12})"));
    const Feature fromMap
        = readText<Feature>(R"({"name": "Material", "label": {"en": "Material", "fr": "Matière"}})");
    EXPECT_EQ(lang(fromMap.label, "fr"), u"Matière");
    const Feature fromText = readText<Feature>(R"({"name": "Material", "label": "{\"fr\":\"Matière\"}"})");
    EXPECT_EQ(fromText.label, json(R"({"en": "Material", "fr": "Material"})"));
}

TEST(FeatureTest, ReadsAndRejectsAsTheRulesSay)
{
    struct Case
    {
        const char *json;
        Outcome outcome;
        const char *key;
    };
    const Case cases[] = {
        { R"({"type_id": "5"})", Outcome::TypeError, "type_id" },
        { R"({"type": 1})", Outcome::TypeError, "type" },
        { R"({"values": [7]})", Outcome::TypeError, "values[0]" },
        { R"({"values": "[7"})", Outcome::FormatError, "values" },
        { R"({"values": "{}"})", Outcome::TypeError, "values" },
        { R"({"values": "null"})", Outcome::TypeError, "values" },
        { R"({"values": 5})", Outcome::Reads, "" },
        { R"({"info": 3.5})", Outcome::TypeError, "info" },
        { R"({"shop": {"title": "no id"}})", Outcome::TypeError, "shop.id" },
        { R"({"value": {"feature_id": "2"}})", Outcome::TypeError, "value.feature_id" },
    };
    for (const Case &c : cases) {
        const ReadResult result = tryRead<Feature>(c.json);
        EXPECT_EQ(result.outcome, c.outcome) << c.json << " gave " << outcomeName(result.outcome);
        EXPECT_EQ(result.key, QString::fromLatin1(c.key)) << c.json;
    }
}

TEST(FeatureTest, FormsKeysInOrderAndReadBack)
{
    const Feature feature = readText<Feature>(R"({"id": 21, "name": "Material", "code": "material",
        "type_id": 5123, "value_id": 71, "values": "[{\"id\":71,\"name\":\"Cotton\",\"feature_id\":21,\"shop_id\":4}]",
        "value": {"id": 71, "name": "Cotton"}, "photo": {"id": 3, "url": "https://f/3.jpg"}})");
    const QStringList full = { u"id"_s, u"name"_s, u"code"_s, u"description"_s, u"type"_s, u"values"_s,
        u"shop_id"_s, u"type_id"_s, u"value_id"_s, u"file_id"_s, u"shop"_s, u"value"_s, u"photo"_s,
        u"label"_s, u"info"_s };
    const QStringList server = { u"id"_s, u"name"_s, u"code"_s, u"description"_s, u"type"_s, u"shop_id"_s,
        u"type_id"_s, u"value_id"_s, u"file_id"_s, u"label"_s, u"info"_s };
    EXPECT_EQ(feature.toJson().keys(), full);
    EXPECT_EQ(feature.toServerJson().keys(), server);
    EXPECT_TRUE(feature.toJson().value(u"values").isString());
    EXPECT_EQ(feature.values.first().shopId, 4);
    EXPECT_EQ(throughCache(feature), feature);

    EXPECT_EQ(FeatureValue().toJson().keys(),
        (QStringList { u"id"_s, u"name"_s, u"value"_s, u"feature_id"_s, u"shop_id"_s, u"label"_s }));
    EXPECT_EQ(FeatureValue().toJson().value(u"label"), Json(u"null"));
}
