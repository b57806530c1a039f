#include "PeopleTestSupport.h"
#include "models/delivery/DeliveryTestSupport.h"

#include "database/objectbox/Feed.h"
#include "database/objectbox/Sell.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/User.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/Feed.h"
#include "models/people/Gift.h"
#include "models/people/Guest.h"
#include "models/people/Notification.h"
#include "models/people/User.h"
#include "models/shop/Ad.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

namespace {

const char *const feedKeys = "id,status,currency_code,type,type_id,feedable,user_id,shop_id,stock,unsaved,"
                             "description,reduction_type,price,cost_price,reduction";
const char *const giftKeys = "id,user_id,receiver_id,products_count,status,wrapping,info,gender,duration,"
                             "duration_unit,age,preferences,budget,user,guest,receiver,giftable,occasions,"
                             "interests,ageranges,ideas";
const char *const giftServerKeys = "id,user_id,receiver_id,products_count,status,wrapping,info,gender,"
                                   "duration,duration_unit,age,preferences,budget,occasions,interests,"
                                   "ageranges,ideas";

Feed fixtureFeed()
{
    return readJson<Feed>(peopleFixture(u"feed.json"_s));
}

// What the full form keeps of a read item: a listing's promotion is read, never written.
Feed withoutListingPromotion(Feed f)
{
    if (f.sell)
        f.sell->promotion.reset();
    return f;
}

} // namespace

TEST(FeedTest, ServerItemSurvivesItsFullForm)
{
    const Feed read = fixtureFeed();
    ASSERT_TRUE(read.sell);
    EXPECT_EQ(read.id, 901);
    EXPECT_EQ(read.price, 1500);
    EXPECT_EQ(read.sell->id, 7);
    EXPECT_FALSE(read.shop || read.user || read.product);

    const Json written = read.toJson();
    EXPECT_EQ(written.keys(), keysOf(feedKeys));
    EXPECT_EQ(written.value(u"price"), Json(u"1500.0"_s));
    EXPECT_EQ(written.value(u"cost_price"), Json(u"900.0"_s));
    EXPECT_EQ(written.value(u"feedable"), read.sell->toJson());
    const Feed cached = readJson<Feed>(written.dump());
    EXPECT_EQ(cached, withoutListingPromotion(read));
    EXPECT_EQ(throughCache(cached), cached);

    // Titles, pictures and descriptions come from the listing.
    EXPECT_EQ(read.getTitle(), read.sell->getTitle());
    EXPECT_EQ(read.getPhoto(), read.sell->getPhoto());
    EXPECT_FALSE(read.getTitle().isEmpty());
}

TEST(FeedTest, ReferenceIsReadByTypeAndOnlyForTheNineKinds)
{
    const Feed bare = readText<Feed>(R"({"id": 9, "type": "sell"})");
    EXPECT_FALSE(bare.sell);
    EXPECT_TRUE(bare.getTitle().isEmpty() && bare.getPhoto().isEmpty() && bare.getDescription().isEmpty());
    EXPECT_EQ(bare.getPriceWithReduction(), 0);
    EXPECT_EQ(bare.getReductionPercentage(), 0);
    EXPECT_EQ(bare.reductionType, u"");
    EXPECT_EQ(Feed().reductionType, u"amount");

    const Feed user = readText<Feed>(R"({"type": "user", "feedable": {"id": 3, "name": "", "username": "ada",
        "avatar": "https://cdn.example/u/3.jpg", "about": "Couturière"}})");
    EXPECT_EQ(user.getTitle(), u"@ada");
    EXPECT_EQ(user.getPhoto(), u"https://cdn.example/u/3.jpg");
    EXPECT_EQ(user.getDescription(), u"Couturière");
    EXPECT_EQ(readText<Feed>(R"({"type": "user"})").getTitle(), u"@");

    const Feed variant = readText<Feed>(R"({"type": "variant", "feedable": {"id": 4, "name": "Rouge"}})");
    ASSERT_TRUE(variant.variant);
    EXPECT_EQ(variant.getTitle(), u" - Rouge");

    const Feed ad = readText<Feed>(R"({"type": "ad", "feedable": {"id": 8, "title": "Soldes"}})");
    ASSERT_TRUE(ad.ad);
    EXPECT_TRUE(ad.getTitle().isEmpty());
    EXPECT_EQ(ad.toJson().value(u"feedable"), ad.ad->toJson());

    // An unlisted kind ignores whatever "feedable" holds and writes an empty map.
    const Feed other = readText<Feed>(R"({"type": "story", "feedable": 5})");
    EXPECT_EQ(other.toJson().value(u"feedable"), Json::object());

    expectOutcomes<Feed>({
        { R"({"type": "shop", "feedable": 5})", Outcome::TypeError, "feedable" },
        { R"({"id": "9"})", Outcome::TypeError, "id" },
        { R"({"description": 4})", Outcome::TypeError, "description" },
        { R"({"price": "cher"})", Outcome::FormatError, "price" },
        { R"({"price": "2000", "reduction": null})", Outcome::Reads },
    });
}

TEST(FeedTest, PriceWithReductionAndPercentage)
{
    struct Case
    {
        const char *type;
        double price;
        double reduction;
        const char *reductionType;
        double withReduction;
        double percentage;
    };
    const Case cases[] = {
        { "sell", 2000, 10, "percentage", 1800, 10 },
        { "sell", 2000, 500, "amount", 1500, 25 },
        { "sell", 3000, 1000, "amount", 2000, 33.33 },
        { "sell", 2000, 0, "amount", 2000, 0 },
        { "sell", 0, 500, "amount", -500, 0 },
        { "product", 1000, 300, "amount", 0, 100 },
        { "product", 1000, 30, "percentage", 0, 30 },
    };
    for (const Case &c : cases) {
        Feed f;
        f.type = QString::fromLatin1(c.type);
        f.price = c.price;
        f.reduction = c.reduction;
        f.reductionType = QString::fromLatin1(c.reductionType);
        EXPECT_DOUBLE_EQ(f.getPriceWithReduction(), c.withReduction) << c.type << " " << c.price;
        EXPECT_DOUBLE_EQ(f.getReductionPercentage(), c.percentage) << c.type << " " << c.price;
    }

    Feed shoes;
    shoes.type = u"sell"_s;
    Sell listing;
    Product product;
    product.title = u"Shoes"_s;
    listing.type = u"product"_s;
    listing.product = product;
    shoes.sell = listing;
    shoes.price = 5000;
    shoes.reduction = 10;
    shoes.reductionType = u"percentage"_s;
    EXPECT_EQ(shoes.getIndexes(), u"Shoes  4500.0 10.0"_s);
}

class FeedStore : public FreshStore
{
};

TEST_F(FeedStore, ServerItemIsStoredOnceUnderItsIdWithItsListing)
{
    const Feed read = fixtureFeed();
    read.toObjectBox(*store);
    const objectbox::Feed e = read.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Feed>().size(), 1u);
    EXPECT_EQ(e.uid, u"901");
    EXPECT_EQ(e.indexes, read.getIndexes());
    EXPECT_EQ(all<objectbox::Sell>().size(), 1u);

    const Feed back = Feed::fromObjectBox(*store, all<objectbox::Feed>().front());
    EXPECT_EQ(back.id, 901);
    EXPECT_EQ(back.uid, u"901");
    ASSERT_TRUE(back.sell);
    EXPECT_EQ(back.sell->id, read.sell->id);
    EXPECT_EQ(back.getTitle(), read.getTitle());

    // Every scalar survives; the listing comes back from its own stored form.
    Feed expected = read;
    expected.uid = u"901"_s;
    expected.sell = back.sell;
    EXPECT_EQ(back, expected);
}

TEST_F(FeedStore, KeysLocalItemsByUidAndReadsReferencesByTypeId)
{
    Feed local;
    local.uid = u"L-1"_s;
    local.type = u"shop"_s;
    local.typeId = 42;
    Shop shop;
    shop.id = 42;
    shop.title = u"Boutique Awa"_s;
    local.shop = shop;
    local.toObjectBox(*store);
    local.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Feed>().size(), 1u);
    const Feed back = Feed::fromObjectBox(*store, all<objectbox::Feed>().front());
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.uid, u"L-1");
    ASSERT_TRUE(back.shop);
    EXPECT_EQ(back.shop->title, u"Boutique Awa");

    // An advertisement is never stored; its item comes back without it.
    Feed ad = readText<Feed>(R"({"id": 42, "type": "ad", "feedable": {"id": 8, "title": "Soldes"}})");
    ad.toObjectBox(*store);
    const objectbox::Feed adEntity
        = store->box<objectbox::Feed>().query(objectbox::Feed_::uid.equals(u"42"_s)).findFirst().value();
    const Feed adBack = Feed::fromObjectBox(*store, adEntity);
    EXPECT_EQ(adBack.id, 42);
    EXPECT_FALSE(adBack.ad);

    // A user that is not stored stays absent.
    objectbox::Feed orphan;
    orphan.uid = u"x-9"_s;
    orphan.type = u"user"_s;
    orphan.typeId = 77;
    const Feed orphanBack = Feed::fromObjectBox(*store, orphan);
    EXPECT_EQ(orphanBack.id, 0);
    EXPECT_FALSE(orphanBack.user);
}

TEST(GiftTest, RequestFromTheServerSurvivesItsFullForm)
{
    const Gift read = readJson<Gift>(peopleFixture(u"gift.json"_s));
    EXPECT_EQ(read.id, 55);
    EXPECT_EQ(read.budget, 25000);
    ASSERT_EQ(read.occasions.size(), 2); // given as a JSON text
    EXPECT_EQ(read.interests.size(), 1); // given as an array
    EXPECT_TRUE(read.ageranges.isEmpty()); // the text "null"
    ASSERT_EQ(read.ideas.size(), 2);
    EXPECT_EQ(read.ideas[0].sells.size(), 1);
    EXPECT_EQ(read.ideas[0].shops.size(), 1);
    EXPECT_EQ(read.ideas[1].name, u"null");
    EXPECT_EQ(read.ideas[1].description, u"null");
    ASSERT_TRUE(read.user);
    EXPECT_TRUE(read.type.isEmpty()); // "giftable" is not read

    const Json written = read.toJson();
    EXPECT_EQ(written.keys(), keysOf(giftKeys));
    EXPECT_EQ(written.value(u"budget"), Json(u"25000.0"_s));
    EXPECT_EQ(written.value(u"giftable"), Json::object());
    EXPECT_TRUE(written.value(u"guest").isNull());
    EXPECT_TRUE(written.value(u"occasions").isString());

    Gift expected = read;
    for (GiftIdea &idea : expected.ideas)
        for (Sell &sell : idea.sells)
            sell.promotion.reset(); // a listing's promotion is read, never written
    EXPECT_EQ(readJson<Gift>(written.dump()), expected);
}

TEST(GiftTest, DefaultsServerFormAndRequester)
{
    const Gift empty = readText<Gift>("{}");
    EXPECT_EQ(empty.id, 1);
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.duration, 24);
    EXPECT_EQ(empty.durationUnit, u"H");
    EXPECT_EQ(empty.budget, 0);
    const Gift fresh;
    EXPECT_EQ(fresh.id, 0);
    EXPECT_EQ(fresh.duration, 0);
    EXPECT_TRUE(fresh.durationUnit.isEmpty());

    Gift g = readText<Gift>(R"({"budget": 15000, "occasions": [{"id": 3}, {"id": 7}],
        "ideas": [{"term": "robot"}]})");
    EXPECT_EQ(readText<Gift>(R"({"budget": "15000"})").budget, 15000);
    const Json server = g.toServerJson();
    EXPECT_EQ(server.keys(), keysOf(giftServerKeys));
    EXPECT_EQ(server.value(u"occasions"), Json(u"[3,7]"_s));
    EXPECT_EQ(server.value(u"interests"), Json(u"[]"_s));
    EXPECT_EQ(server.value(u"ideas"), Json(u"[null]"_s));
    EXPECT_EQ(server.value(u"budget"), Json(u"15000.0"_s));

    // The requester the finder names goes under "giftable".
    User user;
    user.id = 311;
    user.username = u"awa"_s;
    g.user = user;
    g.type = u"user"_s;
    EXPECT_EQ(g.toJson().value(u"giftable"), user.toJson());
    Guest guest;
    guest.id = 77;
    g.guest = guest;
    g.type = u"guest"_s;
    EXPECT_EQ(g.toJson().value(u"giftable"), guest.toJson());
    EXPECT_EQ(g.toJson().value(u"guest"), guest.toJson());

    expectOutcomes<Gift>({
        { R"({"id": "5"})", Outcome::TypeError, "id" },
        { R"({"info": 3})", Outcome::TypeError, "info" },
        { R"({"budget": "beaucoup"})", Outcome::FormatError, "budget" },
        { R"({"occasions": "[{"})", Outcome::FormatError, "occasions" },
        { R"({"user": 4})", Outcome::TypeError, "user" },
        { R"({"ideas": [{"id": "x"}]})", Outcome::TypeError, "ideas[0].id" },
    });
}

TEST(NotificationTest, NewRecordAndReadFlag)
{
    const Notification fresh;
    EXPECT_EQ(fresh.contentType, u"text");
    EXPECT_TRUE(fresh.to.isEmpty());
    EXPECT_FALSE(fresh.createdAt);
    EXPECT_EQ(fresh.toJson().value(u"created_at"), Json(u"null"_s));

    const char *const base = R"({"id": "n1", "to": "/orders/3", "title": "Commande", "body": "Payée",
        "content_type": "text", "avatar": "", "notifiable_type": "order", "notifiable_id": 3,
        "object_type": "order", "object_id": 12 %1})";
    const auto with = [&](const char *extra) {
        return readJson<Notification>(QString::fromUtf8(base).arg(QString::fromUtf8(extra)).toUtf8());
    };
    const Notification unread = with("");
    EXPECT_FALSE(unread.read);
    ASSERT_TRUE(unread.createdAt);
    EXPECT_TRUE(with(R"(, "read_at": "2024-05-02 08:00:00")").read);
    EXPECT_TRUE(with(R"(, "read": true)").read);
    const Notification back = readJson<Notification>(unread.toJson().dump());
    EXPECT_EQ(back, unread);
    EXPECT_EQ(back.objectId, 12);
    EXPECT_EQ(back.notifiableId, 3);

    expectOutcomes<Notification>({
        { R"({"to": "/", "title": "t", "body": "b", "content_type": "text", "avatar": "",
              "notifiable_type": "order"})",
            Outcome::TypeError, "notifiable_id" },
        { R"({"title": "t", "body": "b", "content_type": "text", "avatar": "",
              "notifiable_type": "order", "notifiable_id": 3})",
            Outcome::TypeError, "to" },
    });
}
