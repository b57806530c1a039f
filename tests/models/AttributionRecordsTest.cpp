/*
 * Checks campaigns, media and sources, the records a shop uses to say where its visits come from,
 * through reading, writing and refused input. A label or info map that is missing, or is sent as
 * text, is rebuilt from the plain title or name and the description. Media and sources behave
 * alike, so one set of typed tests runs for both.
 */
#include "ShopTestSupport.h"

#include "models/catalogue/Photo.h"
#include "models/shop/Campaign.h"
#include "models/shop/Medium.h"
#include "models/shop/Shop.h"
#include "models/shop/Source.h"

TEST(CampaignTest, ReadWriteAndFallbacks)
{
    const Campaign campaign = readText<Campaign>(
        R"({"id": 3, "title": "Ramadan", "description": 2024, "path": "/c/3", "url": "https://x.example/c/3",
            "shop_id": 42, "file_id": 17, "shop": {"id": 42, "title": "Boutique Awa"},
            "photo": {"id": 17, "url": "https://cdn.example/c/17.jpg"}})");
    EXPECT_EQ(campaign.description, u"2024"); // any value as its text
    EXPECT_EQ(campaign.path, u"/c/3");
    EXPECT_EQ(campaign.label, bothLanguages(Json(u"Ramadan"_s)));
    // Built from the value as it was sent, so it holds the number 2024 while the description above
    // holds a text.
    EXPECT_EQ(campaign.info, bothLanguages(Json(2024)));
    ASSERT_TRUE(campaign.shop && campaign.photo);

    const Json written = campaign.toJson();
    // "path" and "url" are not written, which is why both come back empty from the cache.
    EXPECT_EQ(written.keys(), keysOf("id,title,description,shop_id,file_id,shop,photo,label,info"));
    const Campaign back = throughCache(campaign);
    EXPECT_EQ(back.path, u"");
    EXPECT_EQ(back.url, u"");
    EXPECT_EQ(back.label, bothLanguages(Json(u"Ramadan"_s)));
    // The description was written as a text, so the rebuilt map now holds "2024" instead of the
    // number.
    EXPECT_EQ(back.info, bothLanguages(Json(u"2024"_s)));
    EXPECT_EQ(back.shop, campaign.shop);
    EXPECT_EQ(back.photo, campaign.photo);

    const Campaign bare = readText<Campaign>("{}");
    EXPECT_EQ(bare.id, 1);
    EXPECT_EQ(bare.shopId, 0);
    EXPECT_EQ(bare.fileId, 0);
    EXPECT_EQ(bare.title, u"");
    EXPECT_EQ(bare.label, bothLanguages(Json(u""_s)));
    // A real map is kept as sent and the title does not replace it.
    EXPECT_EQ(readText<Campaign>(R"({"title": "T", "label": {"en": "A", "fr": "B"}})").label,
        json(R"({"en": "A", "fr": "B"})"));
}

// Carries no state; it exists so that the tests below can be run once per type in the list.
template<class T> class ChannelTest : public ::testing::Test
{
};
using Channels = ::testing::Types<Medium, Source>;
TYPED_TEST_SUITE(ChannelTest, Channels);

TYPED_TEST(ChannelTest, ReadWriteAndFallbacks)
{
    const TypeParam channel = readText<TypeParam>(R"({"id": 8, "name": "WhatsApp", "description": "Groupe",
                                                    "shop_id": 42, "label": "{\"en\":\"x\"}"})");
    EXPECT_EQ(channel.name, u"WhatsApp");
    EXPECT_EQ(channel.label, bothLanguages(Json(u"WhatsApp"_s))); // a text is replaced from the name
    EXPECT_EQ(channel.info, bothLanguages(Json(u"Groupe"_s)));
    EXPECT_EQ(channel.toJson().keys(), keysOf("id,name,description,shop_id,file_id,shop,photo,label,info"));
    // The whole record survives here, since both maps were built from the name and description
    // that are written with it.
    EXPECT_EQ(throughCache(channel), channel);
    EXPECT_EQ(readText<TypeParam>("{}").id, 1);
    EXPECT_EQ(readText<TypeParam>(R"({"name": 5})").name, u"5");
}

TYPED_TEST(ChannelTest, FailingReads)
{
    // A nested shop needs an id of its own, reported as "shop.id". Text is accepted for a label
    // but a number is not, and 1.5 is no whole id.
    expectOutcomes<TypeParam>({
        { R"({"id": "8"})", Outcome::TypeError, "id" },
        { R"({"shop_id": "42"})", Outcome::TypeError, "shop_id" },
        { R"({"file_id": 1.5})", Outcome::TypeError, "file_id" },
        { R"({"shop": 42})", Outcome::TypeError, "shop" },
        { R"({"shop": {"title": "no id"}})", Outcome::TypeError, "shop.id" },
        { R"({"photo": "x.jpg"})", Outcome::TypeError, "photo" },
        { R"({"label": 3})", Outcome::TypeError, "label" },
        { R"({"info": []})", Outcome::TypeError, "info" },
    });
}

TEST(CampaignTest, FailingReads)
{
    // A path of the wrong kind does not end the read, unlike a wrong id, photo or label.
    expectOutcomes<Campaign>({
        { R"({"id": "3"})", Outcome::TypeError, "id" },
        { R"({"photo": []})", Outcome::TypeError, "photo" },
        { R"({"label": true})", Outcome::TypeError, "label" },
        { R"({"path": 12})", Outcome::Reads },
    });
}
