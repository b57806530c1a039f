/*
 * Checks how a scanned text is sorted into a route, a link or a refusal, and what opening it then
 * does. Hooks for navigation and links record each call in local lists, so nothing leaves the
 * test.
 */
#include "widgets/workflow/ScannedText.h"
#include "core/messages/Navigation.h"
#include "utils/Links.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ScannedText, routesOnlyPlainProgramPathsAndLinksOnlyOnceConfirmed)
{
    QStringList routes;
    QList<QUrl> opened;
    Navigation::Hooks nav;
    nav.to = [&routes](const QString &route) { routes.append(route); };
    Navigation::install(nav);
    LinkOpener::Hooks links;
    links.navigate = [&routes](const QString &route) { routes.append(route); };
    // Returning true reports the link as opened, which is what lets the confirmed open further
    // down succeed.
    links.openExternal = [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    };
    links.showError = [](const QString &) {};
    LinkOpener::setHooks(links);

    // A path with an empty segment or with ".." is refused although it starts like a route, and so
    // are other schemes and a bare product number.
    const struct
    {
        const char *text;
        int kind;
    } cases[] = {
        { "/businesses/3/orders/O1", ScannedText::Route },
        { "/businesses//evil.test/x", ScannedText::Refused },
        { "/businesses/3/../../etc", ScannedText::Refused },
        { "https://shop.example.test/p/1", ScannedText::Link },
        { "http://shop.example.test", ScannedText::Link },
        { "javascript:alert(1)", ScannedText::Refused },
        { "file:///etc/passwd", ScannedText::Refused },
        { "4006381333931", ScannedText::Refused },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScannedText::kindOf(QString::fromLatin1(c.text)), c.kind) << c.text;

    EXPECT_TRUE(ScannedText::open(u"/businesses/3/orders/O1"_s, false));
    EXPECT_EQ(routes, QStringList { u"/businesses/3/orders/O1"_s });
    // A link needs the second argument to be true; a refused text stays refused even with it.
    EXPECT_FALSE(ScannedText::open(u"https://shop.example.test/p/1"_s, false));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ScannedText::open(u"https://shop.example.test/p/1"_s, true));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl(u"https://shop.example.test/p/1"_s));
    EXPECT_FALSE(ScannedText::open(u"file:///etc/passwd"_s, true));
    EXPECT_EQ(opened.size(), 1);

    // The hooks refer to this test's local lists, so they are removed before those go out of
    // scope.
    Navigation::install({});
    LinkOpener::setHooks({});
}
