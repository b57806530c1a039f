#include "utils/RouteTable.h"

#include "FeatureRouteRows.h"
#include "app/RouteRows.h"
#include "utils/FeatureEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace route_rows;
using namespace Qt::StringLiterals;

// The rows of the entries outside the features' folders, by entry (the
// root's under ""): a feature's are in its test folder
// (tests/features/<feature>/<Feature>RouteRows.h).
const QList<std::pair<QString, QList<RouteRow>>> &ownRows()
{
    static const QList<std::pair<QString, QList<RouteRow>>> rows {
        { QString(),
            {
                { "/", "SplashScreen", {} },
            } },
        { QStringLiteral("screens"),
            {
                { "/splashscreen", "SplashScreen", {} },
                { "/onboarding", "OnboardingScreen", {}, R },
                { "/logout", "LogoutScreen", {}, R },
                { "/privacyscreen?hideLeading=true&source=login", "PrivacyScreen",
                    P({ { "hideLeading", "true" }, { "source", "login" } }) },
                { "/login", "LoginScreen", {} },
                { "/phonescreen", "PhoneNumberScreen", {} },
                { "/phoneverification", "PhoneNumberVerificationScreen", {} },
            } },
        { QStringLiteral("pages"),
            {
                { "/timeline", "TimelineRoute", {}, RouteFrame::Route },
                { "/mycollections", "MyCollectionsPage", {}, R },
            } },
    };
    return rows;
}

} // namespace

// Every entry's rows in the table's order: the root's, then each entry's as
// featureEntries() lists them. An entry without rows, rows of no entry, or an
// entry whose routes and rows differ in number fail here.
QList<RouteRow> expectedRows()
{
    QList<std::pair<QString, QList<RouteRow>>> byEntry = ownRows();
    byEntry.append(featureRouteRows());
    const auto rowsOf = [&](const QString &name) -> const QList<RouteRow> * {
        for (const auto &[entry, rows] : byEntry)
            if (entry == name)
                return &rows;
        return nullptr;
    };
    QStringList names { QString() };
    QList<RouteRow> expected = *rowsOf(QString());
    for (const FeatureEntry &e : featureEntries()) {
        SCOPED_TRACE(e.name.toStdString());
        names.append(e.name);
        const QList<RouteRow> *rows = rowsOf(e.name);
        EXPECT_NE(rows, nullptr) << "no rows for the entry";
        if (!rows)
            continue;
        EXPECT_EQ(rows->size(), e.routes.size());
        expected.append(*rows);
    }
    for (const auto &[entry, rows] : byEntry)
        EXPECT_TRUE(names.contains(entry)) << "rows for no entry: " << entry.toStdString();
    return expected;
}

TEST(RouteTable, EveryEntryResolvesToItsPageWithParameters)
{
    const auto &table = RouteTable::entries();
    const QList<RouteRow> rows = expectedRows();
    ASSERT_EQ(rows.size(), table.size());
    int index = 0;
    for (const RouteRow &row : rows) {
        const QString location = QString::fromLatin1(row.location);
        SCOPED_TRACE(row.location);
        const RouteMatch m = RouteTable::match(location);
        ASSERT_TRUE(m.found());
        EXPECT_EQ(m.entry.page, QString::fromLatin1(row.page));
        EXPECT_EQ(m.params, row.params);
        EXPECT_EQ(m.entry.frame, row.frame);
        // Each row exercises the entry at its own position: no earlier
        // pattern shadows it.
        EXPECT_EQ(m.index, index);
        EXPECT_TRUE(m.pageUrl().startsWith(u"qrc:/Quorvel/"));
        EXPECT_TRUE(m.pageUrl().endsWith(QString::fromLatin1(row.page) + QStringLiteral(".qml")));
        ++index;
    }
}

TEST(RouteTable, EdgesOfMatching)
{
    struct Case
    {
        const char *location;
        const char *page;
        QVariantMap params;
    };
    const Case cases[] = {
        // longest prefix with an entry
        { "/businesses/12/no_such_page", "BusinessHomePage", P({ { "shopId", "12" } }) },
        // one trailing slash is ignored; a parameter is never empty
        { "/products/", "ProductsPage", {} },
        { "/businesses/12/orders/", "Orders", P({ { "shop_id", "12" } }) },
        // a path parameter replaces a query parameter of the same name
        { "/businesses/12/orders?shop_id=99&status=1", "Orders",
            P({ { "shop_id", "12" }, { "status", "1" } }) },
        // nor can another spelling of it come beside it; of two spellings
        // in the query, the first stays
        { "/businesses/8/myproducts?shop_id=9&Shop-Id=7&status=1", "MyProductsPage",
            P({ { "shopId", "8" }, { "status", "1" } }) },
        { "/businesses/12/orders?shopId=99&Status=2&status=1", "Orders",
            P({ { "shop_id", "12" }, { "Status", "2" } }) },
        // query values are decoded; empty query items are skipped
        { "/market?&&section=top%20sales", "SearchPage", P({ { "section", "top sales" } }) },
        // a fragment is not part of the path
        { "/shops/3#reviews", "BusinessFormPage", P({ { "shopId", "3" } }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(c.location));
        ASSERT_TRUE(m.found());
        EXPECT_EQ(m.entry.page, QString::fromLatin1(c.page));
        EXPECT_EQ(m.params, c.params);
    }
    const RouteMatch chat = RouteTable::match(QStringLiteral("/chats/3/order/9"));
    EXPECT_EQ(chat.branch,
        (QStringList { QStringLiteral("/"), QStringLiteral("/chats"), QStringLiteral("/chats/:chatId") }));
}

TEST(RouteTable, UnknownAndOutsideLocationsGiveTheNotFoundPage)
{
    for (const char *location : { "/no/such/page", "/nothing", "https://quorvel.com/shops/1",
             "//evil.example/x", "", "shops/1", "/products/a%2Fb/c/d/e", "/profile/<script>" }) {
        SCOPED_TRACE(location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(location));
        if (QByteArrayView(location) == "/products/a%2Fb/c/d/e") {
            // the parameter may hold percent escapes; the rest is an unknown tail
            EXPECT_EQ(m.entry.page, u"ProductPage");
            EXPECT_EQ(m.params.value(QStringLiteral("productId")).toString(), u"a/b");
            continue;
        }
        if (QByteArrayView(location) == "/profile/<script>") {
            // "<" is not a parameter character: only "/profile" matches
            EXPECT_EQ(m.entry.page, u"ProfilePage");
            continue;
        }
        EXPECT_FALSE(m.found());
        EXPECT_EQ(m.entry.page, u"ErrorScreen");
        EXPECT_EQ(m.pageUrl(), u"qrc:/Quorvel/Screens/ErrorScreen.qml");
        EXPECT_EQ(m.params.value(QStringLiteral("title")).toString(), u"Not found");
        EXPECT_EQ(m.params.value(QStringLiteral("message")).toString(),
            u"The page you are trying to access could not be found.");
    }
}

// A link's parameter that steps along a path or holds a control character,
// however it is spelt, is no record's key: the page of the prefix before it
// opens, and the text reaches no page (nor the address a page asks).
TEST(RouteTable, AParameterThatStepsAlongAPathIsNoKey)
{
    struct Case
    {
        const char *location;
        const char *page;
    };
    const Case cases[] = {
        { "/businesses/2/orders/..", "Orders" },
        { "/businesses/2/orders/.", "Orders" },
        { "/businesses/2/orders/%2E%2E", "Orders" },
        { "/businesses/2/orders/%2e.", "Orders" },
        { "/businesses/2/orders/..%2F..%2Fadministrators", "Orders" },
        { "/businesses/2/orders/a%2F..", "Orders" },
        { "/businesses/2/edit_expense/%0A?&shop_id=2", "BusinessHomePage" },
        { "/products/%00", "ProductsPage" },
        { "/wishes/..", "WishListsPage" },
        { "/groups/..%2F", "GroupsPage" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(c.location));
        EXPECT_EQ(m.entry.page.toStdString(), c.page);
        for (const QVariant &value : std::as_const(m.params)) {
            const QString text = value.toString();
            EXPECT_FALSE(
                text.contains(u"..") || text == u"." || text.contains(QChar(0)) || text.contains(u'\n'))
                << text.toStdString();
        }
    }
    // A key may still hold dots and escapes that step nowhere.
    EXPECT_EQ(
        RouteTable::match(u"/businesses/2/orders/ORD.1..2"_s).params.value(u"orderId"_s), u"ORD.1..2"_s);
    EXPECT_EQ(RouteTable::match(u"/products/a%2Fb"_s).params.value(u"productId"_s), u"a/b"_s);
}

// A shop's id in a link's path that is no whole number the pages can hold,
// or one in its query that reads as a number out of their range, opens no
// shop's page: not another shop's (0, or a number wrapped round).
TEST(RouteTable, AShopIdInALinkIsOneAShopCanHave)
{
    for (const char *location : { "/businesses/abc/orders", "/businesses/99999999999999999999999/orders",
             "/businesses/2147483648/orders", "/businesses/-2/customers", "/businesses/+2/orders",
             "/businesses/1e3/stocks", "/businesses/abc", "/businesses/2%20/orders",
             "/businesses/3/administrators/7?shopId=x" }) {
        SCOPED_TRACE(location);
        const RouteMatch m = RouteTable::match(QString::fromLatin1(location));
        const bool query = QByteArrayView(location).contains('?');
        // A query's shop is the page's to read (the path's own wins here).
        EXPECT_EQ(m.found(), query);
    }
    // In the query, one that reads as a number past that range or below 0.
    for (const char *location :
        { "/stocks?shop_id=99999999999", "/new_expense?shop_id=-3", "/histories?shopId=2147483648x" }) {
        SCOPED_TRACE(location);
        EXPECT_FALSE(RouteTable::match(QString::fromLatin1(location)).found());
    }
    EXPECT_EQ(RouteTable::match(u"/stocks?shop_id=2147483647"_s).entry.page, u"Stocks"_s);
    EXPECT_EQ(RouteTable::match(u"/new_expense?shop_id=&x=1"_s).entry.page, u"ExpenseFormPage"_s);
    const RouteMatch top = RouteTable::match(u"/businesses/2147483647/orders"_s);
    EXPECT_EQ(top.entry.page, u"Orders"_s);
    EXPECT_EQ(top.params.value(u"shop_id"_s), u"2147483647"_s);
}

TEST(RouteTable, APageNotInTheProgramYetGivesTheNotFoundPage)
{
    const auto onlyScreens = [](const QString &file) { return file.startsWith(u"Screens/"); };
    const RouteMatch missing = RouteTable::resolve(QStringLiteral("/businesses/12/orders"), onlyScreens);
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.entry.page, u"ErrorScreen");
    EXPECT_EQ(missing.params.value(QStringLiteral("page")).toString(), u"Orders");
    const RouteMatch present = RouteTable::resolve(QStringLiteral("/onboarding"), onlyScreens);
    EXPECT_TRUE(present.found());
    EXPECT_EQ(present.entry.page, u"OnboardingScreen");
}

TEST(RouteTable, LongPathsMatchAsShortOnesDo)
{
    // Thousands of segments: the longest matching prefix still wins.
    const RouteMatch deep = RouteTable::match(
        QStringLiteral("/businesses/12/orders/7/") + QStringLiteral("a/").repeated(10000));
    EXPECT_EQ(deep.entry.page, u"OrderPage");
    EXPECT_EQ(deep.params, P({ { "shop_id", "12" }, { "orderId", "7" } }));
    EXPECT_EQ(deep.branch.size(), 3);

    // One long segment is one parameter.
    const QString id(20 * 1024, u'x');
    const RouteMatch wide = RouteTable::match(QStringLiteral("/products/") + id);
    EXPECT_EQ(wide.entry.page, u"ProductPage");
    EXPECT_EQ(wide.params.value(QStringLiteral("productId")).toString(), id);

    // Empty segments count like any other.
    EXPECT_EQ(RouteTable::match(QStringLiteral("/businesses//orders")).entry.page, u"ErrorScreen");
    EXPECT_EQ(RouteTable::match(QStringLiteral("/businesses/3//")).entry.page, u"BusinessHomePage");
    EXPECT_FALSE(RouteTable::match(QStringLiteral("/").repeated(20000)).found());
}
