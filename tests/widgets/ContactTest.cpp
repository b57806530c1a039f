/*
 * Checks the contact buttons from the tap to their two effects: the link handed to the system and
 * the click posted to the server. The fixture replaces the LinkOpener hooks with recorders and
 * serves requests from a fake server, so a test reads both effects from its own lists. A
 * ShopController made for each test holds the current shop and the support shop, and decides which
 * shop a click counts for. The QML tests hand the services to the engine before loading a
 * component, and the last test measures only the layout of the button row.
 */
#include "controllers/shop/ShopController.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "platform/ProgramServices.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "utils/Links.h"
#include "widgets/ContactBlockModel.h"

#include <QCoro/QCoroTask>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The server double, and an opener that records what it is handed.
class ContactTest : public ApiTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the lines below rely on the server it provides.
        ApiTest::SetUp();
        shops = std::make_unique<ShopController>(shopUses());
        // Only a bare pointer is registered; the fixture keeps ownership through shops.
        ShopController::setInstance(shops.get());
        // The hooks are shared by the whole process, so the previous ones are kept here and put
        // back in TearDown. The new ones capture this fixture and must not outlive it.
        m_saved = LinkOpener::hooks();
        LinkOpener::setHooks({ [this](const QString &r) { routes << r; },
            [this](const QUrl &u) {
                opened << u.toString();
                // Reports the link as opened, so the caller has no failure to show and errors
                // stays empty for a good link.
                return true;
            },
            [this](const QString &m) { errors << m; }, u"quorvel.test"_s });
        // Answers the click posts; the tests look at the requests themselves, not at this reply.
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the hooks, the controller, then the base with its
        // server.
        LinkOpener::setHooks(m_saved);
        shops.reset();
        ApiTest::TearDown();
    }

    // Fills in four channels. The phone has spaces and the WhatsApp number has none, so the test
    // of the links can see the spaces being removed.
    static Shop shopWith(const QString &facebook)
    {
        Shop s;
        s.id = 12;
        s.phone = u"+237 690 11 22 33"_s;
        s.whatsapp = u"+237690112233"_s;
        s.email = u"shop@quorvel.test"_s;
        s.facebook = facebook;
        return s;
    }

    // The contact clicks the server got, as "type id".
    QStringList clicks() const
    {
        QStringList out;
        for (const FakeRequest &r : server.requests()) {
            // Other traffic, such as the request for the support shop, is left out, so the list
            // can be compared as a whole.
            if (r.method == "POST" && r.path == u"/api/views") {
                const Json body = Json::parse(r.body);
                out << body.value(u"type").toText() + u' ' + body.value(u"id").toText();
            }
        }
        return out;
    }

    // Opens a channel's sheet and taps its entry.
    void useChannel(QmlHarness &h, const QString &button, const QString &entry)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so later
        // expectations in the test still run.
        ASSERT_TRUE(h.click(button)) << button.toStdString();
        QObject *sheet = h.find(button)->findChild<QObject *>(u"bottomWidgetPlainSheet"_s);
        ASSERT_NE(sheet, nullptr);
        // The entry must also have a width: before it is laid out, a click would not land on it.
        WAIT_FOR(sheet->property("opened").toBool() && h.item(entry) && h.item(entry)->width() > 0);
        ASSERT_TRUE(h.click(entry)) << entry.toStdString();
        // Closes the sheet and waits for it to be gone, otherwise it could cover the next button
        // to be tapped.
        QMetaObject::invokeMethod(h.find(button), "close");
        WAIT_FOR(!h.find(button)->property("isOpen").toBool());
    }

    QStringList routes, opened, errors;
    // The run's shop controller: it holds the support shop and counts the clicks.
    std::unique_ptr<ShopController> shops;

private:
    LinkOpener::Hooks m_saved;
};

} // namespace

TEST_F(ContactTest, EachChannelOpensItsOwnLinkAndCountsOneContact)
{
    QmlHarness h;
    // Done before load, because the component may use these services as soon as it is created.
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ContactUsWidget.qml"_s),
        { { u"shop"_s, QVariant::fromValue(shopWith(u"https://facebook.com/quorvel.shop"_s)) },
            { u"message"_s, u"About the red bag"_s } },
        QSize(390, 844)))
        << qPrintable(h.errors());

    useChannel(h, u"contactPhone"_s, u"phoneEntry"_s);
    useChannel(h, u"contactWhatsapp"_s, u"whatsappEntry"_s);
    useChannel(h, u"contactEmail"_s, u"emailEntry"_s);
    useChannel(h, u"contactFacebook"_s, u"facebookEntry"_s);
    // Posts reach the server after the taps, so the four are awaited before clicks() is compared.
    ASSERT_TRUE(server.waitForRequests(4));

    ASSERT_EQ(opened.size(), 4) << opened.join(u" "_s).toStdString();
    // The spaces of the stored number are gone and the leading plus is kept.
    EXPECT_EQ(opened[0], u"tel:+237690112233"_s);
    const QUrl whatsapp(opened[1]);
    EXPECT_EQ(whatsapp.scheme(), u"whatsapp");
    // Decoded in full, so the comparison does not depend on how the spaces were escaped in the
    // link.
    EXPECT_EQ(QUrlQuery(whatsapp).queryItemValue(u"text"_s, QUrl::FullyDecoded), u"About the red bag"_s);
    EXPECT_EQ(opened[2], u"mailto:shop@quorvel.test"_s);
    EXPECT_EQ(opened[3], u"https://facebook.com/quorvel.shop"_s);
    // One entry for each tap, in the order of the taps.
    EXPECT_EQ(clicks(), (QStringList { u"phone 12"_s, u"whatsapp 12"_s, u"email 12"_s, u"facebook 12"_s }));
    EXPECT_TRUE(errors.isEmpty());
}

// A stored Facebook value is used only as a full web link. Other schemes, an in-app path and an
// address without a scheme each end in one error, with neither a link opened nor a route followed.
TEST_F(ContactTest, StoredTextNeverChoosesAnotherSchemeOrPage)
{
    const struct
    {
        const char *facebook;
    } table[]
        = { { "javascript:alert(1)" }, { "file:///etc/passwd" }, { "/orders" }, { "facebook.com/shop" } };
    for (const auto &row : table) {
        SCOPED_TRACE(row.facebook);
        // The three lists belong to the fixture and would otherwise carry over from one row to the
        // next.
        opened.clear();
        routes.clear();
        errors.clear();
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ContactUsWidget.qml"_s),
            { { u"shop"_s, QVariant::fromValue(shopWith(QString::fromLatin1(row.facebook))) } },
            QSize(390, 844)))
            << qPrintable(h.errors());
        useChannel(h, u"contactFacebook"_s, u"facebookEntry"_s);
        EXPECT_TRUE(opened.isEmpty()) << opened.join(u" "_s).toStdString();
        EXPECT_TRUE(routes.isEmpty());
        EXPECT_EQ(errors, QStringList { u"Not a valid link"_s });
    }
    // A number or an address that carries more than itself opens nothing.
    EXPECT_EQ(ContactBlockModel::telLink(u"+237 6 90; javascript:x"_s), QString());
    // A query could add recipients or other fields to the mail, and a comma a second recipient;
    // both give an empty link.
    EXPECT_EQ(ContactBlockModel::mailLink(u"a@b.test?cc=c@d.test"_s), QString());
    EXPECT_EQ(ContactBlockModel::mailLink(u"a@b.test,c@d.test"_s), QString());
    // Brackets, spaces, dashes and dots are only formatting and are dropped, which leaves
    // 2376901122.
    EXPECT_EQ(ContactBlockModel::telLink(u"(237) 690-11.22"_s), u"tel:2376901122"_s);
}

TEST_F(ContactTest, SupportBlockWaitsForItsShopAndCountsForIt)
{
    // This shop has an email and no phone, hence the hidden phone button below.
    server.on("GET", u"/api/v1/shops/1"_s,
        FakeReply::json(R"({"id":1,"title":"Quorvel","email":"help@quorvel.test"})"));
    // The person's own shop is the current one: the support block's
    // contacts still count for the support shop.
    Shop own;
    own.id = 9;
    shops->setCurrentShop(own);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ContactUs.qml"_s), {}, QSize(390, 844)))
        << qPrintable(h.errors());
    // Read straight after loading, before the reply has been handled: the block stays hidden until
    // it has a shop.
    EXPECT_FALSE(h.item(u"contactUs"_s)->isVisible());
    WAIT_FOR(h.item(u"contactUs"_s)->isVisible());
    EXPECT_FALSE(h.item(u"contactPhone"_s)->isVisible());
    EXPECT_TRUE(h.item(u"contactEmail"_s)->isVisible());
    useChannel(h, u"contactEmail"_s, u"emailEntry"_s);
    // Two requests in all: the one for the shop and the one for the click.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(clicks(), QStringList { u"email 1"_s });
    EXPECT_EQ(opened, QStringList { u"mailto:help@quorvel.test"_s });

    // A second block in the same run asks nothing and shows the shop at once.
    QmlHarness again;
    ProgramServices::handTo(again.engine(), widgetServices());
    ASSERT_TRUE(again.load(QmlHarness::module(u"Widgets/ContactUs.qml"_s), {}, QSize(390, 844)));
    // No wait here, unlike the first block: the controller kept the shop, and the count of 1
    // confirms that nothing was asked again.
    EXPECT_TRUE(again.item(u"contactUs"_s)->isVisible());
    EXPECT_EQ(count(u"/api/v1/shops/1"_s), 1);
}

TEST_F(ContactTest, ASupportShopArrivingAfterTheBlockLeftChangesNothing)
{
    // The delay leaves time to destroy the block between the request and its reply.
    server.on("GET", u"/api/v1/shops/1"_s, FakeReply::json(R"({"id":1,"title":"Quorvel"})").delayed(200));
    {
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ContactUs.qml"_s), {}, QSize(390, 844)));
        // The request must be on its way before the scope ends, or there would be no late reply to
        // test.
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // The reply lands on no block; the shop is kept for the next one.
    WAIT_FOR(shops->supportShop().id == 1);
    // Ready at once, as a kept shop is returned without waiting for the server.
    ASSERT_TRUE(shops->getQuorvel().isReady());
}

// Signed in as the manager of shop 5.
class ManagerOf5 : public RecordContext
{
public:
    ManagerOf5() { RecordContext::install(this); }
    ~ManagerOf5() override { RecordContext::install(nullptr); }
    bool isSignedIn() const override { return true; }
    // The shop the user runs. A click on the current shop is not counted when its id equals this
    // one.
    std::optional<qint64> currentAdministratorShopId() const override { return 5; }
};

TEST_F(ContactTest, AContactCountsForTheShopGivenElseForACurrentShopTheUserDoesNotRun)
{
    ManagerOf5 signedIn;
    const struct
    {
        qint64 current;
        // 0 stands for no shop given, in which case the current shop is considered.
        double given;
        const char *counted;
    } table[] = {
        { 5, 12, "phone 12" }, // a shop given always counts
        { 0, 0, nullptr }, // no current shop
        { 5, 0, nullptr }, // the user's own shop
        { 8, 0, "phone 8" }, // someone else's shop
    };
    // A counted row waits for its click; the rows not counted are checked by
    // the counted row after them, which would find their clicks before its own.
    int expected = 0;
    for (const auto &row : table) {
        SCOPED_TRACE(row.current);
        Shop current;
        current.id = row.current;
        shops->setCurrentShop(current);
        shops->contactClick(u"phone"_s, row.given);
        if (!row.counted)
            continue;
        ++expected;
        // Expects one click after the first row and two after the last. A click wrongly sent by a
        // row between them would be counted too and would break the list compared at the end.
        WAIT_EQ(clicks().size(), expected);
        EXPECT_EQ(clicks().last(), QString::fromLatin1(row.counted));
    }
    EXPECT_EQ(clicks(), (QStringList { u"phone 12"_s, u"phone 8"_s }));
}

TEST_F(ContactTest, AFailedSupportShopIsAskedAgainAndAnAnswerIsKept)
{
    // Replies in order: a failure, then the shop.
    server.on("GET", u"/api/v1/shops/1"_s, FakeReply::error(500));
    server.on("GET", u"/api/v1/shops/1"_s, FakeReply::json(R"({"id":1,"title":"Support"})"));
    // Runs the event loop until the task has finished, so the reply can arrive while the test
    // waits.
    const std::optional<Shop> first = QCoro::waitFor(shops->getQuorvel());
    EXPECT_FALSE(first.has_value());
    // A failure is not kept: the id is still 0, so the next call asks the server again.
    EXPECT_EQ(shops->supportShop().id, 0);
    const std::optional<Shop> second = QCoro::waitFor(shops->getQuorvel());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->title, u"Support"_s);
    const std::optional<Shop> third = QCoro::waitFor(shops->getQuorvel());
    ASSERT_TRUE(third.has_value());
    // Three calls make two requests: the failed one and the answered one. The third call is served
    // from the kept shop.
    EXPECT_EQ(count(u"/api/v1/shops/1"_s), 2) << "asked again after the failure, not after the answer";
}

// The buttons make a centred row that wraps into lines as wide as fit: never
// a column of one button a line, never lines pushed to the left.
TEST_F(ContactTest, TheButtonsMakeACentredRowThatWrapsIntoFullLines)
{
    Shop whatsappOnly;
    whatsappOnly.id = 13;
    whatsappOnly.whatsapp = u"+237677000111"_s;
    const struct
    {
        Shop shop;
        int blockWidth;
        qreal rowWidth;
        // The blog button comes last, so its line tells whether the whole row fitted.
        bool blogOnFirstLine;
    } cases[] = {
        // 342 inside: six 48-wide buttons 8 apart on the first line.
        { shopWith(u"https://facebook.com/ndolo"_s), 390, 6 * 48 + 5 * 8, false },
        { whatsappOnly, 390, 4 * 48 + 3 * 8, true },
        // Room for all seven.
        { shopWith(u"https://facebook.com/ndolo"_s), 600, 7 * 48 + 6 * 8, true },
    };
    for (const auto &c : cases) {
        // Gives each case its own number in a failure message: 12390, 13390 and 12600.
        SCOPED_TRACE(c.shop.id * 1000 + c.blockWidth);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/ContactUsWidget.qml"_s),
            { { u"shop"_s, QVariant::fromValue(c.shop) } }, QSize(c.blockWidth, 600)))
            << qPrintable(h.errors());
        QQuickItem *row = h.item(u"contactUsWidgetRow"_s);
        ASSERT_NE(row, nullptr);
        const qreal inside = row->parentItem()->width();
        // The row is as wide as its fullest line, not as the block. With 342 inside, six buttons
        // take 328 and a seventh would need 384, so it wraps.
        EXPECT_EQ(row->width(), c.rowWidth);
        // Compares the middle of the row with the middle of its parent: for 328 in 342, x is 7 and
        // both middles are at 171.
        EXPECT_DOUBLE_EQ(row->x() + row->width() / 2, inside / 2);
        const qreal chatY = h.item(u"contactChat"_s)->y();
        // An equal y means the same line; chat serves as the reference for the first one.
        EXPECT_EQ(h.item(u"contactVisit"_s)->y(), chatY);
        EXPECT_EQ(h.item(u"contactBlog"_s)->y() == chatY, c.blogOnFirstLine);
    }
}
