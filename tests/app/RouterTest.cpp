/*
 * Checks how Router turns a path into a location, a page and a stack of pages. Each test builds a
 * fresh router over a local Session, drives it with offAll, to, off and back, then reads the
 * resulting state. The guard reads the Session through callbacks, so sign-in state and stored
 * route come from the test alone. Where the way a page was reached matters, a QSignalSpy on
 * navigated records it.
 */
#include "utils/Router.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Session
{
    bool logged = false;
    QString stored;
};

// The guard's lambdas hold a reference to the session, so it must outlive the router; the tests
// declare it first for that reason. The guard's third member stays empty, and the last argument
// accepts every string.
std::unique_ptr<Router> makeRouter(Session &s)
{
    return std::make_unique<Router>(
        Router::Guard { [&s] { return s.logged; }, [&s] { return s.stored; }, {} },
        [](const QString &) { return true; });
}

} // namespace

// Being signed out outranks a stored route: with "/businesses/12" stored, offAll("/") still lands
// on "/login". Location and page are checked separately because they can differ in kind:
// "/nowhere" stays the location while the page is ErrorScreen.
TEST(Router, GuardOnTheStartRoute)
{
    struct Case
    {
        bool logged;
        const char *stored;
        const char *lands; // location shown
        const char *page;
    };
    const Case cases[] = {
        { false, "", "/login", "LoginScreen" },
        { false, "/businesses/12", "/login", "LoginScreen" },
        { true, "/businesses/12", "/businesses/12", "BusinessHomePage" },
        // signed in without a stored route: home, not the login screen
        { true, "", "/", "SplashScreen" },
        // a stored value that is no in-app path counts as none
        { true, "https://evil.example/", "/", "SplashScreen" },
        // a stored route is matched through the table like any other
        { true, "/nowhere", "/nowhere", "ErrorScreen" },
        { true, "/", "/", "SplashScreen" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.logged ? " signed in" : " signed out"));
        Session s { c.logged, QString::fromLatin1(c.stored) };
        auto router = makeRouter(s);
        router->offAll(QStringLiteral("/"));
        EXPECT_EQ(router->location(), QString::fromLatin1(c.lands));
        EXPECT_EQ(router->pageName(), QString::fromLatin1(c.page));
    }
}

// The session is signed out, so a fall-through to the guard would show LoginScreen instead of
// ErrorScreen.
TEST(Router, UnknownPathsNoLongerFallThroughToTheGuard)
{
    Session s { false, {} };
    auto router = makeRouter(s);
    router->to(QStringLiteral("/no_such_page"));
    EXPECT_EQ(router->pageName(), u"ErrorScreen");
    router->to(QStringLiteral("javascript:alert(1)"));
    EXPECT_EQ(router->pageName(), u"ErrorScreen");
}

TEST(Router, StackOperationsReportTheirMode)
{
    Session s { true, {} };
    auto router = makeRouter(s);
    QSignalSpy spy(router.get(), &Router::navigated);

    router->offAll(QStringLiteral("/market?section=new"));
    router->to(QStringLiteral("/businesses/12/orders?status=2"));
    router->to(QStringLiteral("/groups/5"));
    router->off(QStringLiteral("/wishes"));
    // Depth runs 1, 2, 3 through offAll and the two pushes; off swaps the top page, so it stays 3.
    EXPECT_EQ(router->depth(), 3);
    EXPECT_EQ(router->frame(), u"centred");
    router->back();
    EXPECT_EQ(router->location(), u"/businesses/12/orders?status=2");
    // Path and query values share one map, and both stay strings. The whole map is compared, so an
    // extra key fails too.
    EXPECT_EQ(router->params(),
        (QVariantMap { { QStringLiteral("shop_id"), QStringLiteral("12") },
            { QStringLiteral("status"), QStringLiteral("2") } }));

    // Stops the test here on a wrong count, since the indexed reads below need all five signals.
    ASSERT_EQ(spy.size(), 5);
    const int modes[] = { Router::ReplaceAll, Router::Push, Router::Push, Router::Replace, Router::Pop };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(spy.at(i).at(2).toInt(), modes[i]) << i;
    EXPECT_EQ(spy.at(2).at(0).toString(), u"qrc:/Quorvel/Carts/GroupPage.qml");
    EXPECT_EQ(spy.at(2).at(1).toMap().value(QStringLiteral("groupId")).toString(), u"5");

    // The first page is never popped: home takes its place.
    router->back();
    EXPECT_EQ(router->depth(), 1);
    EXPECT_EQ(spy.size(), 6);
    router->back();
    EXPECT_EQ(router->location(), u"/");
    EXPECT_EQ(spy.size(), 7);
    EXPECT_EQ(spy.at(6).at(2).toInt(), int(Router::ReplaceAll));
}

TEST(Router, BackFromALonePageLeadsHome)
{
    struct Case
    {
        bool logged;
        const char *home; // "" when unset
        const char *opened; // the lone page, put in place of everything
        const char *lands;
    };
    const Case cases[] = {
        { true, "", "/wishes", "/" },
        // the person's dashboard, when the program names one
        { true, "/businesses/12", "/businesses/12/orders?&shop_id=12", "/businesses/12" },
        // home stays home, and is not made again
        { true, "/businesses/12", "/businesses/12", "/businesses/12" },
        { true, "", "/", "/" },
        // signed out, "/" is the sign-in screen: it is not made again
        { false, "", "/login", "/login" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opened);
        Session s { c.logged, {} };
        auto router = makeRouter(s);
        const QString home = QString::fromLatin1(c.home);
        // The lambda keeps its own copy, because the local string is destroyed before the router.
        router->setHome([home] { return home; });
        router->offAll(QString::fromLatin1(c.opened));
        // Created after offAll, so only what back() does is counted.
        QSignalSpy spy(router.get(), &Router::navigated);
        // Must be asked before back(), as it is a prediction: it has to be true exactly when
        // back() changes the location.
        const bool leads = router->leadsBack();
        router->back();
        EXPECT_EQ(leads, router->location() != QString::fromLatin1(c.opened));
        EXPECT_EQ(router->location(), QString::fromLatin1(c.lands));
        EXPECT_EQ(router->depth(), 1);
        EXPECT_EQ(spy.size(), router->location() == QString::fromLatin1(c.opened) ? 0 : 1);
    }
    // With pages above it, back is one page back.
    Session s { true, {} };
    auto router = makeRouter(s);
    router->offAll(QStringLiteral("/wishes"));
    router->to(QStringLiteral("/groups/5"));
    EXPECT_TRUE(router->leadsBack());
    router->back();
    EXPECT_EQ(router->location(), u"/wishes");
}

TEST(Router, StockRoutesEvaluateTheBindingsAgain)
{
    Session s { true, {} };
    auto router = makeRouter(s);
    int rebinds = 0;
    router->setRebind([&rebinds] { ++rebinds; });
    router->to(QStringLiteral("/businesses/12/orders"));
    router->to(QStringLiteral("/businesses/12/stocks"));
    router->to(QStringLiteral("/histories"));
    // Three pushes give two rebinds, so one of these routes leaves the bindings alone; the total
    // does not tell which.
    EXPECT_EQ(rebinds, 2);
}
