/*
 * Checks how wishes and wills are read from JSON, written back and shown. The records come from
 * will.json, whose will nests a wish, or from short literals inside the cases. A wish's type
 * decides which of product, collection and ad is filled from "wishable", and the title, photo and
 * description getters follow the same type. Round trips go through throughCache and compare whole
 * records, while bad input goes through expectOutcomes, which is given the expected kind of
 * failure and the path of the key at fault.
 */
#include "PeopleTestSupport.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/shop/Ad.h"

namespace {

// Must match the keys Wish::toJson writes, so a key added or dropped there has to be changed here
// too. The nested wish of a will is held to the same list.
const char *const wishKeys
    = "id,status,type,type_id,user_id,description,wishable,wills_count,user,will,created_at";
const char *const willKeys = "id,status,type,type_id,user_id,description,wishable,user,wisher,wish";

// The local-time text our writers give for a UTC instant.
QString localText(const QDateTime &utc)
{
    // Depends on the time zone of the machine running the test, so no expectation may hold a fixed
    // hour: 10:00 UTC gives 12:00:00.000 at UTC+2.
    return utc.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

} // namespace

TEST(WishTest, WishedItemIsReadByTypeAndShown)
{
    const Will will = readJson<Will>(peopleFixture(u"will.json"_s));
    ASSERT_TRUE(will.wish);
    const Wish &wish = *will.wish;
    ASSERT_TRUE(wish.collection);
    EXPECT_FALSE(wish.product || wish.ad);
    EXPECT_EQ(wish.getTitle(), u"Trousseau");
    EXPECT_EQ(wish.getPhoto(), u"https://cdn.quorvel.example/c/12.jpg");
    EXPECT_EQ(wish.getDescription(), u"Tout pour la maison");
    EXPECT_EQ(wish.getRating(), 4.0);
    EXPECT_EQ(wish.will, 1);
    EXPECT_EQ(wish.willsCount, 2);

    // Built by hand from the will's own product, so one fixture serves both a collection wish and
    // a product wish.
    Wish asProduct;
    asProduct.type = u"product"_s;
    asProduct.product = *will.product;
    EXPECT_EQ(asProduct.getTitle(), u"Pagne wax Kente");
    EXPECT_EQ(asProduct.getPhoto(), u"https://cdn.quorvel.example/p/5.jpg");
    EXPECT_EQ(asProduct.getDescription(), u"6 yards");
    EXPECT_EQ(asProduct.getRating(), 4.5);

    // A record of another kind than the type names is not shown.
    asProduct.type = u"collection"_s;
    EXPECT_TRUE(asProduct.getTitle().isEmpty());

    // The type promises a product but nothing was sent, so the getters have to cope with a null
    // product.
    const Wish bare = readText<Wish>(R"({"id": 5, "type": "product"})");
    EXPECT_FALSE(bare.product);
    EXPECT_TRUE(bare.getTitle().isEmpty() && bare.getPhoto().isEmpty() && bare.getDescription().isEmpty());
    EXPECT_EQ(bare.getRating(), 0);
}

TEST(WishTest, WishableFormByType)
{
    // An unlisted type ignores what it is sent and writes an empty map.
    const Wish other = readText<Wish>(R"({"type": "promotion", "wishable": {"id": 3}})");
    EXPECT_FALSE(other.product || other.collection || other.ad);
    EXPECT_EQ(other.toJson().value(u"wishable"), Json::object());

    const Wish ad = readText<Wish>(R"({"id": 2, "type": "ad", "wishable": {"id": 8, "title": "Soldes"}})");
    ASSERT_TRUE(ad.ad);
    EXPECT_EQ(ad.toJson().value(u"wishable"), ad.ad->toJson());
    EXPECT_EQ(ad.ad->title, u"Soldes");
    EXPECT_EQ(throughCache(ad), ad);

    // A product wish without its product writes an empty map, which reads back as no product.
    const Wish missing = readText<Wish>(R"({"type": "product"})");
    EXPECT_EQ(missing.toJson().value(u"wishable"), Json::object());
    EXPECT_EQ(throughCache(missing), missing);
}

TEST(WishTest, CreationDateIsLocalAndItsAbsenceSurvivesTheCache)
{
    const Wish w = readText<Wish>(R"({"id": 1, "created_at": "2024-05-01T10:00:00.000000Z"})");
    ASSERT_TRUE(w.createdAt);
    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    // QDateTime compares instants, so a local value equals the UTC one. That is why the time spec
    // is checked on its own afterwards.
    EXPECT_EQ(w.createdAt->dateTime, utc);
    EXPECT_EQ(w.createdAt->dateTime.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(w.toJson().value(u"created_at"), Json(localText(utc)));
    EXPECT_EQ(throughCache(w), w);

    // No date is written as the text "null"; a stored wish without one must still read back.
    const Wish undated = readText<Wish>(R"({"id": 1})");
    EXPECT_EQ(undated.toJson().value(u"created_at"), Json(u"null"_s));
    EXPECT_EQ(throughCache(undated), undated);
    // Pins that there is no date at all; the equality before it would also hold if both sides had
    // gained the same one.
    EXPECT_EQ(throughCache(undated).createdAt, std::nullopt);
}

TEST(WishTest, FailingReads)
{
    // A value of the wrong JSON kind is a TypeError, one of the right kind with unusable content a
    // FormatError: the number 1714557600 fails as a type, the text "yesterday" as a format. Nested
    // failures carry the outer key, as in "user.id".
    expectOutcomes<Wish>({
        { R"({"id": "1"})", Outcome::TypeError, "id" },
        { R"({"wills_count": 2.5})", Outcome::TypeError, "wills_count" },
        { R"({"will": true})", Outcome::TypeError, "will" },
        { R"({"type": 1})", Outcome::TypeError, "type" },
        { R"({"description": ["x"]})", Outcome::TypeError, "description" },
        { R"({"type": "product", "wishable": "5"})", Outcome::TypeError, "wishable" },
        { R"({"type": "product", "wishable": {"id": 5}})", Outcome::FormatError, "wishable.price" },
        { R"({"user": 311})", Outcome::TypeError, "user" },
        { R"({"user": {"id": "311"}})", Outcome::TypeError, "user.id" },
        { R"({"created_at": "yesterday"})", Outcome::FormatError, "created_at" },
        { R"({"created_at": 1714557600})", Outcome::TypeError, "created_at" },
        { R"({"id": null, "type": null, "wishable": null, "user": null, "created_at": null})",
            Outcome::Reads },
    });
}

TEST(WillTest, FixtureKeysAndRoundTrip)
{
    const Will will = readJson<Will>(peopleFixture(u"will.json"_s));
    EXPECT_EQ(will.id, 901);
    // Stops the case here if a record is absent, since the lines below dereference them.
    ASSERT_TRUE(will.product && will.user && will.wisher && will.wish);
    EXPECT_EQ(will.user->username, u"ngono");
    EXPECT_EQ(will.wisher->username, u"awa");
    EXPECT_EQ(will.wish->user->id, 311);

    const Json written = will.toJson();
    EXPECT_EQ(written.keys(), keysOf(willKeys));
    EXPECT_EQ(written.value(u"wish").keys(), keysOf(wishKeys));
    EXPECT_EQ(written.value(u"wish"), will.wish->toJson());
    EXPECT_EQ(written.value(u"wisher"), will.wisher->toJson());
    EXPECT_EQ(throughCache(will), will);

    // An empty will still writes all its keys, but absence has two forms: a missing wish is JSON
    // null, a missing item an empty map.
    const Json blank = Will().toJson();
    EXPECT_EQ(blank.keys(), keysOf(willKeys));
    EXPECT_EQ(blank.value(u"wish"), Json());
    EXPECT_EQ(blank.value(u"wishable"), Json::object());
}

TEST(WillTest, FailingReads)
{
    expectOutcomes<Will>({
        { R"({"user_id": "88"})", Outcome::TypeError, "user_id" },
        { R"({"wisher": [1]})", Outcome::TypeError, "wisher" },
        { R"({"wish": {"created_at": "soon"}})", Outcome::FormatError, "wish.created_at" },
        { R"({"type": "ad", "wishable": 8})", Outcome::TypeError, "wishable" },
    });
}
