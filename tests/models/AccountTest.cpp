/*
 * Reads accounts from JSON text or builds them in code, then checks the title, the picture and the
 * written form they give. The type decides which record the "accountable" map becomes: a shop, a
 * user or a guest. Writing puts that record out twice, under its own key and under "accountable",
 * and reading goes by "accountable". Titles fall back to translated texts, so the test of those
 * texts changes the shared translator for its own duration. The last test lists the inputs that
 * must be refused, with the key blamed for each.
 */
#include "PeopleTestSupport.h"

#include "core/i18n/Translator.h"
#include "models/catalogue/Photo.h"
#include "models/people/Account.h"
#include "models/people/Guest.h"
#include "models/people/User.h"

namespace {

// Expected keys in written order. An empty account gives the same list as a full one, so a record
// that is missing is still written under its key.
const char *const accountKeys = "id,status,type,type_id,user,guest,shop,created_at,updated_at,accountable";

// French titles for the duration of a test.
class FrenchTitles
{
public:
    // Covers the three known types and the plain "Account" title used for the rest.
    FrenchTitles()
    {
        Translator::instance()->setTables({ { u"fr_FR"_s,
            { { u"Shop account"_s, u"Compte boutique"_s }, { u"User account"_s, u"Compte utilisateur"_s },
                { u"Guest account"_s, u"Compte invité"_s }, { u"Account"_s, u"Compte"_s } } } });
        Translator::instance()->setLanguage(u"fr_FR"_s);
    }
    // The translator is one shared instance, so leaving the language or tables set would carry
    // French titles into tests that run later in the same process.
    ~FrenchTitles()
    {
        Translator::instance()->setLanguage(QString());
        Translator::instance()->clearTables();
    }
    // A copy would reset the translator when it is destroyed, while the first object is still
    // meant to be in force.
    FrenchTitles(const FrenchTitles &) = delete;
    FrenchTitles &operator=(const FrenchTitles &) = delete;
};

} // namespace

TEST(AccountTest, ShopAccountWritesItsShopTwiceAndReadsItFromAccountable)
{
    const Account a = readText<Account>(R"({"id": 0, "status": 1, "type": "shop", "type_id": 12,
        "accountable": {"id": 12, "title": "Maison Ngono", "image": "https://cdn.quorvel.example/s/12.jpg"},
        "created_at": "2024-05-01", "updated_at": 1714557600})");
    // Fatal on failure, because the shop is dereferenced in the lines below.
    ASSERT_TRUE(a.shop);
    EXPECT_FALSE(a.user || a.guest);
    EXPECT_EQ(a.getTitle(), u"Maison Ngono");
    EXPECT_EQ(a.getPhoto(), u"https://cdn.quorvel.example/s/12.jpg");

    const Json written = a.toJson();
    EXPECT_EQ(written.keys(), keysOf(accountKeys));
    EXPECT_EQ(written.value(u"shop"), a.shop->toJson());
    EXPECT_EQ(written.value(u"accountable"), a.shop->toJson());
    // The key of a record that does not belong to the type holds null.
    EXPECT_EQ(written.value(u"user"), Json());
    // The dates are kept exactly as they came.
    EXPECT_EQ(written.value(u"created_at"), Json(u"2024-05-01"_s));
    // One date is a text and the other a number of seconds, and neither is turned into the kind of
    // the other.
    EXPECT_EQ(written.value(u"updated_at"), Json(qint64(1714557600)));
    EXPECT_EQ(throughCache(a), a);

    // The "shop" copy is not consulted.
    const Account copyOnly = readText<Account>(R"({"type": "shop", "shop": {"id": 12, "title": "Maison"}})");
    EXPECT_FALSE(copyOnly.shop);
}

TEST(AccountTest, UserAndGuestAccountsRoundTrip)
{
    // Built field by field rather than read, so the type and the matching record have to be set
    // together by hand.
    Account user;
    user.type = u"user"_s;
    user.typeId = 311;
    user.status = 1;
    user.user = User(311, u"Awa Diop"_s);
    user.user->avatar = u"https://cdn.quorvel.example/u/311.jpg"_s;
    EXPECT_EQ(user.getTitle(), u"Awa Diop");
    EXPECT_EQ(user.getPhoto(), u"https://cdn.quorvel.example/u/311.jpg");
    EXPECT_EQ(user.toJson().value(u"accountable"), user.user->toJson());
    // A user built here has no place ids; the stored form gives it zeros.
    Account expected = user;
    expected.user->cityId = 0;
    expected.user->quarterId = 0;
    EXPECT_EQ(throughCache(user), expected);

    Account guest;
    guest.type = u"guest"_s;
    // Read from JSON so that the guest starts with the defaults of a read and can equal its cached
    // copy without adjustments.
    guest.guest = readText<Guest>(R"({"id": 55, "name": "Awa"})");
    EXPECT_EQ(guest.getTitle(), u"Awa");
    EXPECT_TRUE(guest.getPhoto().isEmpty());
    EXPECT_EQ(guest.toJson().value(u"guest"), guest.guest->toJson());
    EXPECT_EQ(throughCache(guest), guest);
}

TEST(AccountTest, TitlesAndPicturesFallBack)
{
    // Has to live until the end of the loop, since its destructor takes the French texts away.
    FrenchTitles french;
    struct Case
    {
        const char *json;
        const char16_t *title;
        const char16_t *photo;
    };
    const Case cases[] = {
        { R"({"type": "shop"})", u"Compte boutique", u"" },
        { R"({"type": "shop", "accountable": {"id": 1, "title": ""}})", u"Compte boutique", u"" },
        { R"({"type": "shop", "accountable": {"id": 1, "photos": [{"url": "https://x/1.jpg"}]}})",
            u"Compte boutique", u"https://x/1.jpg" },
        { R"({"type": "user"})", u"Compte utilisateur", u"" },
        { R"({"type": "user", "accountable": {"id": 3, "username": "awa"}})", u"Compte utilisateur", u"" },
        { R"({"type": "guest"})", u"Compte invité", u"" },
        { R"({"type": "guest", "accountable": {"id": 3, "name": ""}})", u"Compte invité", u"" },
        // A guest read without a name is called "Wisher".
        { R"({"type": "guest", "accountable": {"id": 3}})", u"Wisher", u"" },
        { R"({"type": "staff", "accountable": {"id": 3, "name": "Awa", "avatar": "a.jpg"}})", u"Compte",
            u"" },
        { "{}", u"Compte", u"" },
    };
    for (const Case &c : cases) {
        const Account a = readText<Account>(c.json);
        // The JSON is added to the message because it is what tells one failing row from another.
        EXPECT_EQ(a.getTitle(), QStringView(c.title)) << c.json;
        EXPECT_EQ(a.getPhoto(), QStringView(c.photo)) << c.json;
    }
}

TEST(AccountTest, EmptyAndUnknownAccountsWriteAnEmptyAccountable)
{
    const Account empty;
    const Json written = empty.toJson();
    EXPECT_EQ(written.keys(), keysOf(accountKeys));
    // An empty map, not null, unlike the dates of the same account.
    EXPECT_EQ(written.value(u"accountable"), Json::object());
    EXPECT_EQ(written.value(u"created_at"), Json());
    EXPECT_EQ(throughCache(empty), empty);

    // The map is well formed, but no record is made from it, so its id 3 is lost when the account
    // is written.
    const Account other = readText<Account>(R"({"type": "staff", "accountable": {"id": 3}})");
    EXPECT_FALSE(other.user || other.guest || other.shop);
    EXPECT_EQ(other.toJson().value(u"accountable"), Json::object());

    // A shop account without its shop reads back the same.
    const Account noShop = readText<Account>(R"({"type": "shop", "type_id": 12})");
    EXPECT_EQ(throughCache(noShop), noShop);
}

TEST(AccountTest, FailingReads)
{
    // Ids and status must be numbers, and numeric text is refused. The kind of "accountable" is
    // checked even for the unknown type "staff". A fault inside the nested record is named by its
    // path, as in "accountable.id". Explicit nulls read without failing.
    expectOutcomes<Account>({
        { R"({"id": "0"})", Outcome::TypeError, "id" },
        { R"({"type_id": "12"})", Outcome::TypeError, "type_id" },
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"type": 1})", Outcome::TypeError, "type" },
        { R"({"type": "shop", "accountable": [12]})", Outcome::TypeError, "accountable" },
        { R"({"type": "staff", "accountable": "x"})", Outcome::TypeError, "accountable" },
        { R"({"type": "user", "accountable": {"id": "3"}})", Outcome::TypeError, "accountable.id" },
        { R"({"id": null, "type": null, "accountable": null, "created_at": null})", Outcome::Reads },
    });
}
