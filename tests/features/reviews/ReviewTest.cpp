/*
 * Checks the review record and its small helpers directly, with no page and no server. Most record
 * tests either parse JSON text through one helper or fill a review by hand, then read back fields,
 * titles, pictures and the body sent to the server. Route addresses and relative times are checked
 * as plain function results. The tests share no state, so their order does not matter.
 */
#include "features/reviews/models/Review.h"
#include "features/reviews/ReviewApp.h"
#include "features/reviews/widgets/RelativeTime.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Review read(const QByteArray &json)
{
    const JsonDoc doc = JsonDoc::parse(json);
    return Review::fromJson(doc.root());
}

TEST(Review, ReadsScoresAndTheReviewedRecordByKind)
{
    // A missing score and a null one both read as 5.0, while text that holds a number is
    // converted.
    EXPECT_EQ(read("{}").score, 5.0);
    EXPECT_EQ(read(R"({"score": "3"})").score, 3.0);
    EXPECT_EQ(read(R"({"score": 4.5})").score, 4.5);
    EXPECT_EQ(read(R"({"score": null})").score, 5.0);
    // Each literal keeps its own quotes, so the score arrives as text. 1e400 is beyond the range
    // of a double, and it must throw just as the word does.
    for (const char *score : { R"("many")", R"("NaN")", R"("inf")", R"("1e400")" })
        EXPECT_THROW(read(QByteArray(R"({"score": )") + score + "}"), JsonError) << score;
    EXPECT_THROW(read(R"({"id": "x"})"), JsonError);

    const QByteArray collection
        = R"({"id": 3, "type": "collection", "type_id": 8, "user_id": 2, "reviewable": {"id": 8, "title": "Summer"},
             "user": {"id": 2, "name": "Ada"}, "updated_at": "2024-05-01 10:00:00"})";
    const Review c = read(collection);
    ASSERT_TRUE(c.collection);
    EXPECT_EQ(c.collection->title, u"Summer");
    EXPECT_FALSE(c.product);
    EXPECT_EQ(c.getTitle(), u"Summer");
    EXPECT_EQ(c.userName(), u"Ada");
    EXPECT_EQ(c.updatedDate(), QDateTime(QDate(2024, 5, 1), QTime(10, 0)));

    // Only the type changes here; the reviewable object stays in the JSON. The type alone
    // therefore decides whether a record is read, and without one the title and photo fall back to
    // type and type_id: "#user-8".
    QByteArray asUser = collection;
    asUser.replace(R"("type": "collection")", R"("type": "user")");
    const Review u = read(asUser);
    EXPECT_FALSE(u.collection);
    EXPECT_FALSE(u.hasReviewable());
    EXPECT_EQ(u.getTitle(), u"#user-8");
    EXPECT_EQ(u.getPhoto(), u"#user-8");
}

TEST(Review, WritesTheServerBodyOfANewReview)
{
    Review r;
    r.type = u"product"_s;
    r.typeId = 7;
    r.userId = 4;
    // The whole text is compared, so key order counts too. The user id 4 set above does not appear
    // in the body.
    EXPECT_EQ(r.toServerJson().dump(),
        R"({"id":0,"status":0,"score":"5.0","video":"","audio":"","image":"","thumb":"","type":"product","type_id":7,"description":""})");
    r.score = 4;
    EXPECT_EQ(r.toServerJson().value(u"score").toText(), u"4.0");
    // The full form keeps its order and nests the shop in its reduced form.
    Review s;
    s.type = u"shop"_s;
    s.shop = Shop();
    const QStringList keys = s.toJson().keys();
    EXPECT_EQ(keys.first(), u"id");
    EXPECT_EQ(keys.at(4), u"reviewable");
    EXPECT_EQ(keys.last(), u"updated_at");
    EXPECT_TRUE(s.toJson().value(u"pagination").isNull());
}

TEST(Review, HeadingsAndPicturesOfTheReviewedRecord)
{
    Review p;
    p.type = u"product"_s;
    p.typeId = 12;
    Product untitled;
    untitled.id = 12;
    // A product is present but has no title, so the heading still falls back to the number.
    p.product = untitled;
    EXPECT_EQ(p.getTitle(), u"#P-12");

    Review s;
    s.type = u"shop"_s;
    s.typeId = 5;
    EXPECT_EQ(s.getPhoto(), u"");
    EXPECT_EQ(s.getTitle(), u"#S-5");
    Shop shop;
    shop.title = u"Chez Ama"_s;
    shop.image = u"https://img/shop.png"_s;
    s.shop = shop;
    EXPECT_EQ(s.getTitle(), u"Chez Ama");
    EXPECT_EQ(s.getPhoto(), u"https://img/shop.png");

    // A review without a readable time reads as changed now.
    Review undated;
    // The two clock readings are taken apart, hence the margin of two seconds either way.
    EXPECT_LE(std::abs(undated.updatedDate().secsTo(QDateTime::currentDateTime())), 2);
}

TEST(ReviewApp, AddressesAndRoutes)
{
    EXPECT_EQ(ReviewApp::reviewAddress(12, u"user"_s), u"/reviews/user/12");
    EXPECT_EQ(ReviewApp::pages().size(), 2);
    EXPECT_EQ(ReviewApp::pages().at(1).first, u"/reviews/:type/:typeId");
}

TEST(RelativeTime, SaysHowLongAgoInEnglishAndFrench)
{
    // A fixed present keeps the expected texts independent of the day the test runs.
    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0));
    struct Case
    {
        qint64 secondsAgo;
        const char *en;
        const char *fr;
    };
    // 60, 3600 and 86400 seconds are exactly one minute, hour and day and take the singular
    // wording. Larger spans drop the remainder: 100 days reads as 3 months, 800 days as 2 years.
    const Case cases[] = {
        { 10, "a moment ago", "il y a un instant" },
        { 60, "a minute ago", "il y a une minute" },
        { 5 * 60, "5 minutes ago", "il y a 5 minutes" },
        { 3600, "about an hour ago", "il y a environ une heure" },
        { 3 * 3600, "3 hours ago", "il y a 3 heures" },
        { 86400, "a day ago", "il y a un jour" },
        { 4 * 86400, "4 days ago", "il y a 4 jours" },
        { 40 * 86400, "about a month ago", "il y a environ un mois" },
        { 100 * 86400, "3 months ago", "il y a 3 mois" },
        { 800 * 86400, "2 years ago", "il y a 2 ans" },
    };
    for (const Case &c : cases) {
        const QDateTime then = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(timeAgo(then, now, u"en"_s), QString::fromUtf8(c.en));
        EXPECT_EQ(timeAgo(then, now, u"fr"_s), QString::fromUtf8(c.fr));
    }
}

} // namespace
