/*
 * Checks how guest and token records read from JSON, which keys they write back and which bad
 * values make a read fail. Each test reads small literal texts, compares the fields, then sends a
 * filled record through the cache helper to show that nothing is lost.
 */
#include "PeopleTestSupport.h"

#include "models/people/Guest.h"
#include "models/people/Token.h"

TEST(GuestTest, DefaultsKeysAndRoundTrip)
{
    const Guest bare = readText<Guest>("{}");
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.name, u"Wisher");
    EXPECT_EQ(bare.username, u"wisher");
    EXPECT_TRUE(
        bare.token.isEmpty() && bare.tel.isEmpty() && bare.whatsapp.isEmpty() && bare.email.isEmpty());
    // The reader's fallbacks and the values of a newly constructed Guest must agree, so changing a
    // default in one place breaks this equality.
    EXPECT_EQ(bare, Guest());

    // The two defaults apply independently, and null counts as missing.
    const Guest named = readText<Guest>(R"({"name": "Awa", "username": null})");
    EXPECT_EQ(named.name, u"Awa");
    EXPECT_EQ(named.username, u"wisher");

    const Guest g = readText<Guest>(R"({"id": 55, "token": "g-55", "name": "Awa", "username": "awa",
        "tel": "+237690000311", "whatsapp": "+237690000312", "email": "awa@example.cm"})");
    EXPECT_EQ(g.toJson().keys(), keysOf("id,token,username,name,tel,whatsapp,email"));
    EXPECT_EQ(g.toJson().value(u"tel"), Json(u"+237690000311"_s));
    EXPECT_EQ(throughCache(g), g);
}

TEST(GuestTest, FailingReads)
{
    // Numbers given as text are not converted here: "55" for an id is a type error, not 55.
    expectOutcomes<Guest>({
        { R"({"id": "55"})", Outcome::TypeError, "id" },
        { R"({"name": 3})", Outcome::TypeError, "name" },
        { R"({"email": false})", Outcome::TypeError, "email" },
    });
}

TEST(TokenTest, ReadsWritesAndFails)
{
    const Token partial = readText<Token>(R"({"access_token": "abc"})");
    EXPECT_EQ(partial.id, 0);
    EXPECT_EQ(partial.accessToken, u"abc");
    EXPECT_TRUE(partial.firebaseToken.isEmpty());

    const Token t = readText<Token>(R"({"id": 3, "access_token": "abc", "firebase_token": "fcm"})");
    EXPECT_EQ(t.toJson().keys(), keysOf("id,access_token,firebase_token"));
    EXPECT_EQ(throughCache(t), t);
    EXPECT_EQ(Token().toJson().keys(), keysOf("id,access_token,firebase_token"));

    // 3.0 is refused although its value is whole, so an id must be written without a fraction.
    expectOutcomes<Token>({
        { R"({"id": 3.0})", Outcome::TypeError, "id" },
        { R"({"access_token": 12})", Outcome::TypeError, "access_token" },
    });
}
