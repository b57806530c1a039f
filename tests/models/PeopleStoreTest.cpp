/*
 * Saves user and guest records to an ObjectBox store and reads them back, checking that saving
 * twice leaves one row and which fields do not survive. Each expected record is the original with
 * the fields that are not kept cleared or replaced.
 */
#include "PeopleTestSupport.h"
#include "models/delivery/DeliveryTestSupport.h"

#include "database/objectbox/City.h"
#include "database/objectbox/Guest.h"
#include "database/objectbox/User.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Service.h"

class PeopleStore : public FreshStore
{
};

TEST_F(PeopleStore, AUserIsStoredOnceWithItsPlacesAndReadsBackButForItsServicesAndWishes)
{
    const User u = readJson<User>(peopleFixture(u"user.json"_s));
    u.toObjectBox(*store);
    // The second save must update the row of the first, so the row count below stays at one.
    const objectbox::User e = u.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::User>().size(), 1u);
    EXPECT_EQ(e.uid, u"311");
    EXPECT_EQ(all<objectbox::City>().size(), 1u);

    const User back = User::fromObjectBox(*store, e);
    User expected = u;
    expected.services.clear();
    expected.wishes.clear();
    expected.city = back.city; // places come back from their own stored forms
    expected.quarter = back.quarter;
    expected.country = back.country;
    EXPECT_EQ(back, expected);
    // The comparison above took its places from the record read back, so it cannot notice a
    // missing city or quarter. These checks do.
    ASSERT_TRUE(back.city);
    EXPECT_EQ(back.city->id, u.city->id);
    ASSERT_TRUE(back.quarter);
    EXPECT_TRUE(back.dob || !u.dob);
}

TEST_F(PeopleStore, AGuestIsStoredOnceAndNeverWithItsToken)
{
    const Guest g = readText<Guest>(R"({"id": 77, "token": "secret-77", "name": "Awa", "tel": "+221"})");
    g.toObjectBox(*store);
    const objectbox::Guest e = g.toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Guest>().size(), 1u);
    EXPECT_EQ(e.uid, u"77");
    // Looks at the row in the store and not at the returned entity, so it sees what was really
    // saved.
    EXPECT_TRUE(all<objectbox::Guest>()[0].token.isEmpty());

    Guest expected = g;
    expected.token.clear();
    EXPECT_EQ(Guest::fromObjectBox(e), expected);
    EXPECT_EQ(Guest::fromObjectBox(e).username, u"wisher");
}
