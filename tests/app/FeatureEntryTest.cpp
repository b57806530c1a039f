#include "utils/FeatureEntry.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The program's own entries keep to the rules start-up holds them to.
TEST(FeatureEntries, TheProgramsEntriesKeepToTheRules)
{
    EXPECT_EQ(StartUp::entryProblems(), QStringList {});
    EXPECT_FALSE(featureEntries().isEmpty());
}

// A route matching another's paths, and a container declared twice,
// misnamed or read later by an entry that does not declare it, are each
// named with the entries that declare them.
TEST(FeatureEntries, ARouteOrContainerDeclaredTwiceIsNamed)
{
    using entry::route;
    const QList<FeatureEntry> planted {
        { u"orders"_s, { route("/businesses/:shop_id/orders", "Orders", "Orders/Orders.qml") },
            { u"orders"_s } },
        { u"returns"_s,
            { route("/businesses/:shopId/orders", "Returns", "Returns/Returns.qml"),
                route("/businesses/:shop_id/returns", "Returns", "Returns/Returns.qml") },
            { u"orders"_s, u"bad name"_s } },
        { u"shell"_s, { route("/:anything", "Page", "Pages/Page.qml") }, {} },
    };
    EXPECT_EQ(
        checkFeatureEntries(planted, { route("/login", "LoginScreen", "Screens/user/LoginScreen.qml") }),
        (QStringList { u"route /businesses/:shopId/orders (returns) matches the paths of "
                       u"/businesses/:shop_id/orders (orders)"_s,
            u"container \"orders\" declared by orders and returns"_s,
            u"container \"bad name\" (returns) is no name the store opens"_s,
            u"route /:anything (shell) matches the paths of /login (the route table)"_s }));

    // A container read later is one its own entry declares.
    FeatureEntry lists { u"lists"_s, {}, { u"lists"_s } };
    lists.containersReadLater = { u"lists"_s, u"orders"_s };
    EXPECT_EQ(checkFeatureEntries({ lists }),
        QStringList { u"container \"orders\" (lists) is read later but not declared by it"_s });

    // An endpoint row is one entry's, or the shared table's.
    const Endpoint row { "CartProvider", "getCodes", BaseService::Method::Get, "/codes", Sends::Query };
    const Endpoint shared { "UserProvider", "getMe", BaseService::Method::Get, "/me", Sends::Nothing };
    const QList<FeatureEntry> rows {
        { u"cart"_s, {}, {}, { row } },
        { u"market"_s, {}, {}, { row, shared } },
    };
    EXPECT_EQ(checkFeatureEntries(rows, {}, { shared }),
        (QStringList { u"endpoint CartProvider.getCodes declared by cart and market"_s,
            u"endpoint UserProvider.getMe declared by the endpoint table and market"_s }));

    // Literal and parameter segments that differ somewhere never clash.
    const QList<FeatureEntry> apart {
        { u"a"_s, { route("/shops/:id", "A", "A/A.qml"), route("/shops/:id/products", "B", "A/B.qml") }, {} },
        { u"b"_s, { route("/shop/details/:id", "C", "B/C.qml") }, {} },
    };
    EXPECT_EQ(checkFeatureEntries(apart, RouteTable::rootEntries()), QStringList {});
}
