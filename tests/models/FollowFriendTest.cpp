#include "PeopleTestSupport.h"

#include "models/people/Follow.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/shop/Ad.h"
#include "models/shop/Shop.h"

namespace {

const char *const followKeys
    = "id,status,type,type_id,user_id,description,followable,wills_count,user,will,created_at";
const char *const friendKeys
    = "id,name,display_name,phone,full_phone,avatar_50,avatar_100,avatar_200,avatar,status,friend_id,friend";

} // namespace

TEST(FollowTest, FollowedThingIsReadByTypeAndShown)
{
    const Follow user = readText<Follow>(R"({"id": 4, "type": "user", "type_id": 311, "user_id": 88,
        "followable": {"id": 311, "username": "awa", "avatar": "https://cdn.quorvel.example/u/311.jpg"},
        "user": {"id": 88, "username": "ngono", "avatar": "https://cdn.quorvel.example/u/88.jpg"},
        "created_at": "2024-05-01 10:00:00.000"})");
    ASSERT_TRUE(user.followedUser && user.user);
    // The followed user, not the follower.
    EXPECT_EQ(user.getTitle(), u"awa");
    EXPECT_EQ(user.getPhoto(), u"https://cdn.quorvel.example/u/311.jpg");

    const Follow shop = readText<Follow>(R"({"type": "shop", "type_id": 12,
        "followable": {"id": 12, "title": "Maison Ngono", "image": "https://cdn.quorvel.example/s/12.jpg"}})");
    ASSERT_TRUE(shop.shop);
    EXPECT_EQ(shop.getTitle(), u"Maison Ngono");
    EXPECT_EQ(shop.getPhoto(), u"https://cdn.quorvel.example/s/12.jpg");

    const Follow product = readText<Follow>(R"({"type": "product",
        "followable": {"id": 5, "title": "Pagne", "price": 10, "photos": [{"url": "https://x/5.jpg"}]}})");
    EXPECT_EQ(product.getTitle(), u"Pagne");
    EXPECT_EQ(product.getPhoto(), u"https://x/5.jpg");

    const Follow noShop = readText<Follow>(R"({"type": "shop", "type_id": 12})");
    EXPECT_FALSE(noShop.shop);
    EXPECT_TRUE(noShop.getTitle().isEmpty() && noShop.getPhoto().isEmpty());

    const Follow ad = readText<Follow>(R"({"type": "ad", "followable": {"id": 8, "title": "Soldes"}})");
    ASSERT_TRUE(ad.ad);
    EXPECT_TRUE(ad.getTitle().isEmpty());
}

TEST(FollowTest, KeysAndRoundTrips)
{
    const Follow user = readText<Follow>(R"({"id": 4, "status": 1, "type": "user", "type_id": 311,
        "followable": {"id": 311, "username": "awa"}, "user": {"id": 88}, "will": 0, "wills_count": 3,
        "created_at": "2024-05-01T10:00:00Z"})");
    const Json written = user.toJson();
    EXPECT_EQ(written.keys(), keysOf(followKeys));
    EXPECT_EQ(written.value(u"followable"), user.followedUser->toJson());
    EXPECT_EQ(written.value(u"user"), user.user->toJson());
    EXPECT_EQ(throughCache(user), user);

    const Follow ad = readText<Follow>(R"({"type": "ad", "followable": {"id": 8, "title": "Soldes"}})");
    ASSERT_TRUE(ad.ad);
    EXPECT_EQ(ad.toJson().value(u"followable"), ad.ad->toJson());
    EXPECT_EQ(ad.ad->title, u"Soldes");
    EXPECT_EQ(throughCache(ad), ad);

    const Follow shop = readText<Follow>(R"({"type": "shop", "followable": {"id": 12, "title": "Maison"}})");
    EXPECT_EQ(throughCache(shop), shop);

    // Kinds that carry no record (promotions, categories) write and read an empty map.
    const Follow promotion
        = readText<Follow>(R"({"type": "promotion", "type_id": 3, "followable": {"id": 3}})");
    EXPECT_EQ(promotion.toJson().value(u"followable"), Json::object());
    EXPECT_EQ(throughCache(promotion), promotion);

    // No date is written as the text "null"; a stored follow without one still reads back.
    const Follow blank;
    EXPECT_EQ(blank.toJson().value(u"created_at"), Json(u"null"_s));
    EXPECT_EQ(blank.toJson().value(u"user"), Json());
    EXPECT_EQ(throughCache(blank), blank);
}

TEST(FollowTest, FailingReads)
{
    expectOutcomes<Follow>({
        { R"({"type_id": "12"})", Outcome::TypeError, "type_id" },
        { R"({"status": 1.5})", Outcome::TypeError, "status" },
        { R"({"description": 3})", Outcome::TypeError, "description" },
        { R"({"type": "shop", "followable": [12]})", Outcome::TypeError, "followable" },
        { R"({"type": "shop", "followable": {"title": "no id"}})", Outcome::TypeError, "followable.id" },
        { R"({"type": "user", "followable": {"id": "311"}})", Outcome::TypeError, "followable.id" },
        { R"({"user": "ngono"})", Outcome::TypeError, "user" },
        { R"({"created_at": "not a date"})", Outcome::FormatError, "created_at" },
    });
}

TEST(FriendTest, ReadsWritesAndMatchedUser)
{
    const Friend f = readText<Friend>(R"({"id": 61, "name": "Awa", "display_name": "Awa D.",
        "phone": "691111111", "full_phone": "+237691111111", "avatar_50": "a50", "avatar_100": "a100",
        "avatar_200": "a200", "avatar": "a", "status": 2, "friend_id": 311,
        "friend": {"id": 311, "username": "awa"}})");
    EXPECT_EQ(f.status, 2);
    EXPECT_EQ(f.fullPhone, u"+237691111111");
    ASSERT_TRUE(f.friend_);
    EXPECT_EQ(f.friend_->username, u"awa");
    EXPECT_TRUE(f.isOnPlatform());
    const Json written = f.toJson();
    EXPECT_EQ(written.keys(), keysOf(friendKeys));
    EXPECT_EQ(written.value(u"friend"), f.friend_->toJson());
    EXPECT_EQ(throughCache(f), f);

    const Friend contact = readText<Friend>(R"({"id": 0, "phone": "699999999"})");
    EXPECT_EQ(contact.status, 1);
    EXPECT_EQ(contact.friendId, 0);
    EXPECT_FALSE(contact.friend_);
    EXPECT_FALSE(contact.isOnPlatform());
    EXPECT_EQ(contact.toJson().value(u"friend"), Json());
    EXPECT_EQ(throughCache(contact), contact);
}

TEST(FriendTest, FailingReads)
{
    expectOutcomes<Friend>({
        { "{}", Outcome::TypeError, "id" },
        { R"({"id": null})", Outcome::TypeError, "id" },
        { R"({"id": "61"})", Outcome::TypeError, "id" },
        { R"({"id": 1, "avatar_50": 50})", Outcome::TypeError, "avatar_50" },
        { R"({"id": 1, "status": "1"})", Outcome::TypeError, "status" },
        { R"({"id": 1, "friend": "awa"})", Outcome::TypeError, "friend" },
        { R"({"id": 1, "name": null, "status": null, "friend": null})", Outcome::Reads },
    });
}
