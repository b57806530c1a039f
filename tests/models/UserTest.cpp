/*
 * Checks the user record from a full profile reply down to single fields. The first test reads a
 * fixture, compares fields, and then checks the written form and the trip through the cache. The
 * later ones use short JSON texts, mostly in tables, for money figures, lists, birth dates, place
 * ids and refused reads. The last test depends on the signed-in state held by FakeContext, which
 * is changed between calls.
 */
#include "PeopleTestSupport.h"

#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Service.h"

#include <QDate>

namespace {

// Order matters, since the list is compared with the written keys one by one. The pieces join into
// a single text that is split at commas, so each piece but the last must end in a comma and no
// spaces may slip in. The referral figures appear under two spellings, and wishes are absent
// because they are not written.
const char *const userKeys
    = "id,currency_code,country_code,country_id,username,name,firstname,lastname,phone,"
      "email,authenticated,vendor,avatar,about,lang,gender,status,follows_count,"
      "followings_count,views_count,followed,promo_code,day_of_birth,month_of_birth,"
      "year_of_birth,date_of_birth,referralBalance,referralRevenue,totalReferrals,"
      "total_purchases,whatsapp,lensoraer,referral_balance,referral_revenue,sales_balance,"
      "total_purchases_value,balance,revenue,rating,total_referrals,parcels_count,credit,"
      "city_id,city,country,quarter_id,quarter,services,permissions";

} // namespace

TEST(UserTest, ProfileReplyReadsAndSurvivesTheCacheExceptItsWishes)
{
    const User u = readJson<User>(peopleFixture(u"user.json"_s));
    EXPECT_EQ(u.id, 311);
    EXPECT_EQ(u.about, u"Couturière à Douala");
    EXPECT_TRUE(u.authenticated && u.vendor);
    EXPECT_EQ(u.lensoraer, 2);
    EXPECT_EQ(u.promoCode, u"AWA311");
    EXPECT_EQ(u.referralRevenue, 2500.5);
    EXPECT_EQ(u.referralBalance, 1200.0);
    EXPECT_EQ(u.totalPurchasesValue, 84900.0);
    EXPECT_EQ(u.salesBalance, 15000.25);
    EXPECT_EQ(u.rating, 4.5);
    EXPECT_EQ(u.cityId, 4);
    // ASSERT ends the test here on failure, where EXPECT would go on and let the next lines
    // dereference an unset city or index a list that is too short.
    ASSERT_TRUE(u.city && u.country && u.quarter);
    EXPECT_EQ(u.city->id, 4);
    ASSERT_EQ(u.services.size(), 2);
    EXPECT_EQ(u.services.at(1).name, u"Sur mesure");
    EXPECT_EQ(u.permissions, QStringList({ u"create-products"_s, u"edit-products"_s }));
    ASSERT_EQ(u.wishes.size(), 1);
    ASSERT_TRUE(u.wishes.first().product);
    EXPECT_EQ(u.wishes.first().product->title, u"Pagne wax");
    // Derived from the three numbers, not taken from "date_of_birth".
    EXPECT_EQ(u.dateOfBirth, u"7/3/1990");
    // The same birthday is held twice, as a calendar date and as day-first text without padding: 7
    // March 1990 is "7/3/1990".
    EXPECT_EQ(u.dob, QDate(1990, 3, 7));

    const Json written = u.toJson();
    EXPECT_EQ(written.keys(), keysOf(userKeys));
    // Services travel as one JSON text; permissions as a real array.
    EXPECT_TRUE(written.value(u"services").isString());
    EXPECT_TRUE(written.value(u"permissions").isArray());
    EXPECT_EQ(written.value(u"referralBalance"), Json(u"1200.0"_s));
    // Readers of either spelling must find the same figure, so both keys are compared. Money goes
    // out as text, while the referral count stays a whole number.
    EXPECT_EQ(written.value(u"referral_balance"), written.value(u"referralBalance"));
    EXPECT_EQ(written.value(u"referral_revenue"), Json(u"2500.5"_s));
    EXPECT_EQ(written.value(u"referralRevenue"), written.value(u"referral_revenue"));
    EXPECT_EQ(written.value(u"totalReferrals"), Json(qint64(4)));
    EXPECT_EQ(written.value(u"total_referrals"), Json(qint64(4)));
    EXPECT_EQ(written.value(u"date_of_birth"), Json(u"7/3/1990"_s));

    // Wishes are not written; everything else comes back.
    User expected = u;
    expected.wishes.clear();
    EXPECT_EQ(throughCache(u), expected);
    // Writing the restored user gives the same JSON again, so nothing beyond the wishes is lost on
    // the way.
    EXPECT_EQ(throughCache(expected).toJson(), written);
}

TEST(UserTest, MoneyFiguresAndRating)
{
    const User bare = readText<User>("{}");
    // A rating that is missing or null counts as 5.0, the same as in a user built in code, while a
    // missing balance counts as 0.0.
    EXPECT_EQ(bare.rating, 5.0);
    EXPECT_EQ(User().rating, 5.0);
    EXPECT_EQ(bare.toJson().value(u"rating"), Json(u"5.0"_s));
    EXPECT_EQ(bare.toJson().value(u"balance"), Json(u"0.0"_s));
    EXPECT_EQ(readText<User>(R"({"rating": null})").rating, 5.0);

    // Each figure may come as a number or as a number text. Going out they differ: credit stays a
    // JSON number, and the other three become texts with a decimal, so 1500 is written as
    // "1500.0".
    const User u = readText<User>(R"({"credit": 1500, "balance": "1500", "revenue": 12.5, "rating": "3"})");
    EXPECT_EQ(u.credit, 1500.0);
    EXPECT_EQ(u.balance, 1500.0);
    const Json written = u.toJson();
    EXPECT_TRUE(written.value(u"credit").isNumber());
    EXPECT_EQ(written.value(u"credit").toDouble(), 1500.0);
    EXPECT_EQ(written.value(u"balance"), Json(u"1500.0"_s));
    EXPECT_EQ(written.value(u"revenue"), Json(u"12.5"_s));
    EXPECT_EQ(written.value(u"rating"), Json(u"3.0"_s));
    EXPECT_EQ(throughCache(u), u);
}

// A wallet the server says is below nothing holds nothing to show or spend;
// a balance may be below nothing; a figure that is no number is refused.
TEST(UserTest, ACreditBelowNothingReadsAsNone)
{
    const struct
    {
        const char *json;
        // The last row gives no balance and therefore expects 0.
        double credit, balance;
    } cases[] = {
        { R"({"credit": "2500", "balance": "-300"})", 2500, -300 },
        { R"({"credit": "-6000", "balance": 10})", 0, 10 },
        { R"({"credit": -0.5})", 0, 0 },
    };
    for (const auto &c : cases) {
        // Adds the JSON of the current case to the failure message of both checks below.
        SCOPED_TRACE(c.json);
        const User u = readText<User>(c.json);
        EXPECT_EQ(u.credit, c.credit);
        EXPECT_EQ(u.balance, c.balance);
    }
    // Not-a-number is not less than zero, so a bare below-zero test would let it pass as a credit;
    // the read has to throw instead.
    EXPECT_ANY_THROW(readText<User>(R"({"credit": "nan"})"));
}

TEST(UserTest, ListsComeAsArraysOrAsJsonTexts)
{
    struct Case
    {
        const char *json;
        QStringList permissions;
        qsizetype services;
    };
    const QStringList both { u"a"_s, u"b"_s };
    // Only the number of services is compared. Lists inside texts are parsed, and the text "null",
    // a real null and a missing key all give an empty list. So does a value of another kind, such
    // as 3 or a lone object, where other fields would raise a type error.
    const Case cases[] = {
        { R"({"permissions": ["a", "b"], "services": [{"id": 1}]})", both, 1 },
        { R"({"permissions": "[\"a\",\"b\"]", "services": "[{\"id\":1},{\"id\":2}]"})", both, 2 },
        { R"({"permissions": "null", "services": "null"})", {}, 0 },
        { R"({"permissions": null, "services": null})", {}, 0 },
        { R"({"permissions": 3, "services": {"id": 1}})", {}, 0 },
        { "{}", {}, 0 },
    };
    for (const Case &c : cases) {
        const User u = readText<User>(c.json);
        EXPECT_EQ(u.permissions, c.permissions) << c.json;
        EXPECT_EQ(u.services.size(), c.services) << c.json;
    }
    EXPECT_EQ(readText<User>(R"({"wishes": "[{\"id\":4,\"type\":\"ad\"}]"})").wishes.first().id, 4);
}

TEST(UserTest, BirthDateIsDerivedOnlyFromThreeNonZeroNumbers)
{
    struct Case
    {
        const char *json;
        // None when no date can be derived; the text is then empty as well.
        std::optional<QDate> dob;
        const char16_t *text;
    };
    // February 1990 has 28 days, so day 31 lies three days past its end and becomes 3 March. Month
    // 13 becomes January of the next year. A zero in any part means no date, and in the last row
    // the day is missing, so the given "date_of_birth" text does not help.
    const Case cases[] = {
        { R"({"year_of_birth": 1990, "month_of_birth": 3, "day_of_birth": 7})", QDate(1990, 3, 7),
            u"7/3/1990" },
        // Out-of-range days and months roll over as calendar dates do.
        { R"({"year_of_birth": 1990, "month_of_birth": 2, "day_of_birth": 31})", QDate(1990, 3, 3),
            u"3/3/1990" },
        { R"({"year_of_birth": 1990, "month_of_birth": 13, "day_of_birth": 1})", QDate(1991, 1, 1),
            u"1/1/1991" },
        { R"({"year_of_birth": 0, "month_of_birth": 3, "day_of_birth": 7})", std::nullopt, u"" },
        { R"({"year_of_birth": 1990, "month_of_birth": 0, "day_of_birth": 7})", std::nullopt, u"" },
        { R"({"year_of_birth": 1990, "month_of_birth": 3, "date_of_birth": "7/3/1990"})", std::nullopt, u"" },
    };
    for (const Case &c : cases) {
        const User u = readText<User>(c.json);
        EXPECT_EQ(u.dob, c.dob) << c.json;
        EXPECT_EQ(u.dateOfBirth, QStringView(c.text)) << c.json;
    }
}

TEST(UserTest, PlaceIdsAreZeroWhenReadAndNoneWhenBuilt)
{
    const User read = readText<User>("{}");
    // Reading turns a missing place id into 0, which is then written as 0. A user built from an id
    // and a name has no place id at all, and the two must not be mixed up when testing for a
    // missing place.
    EXPECT_EQ(read.cityId, 0);
    EXPECT_EQ(read.quarterId, 0);
    EXPECT_FALSE(read.city || read.country || read.quarter);
    EXPECT_EQ(read.toJson().value(u"city_id"), Json(qint64(0)));

    const User built(9, u"Awa"_s);
    EXPECT_EQ(built.cityId, std::nullopt);
    EXPECT_EQ(built.toJson().value(u"quarter_id"), Json());
    EXPECT_EQ(built.toJson().value(u"city"), Json());
    EXPECT_EQ(built.name, u"Awa");
}

TEST(UserTest, FailingReads)
{
    // A value of the wrong JSON kind is a type error, even 1.0 for a whole number. A text of the
    // right kind whose content cannot be parsed, such as a list cut short, is a format error.
    // Errors inside a list name the whole path, as in "wishes[0].id", and null is accepted for the
    // fields in the last row.
    expectOutcomes<User>({
        { R"({"id": "311"})", Outcome::TypeError, "id" },
        { R"({"status": 1.0})", Outcome::TypeError, "status" },
        { R"({"name": 12})", Outcome::TypeError, "name" },
        { R"({"authenticated": 1})", Outcome::TypeError, "authenticated" },
        { R"({"balance": "a lot"})", Outcome::FormatError, "balance" },
        { R"({"rating": "five"})", Outcome::FormatError, "rating" },
        { R"({"permissions": "[\"a\""})", Outcome::FormatError, "permissions" },
        { R"({"services": "not json"})", Outcome::FormatError, "services" },
        { R"({"city": "Douala"})", Outcome::TypeError, "city" },
        { R"({"wishes": [{"id": "x"}]})", Outcome::TypeError, "wishes[0].id" },
        { R"({"id": null, "name": null, "balance": null, "city": null, "authenticated": null})",
            Outcome::Reads },
    });
}

TEST(UserTest, OnlyTheSignedInUserCanEdit)
{
    FakeContext context;
    const User mine(7, u"Me"_s);
    const User other(8, u"Other"_s);
    // Nobody is signed in yet, so even the matching id is refused.
    EXPECT_FALSE(mine.canEdit());
    EXPECT_FALSE(User().canEdit());
    context.signedIn = true;
    context.userId = 7;
    // The same user object now answers differently, so canEdit must look at the signed-in state on
    // each call and not keep an earlier answer.
    EXPECT_TRUE(mine.canEdit());
    EXPECT_FALSE(other.canEdit());
}
