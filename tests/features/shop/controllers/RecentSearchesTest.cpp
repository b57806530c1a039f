// The recent searches of the search screens: what joins the list, what
// leaves it, and what a later run reads back.
#include "services/ApiTestSupport.h"

#include "features/search/controllers/RecentSearches.h"
#include "support/SearchQueries.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RecentSearchesTest : public ApiTest
{
protected:
    KvContainer *filter() { return box(); }
};

TEST_F(RecentSearchesTest, TextsJoinTrimmedOnceAsTypedAndAreKeptForTheNextRun)
{
    // The second argument is the key the list is stored under in the container. Lists built later
    // over the same container and key read back what this one wrote.
    RecentSearches list(filter(), u"suggestions"_s);
    struct Case
    {
        QString typed;
        bool joins;
    };
    const Case cases[] = {
        { u"  shoes "_s, true },
        { u"shoes"_s, false },
        { u"Shoes"_s, true }, // letter case counts
        { u"   "_s, false },
        { u""_s, false },
        { u"bag"_s, true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(list.remember(c.typed), c.joins) << c.typed.toStdString();
    // The list keeps the order of joining, oldest first. "  shoes " is stored as "shoes", which is
    // why the plain "shoes" typed next counts as a repeat.
    EXPECT_EQ(queriesOf(list.list()), (QStringList { u"shoes"_s, u"Shoes"_s, u"bag"_s }));
    EXPECT_EQ(list.list().constFirst().type, u"suggestion"_s);
    EXPECT_TRUE(list.list().constFirst().term.isEmpty());

    // Nothing is passed on from the first object, so equal lists prove that the entries came from
    // the container.
    RecentSearches again(filter(), u"suggestions"_s);
    EXPECT_EQ(queriesOf(again.list()), queriesOf(list.list()));
    RecentSearches other(filter(), u"feedSuggestions"_s);
    EXPECT_TRUE(other.list().isEmpty()) << "another key is another list";
}

TEST_F(RecentSearchesTest, EntriesLeaveByPlaceByTextOrAllAndTheStoredListFollows)
{
    RecentSearches list(filter(), u"suggestions"_s);
    for (const QString &t : { u"a"_s, u"b"_s, u"c"_s })
        list.remember(t);
    // Three entries take places 0 to 2, so 3 is out of range. Place 1 is "b", which leaves "a" and
    // "c".
    EXPECT_FALSE(list.removeAt(3));
    EXPECT_TRUE(list.removeAt(1));
    EXPECT_EQ(queriesOf(RecentSearches(filter(), u"suggestions"_s).list()), (QStringList { u"a"_s, u"c"_s }));
    EXPECT_FALSE(list.removeQuery(u"b"_s));
    EXPECT_TRUE(list.removeQuery(u"c"_s));
    EXPECT_TRUE(list.clear());
    // Clearing an empty list reports false, like removing an entry that is not there.
    EXPECT_FALSE(list.clear());
    EXPECT_TRUE(RecentSearches(filter(), u"suggestions"_s).list().isEmpty());
}

} // namespace
