/*
 * Checks descriptions at three levels: the static functions that build markup and pick out links,
 * the model that acts on a tapped link, and the QML widget that folds long text. The markup checks
 * need no server or window. The link checks send a tapped item through a model to a fake server
 * and read the outcome from a navigation hook that records locations. The widget checks load the
 * real QML in a window and look at the sheet or at the folded text. The folding checks turn on a
 * limit of 120 characters.
 */
#include "core/messages/Navigation.h"
#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "widgets/DescriptionModel.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DescriptionTest : public ApiTest
{
protected:
    // The base fixture is set up first, then the hook, which appends each requested location to
    // the list instead of opening a page.
    void SetUp() override
    {
        ApiTest::SetUp();
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &location) { routes << location; };
        Navigation::install(hooks);
    }
    void TearDown() override
    {
        // The hook captures this fixture by pointer, so it is replaced with an empty one before
        // the fixture is destroyed; otherwise a later navigation would write into a dead object.
        Navigation::install({});
        ApiTest::TearDown();
    }
    QStringList routes;
};

// Removes tags only and leaves entities as they are: "&lt;b&gt;" stays escaped, so compare its
// result with text free of "<", ">" and "&".
QString plain(const QString &markup)
{
    QString text = markup;
    text.remove(QRegularExpression(u"<[^>]*>"_s));
    return text;
}

} // namespace

TEST(DescriptionModel, FoldsPastTheTrimLengthAndLinksEveryItem)
{
    // The two sides of the limit: 120 characters stay whole with no link added, while 121 are cut
    // and gain "… read more", or stay whole with "show less" when expanded.
    const QString exactly(120, u'a');
    const QString longer(121, u'a');
    EXPECT_EQ(plain(DescriptionModel::markup(exactly, 120, false, u"red"_s, u"read more"_s, u"show less"_s)),
        exactly);
    EXPECT_EQ(plain(DescriptionModel::markup(longer, 120, false, u"red"_s, u"read more"_s, u"show less"_s)),
        exactly + u"… read more"_s);
    EXPECT_EQ(plain(DescriptionModel::markup(longer, 120, true, u"red"_s, u"read more"_s, u"show less"_s)),
        longer + u" show less"_s);

    // The comma after the mention is left out of the item, but the dot inside the name and the
    // query of the address are kept.
    EXPECT_EQ(DescriptionModel::items(u"New #sale by @@amina.b, see https://quorvel.test/s?a=1 now"_s),
        (QStringList { u"#sale"_s, u"@@amina.b"_s, u"https://quorvel.test/s?a=1"_s }));
    // Plain parts never become markup of their own.
    const QString markup = DescriptionModel::markup(u"<b>x</b> #tag"_s, 120, false, u"red"_s, {}, {});
    // The "#" is percent-encoded as %23 in the link target, so it isn't taken for the start of a
    // URL fragment.
    EXPECT_TRUE(markup.startsWith(u"&lt;b&gt;x&lt;/b&gt; <a href=\"item:%23tag\""_s)) << markup.toStdString();
}

TEST_F(DescriptionTest, AMentionOpensWhomTheServerFindsAndAHashtagSearches)
{
    const struct
    {
        const char *reply;
        const char *route;
    } table[] = {
        { R"({"type":"user","data":{"id":5,"name":"Amina"}})", "/profile/5" },
        { R"({"type":"shop","data":{"id":7,"title":"Ndolo"}})", "/shops/7" },
        { R"({"type":"other"})", nullptr },
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.reply);
        server.reset();
        routes.clear();
        server.on("GET", u"/api/findat"_s, FakeReply::json(row.reply));
        // Created before the request goes out, so that it is already collecting when the reply is
        // logged.
        const ConsoleLines console; // each reply read says "Results for"
        DescriptionModel model;
        ProgramServices::handTo(&model, widgetServices());
        // No QML engine creates this model, so the test makes the parser's call itself, after
        // handing over the services and before opening anything.
        model.classBegin();
        model.open(u"@@amina"_s);
        ASSERT_TRUE(server.waitForRequests(1));
        EXPECT_EQ(server.lastRequest().queryValue(u"username"_s), u"amina"_s);
        if (row.route) {
            WAIT_FOR(!routes.isEmpty());
            EXPECT_EQ(routes, QStringList { QString::fromLatin1(row.route) });
        } else {
            // A reply that opens nothing leaves no route to wait for. The log line shows it was
            // read, and one more pass of the event loop gives a queued navigation the chance to
            // appear before the list is checked.
            WAIT_EQ(console.matching(u"Results for"_s).size(), 1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(routes.isEmpty());
        }
    }
    routes.clear();
    DescriptionModel model;
    ProgramServices::handTo(&model, widgetServices());
    model.classBegin();
    model.open(u"#sale"_s);
    // A hashtag needs no lookup: the route is there as soon as the call returns, hence no wait.
    EXPECT_EQ(routes, QStringList { u"/market?search=%23sale"_s });
}

TEST_F(DescriptionTest, OnlyALongTextOpensWholeInASheet)
{
    for (int length : { 120, 121 }) {
        SCOPED_TRACE(length);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/DescriptionWidget.qml"_s),
            { { u"text"_s, QString(length, u'w') } }, QSize(390, 844)))
            << qPrintable(h.errors());
        ASSERT_TRUE(h.click(u"descriptionTap"_s));
        if (length > 120) {
            WAIT_FOR(h.find(u"descriptionWhole"_s) != nullptr);
            EXPECT_TRUE(h.root()->property("sheetOpen").toBool());
        } else {
            // The tap opens the sheet from the click itself, or not at all.
            EXPECT_FALSE(h.root()->property("sheetOpen").toBool());
            EXPECT_EQ(h.find(u"descriptionWhole"_s), nullptr);
        }
    }
}

// However narrow the text, its folded form keeps "read more" in sight within
// its lines: it gives up characters of the text instead; a wide text keeps
// all `trimLength` of them.
TEST(DescriptionWidget, TheFoldedTextLeavesRoomForReadMore)
{
    const QString text
        = u"Un sac en raphia tressé à la main par les artisans de Foumban, doublé de pagne wax et "
          u"fermé par un bouton de corne. #raphia #artisanat @ndolo"_s;
    // Text within the limit would not fold, and the checks for "read more" below would have
    // nothing to find.
    ASSERT_GT(text.size(), 120);
    const struct
    {
        int width;
        // Whether all of the first 120 characters survive the fold: true at 1200 wide, false at
        // 180 and 340, where text is given up to fit three lines.
        bool whole;
    } widths[] = { { 180, false }, { 340, false }, { 1200, true } };
    for (const auto &w : widths) {
        SCOPED_TRACE(w.width);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/DescriptionWidget.qml"_s), { { u"text"_s, text } },
            QSize(w.width, 400)))
            << qPrintable(h.errors());
        QQuickItem *shown = h.item(u"descriptionText"_s);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->property("truncated").toBool());
        EXPECT_LE(shown->property("lineCount").toInt(), 3);
        const QString markup = shown->property("text").toString();
        EXPECT_TRUE(plain(markup).endsWith(u"… read more"_s)) << plain(markup).toStdString();
        EXPECT_EQ(plain(markup).startsWith(text.left(120)), w.whole) << plain(markup).toStdString();
    }
}
