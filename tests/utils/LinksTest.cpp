/*
 * Pins how links are classified, opened, shortened and built. Two table tests feed literal
 * addresses to getType and decideLink; openLink and openwhatsapp are then watched through hooks
 * that append to local lists instead of navigating. The share-link test runs a coroutine to its
 * end against a fake server and counts the loader's openings. The hooks and the message service
 * are shared by the whole process, so the tests put back or check what they leave behind there.
 */
#include "utils/Links.h"
#include "core/messages/MessageService.h"
#include "platform/cloud/ShortLinks.h"
#include "support/FakeServer.h"
#include "utils/RecordRoutes.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(Links, UrlTypeByExtension)
{
    // The extension is taken from the path alone and without regard to case: Photo.JPG is an
    // image, but x.png inside a query does not count. A name that is only a dot and a word has no
    // extension, and an address that cannot be parsed gives UNKNOWN instead of failing.
    const std::pair<const char *, UrlType> cases[] = {
        { "https://shop.example/a/b.webp", UrlType::IMAGE },
        { "https://shop.example/Photo.JPG", UrlType::IMAGE },
        { "https://cdn.example/live.m3u8", UrlType::VIDEO },
        { "https://cdn.example/song.mp3", UrlType::AUDIO },
        { "https://cdn.example/pack.tar.gz", UrlType::UNKNOWN },
        { "https://cdn.example/plain", UrlType::UNKNOWN },
        { "https://cdn.example/get?file=x.png", UrlType::UNKNOWN },
        { "https://cdn.example/.hidden", UrlType::UNKNOWN },
        { "http://[broken", UrlType::UNKNOWN },
    };
    for (const auto &[url, type] : cases)
        EXPECT_EQ(UrlTypeHelper::getType(QString::fromLatin1(url)), type) << url;
}

TEST(Links, WhereATappedAddressGoes)
{
    const QString host = QStringLiteral("shop.example");
    struct Case
    {
        const char *address;
        // True sends even an address on the own host outside: /shops/12 on that host turns from
        // Route into External.
        bool open;
        LinkDecision::Kind kind;
        // For a Route this is the path without query and fragment, so ?ref=x#top is gone. For
        // External it is the address as given, and for Invalid it is empty.
        const char *target;
    };
    // The host is compared without regard to case. An own-host path that ends in a media extension
    // still goes outside, as no page answers to it here. Two leading slashes name a host, not a
    // path, so that row must not pass as a route although it starts with a slash.
    const Case cases[] = {
        { "/businesses/12/orders", false, LinkDecision::Route, "/businesses/12/orders" },
        { "https://shop.example/shops/12?ref=x#top", false, LinkDecision::Route, "/shops/12" },
        { "https://SHOP.example/shops/12", false, LinkDecision::Route, "/shops/12" },
        { "https://shop.example/media/photo.JPG", false, LinkDecision::External,
            "https://shop.example/media/photo.JPG" },
        { "https://shop.example/shops/12", true, LinkDecision::External, "https://shop.example/shops/12" },
        { "https://other.example/page", false, LinkDecision::External, "https://other.example/page" },
        { "tel:+237600000000", false, LinkDecision::External, "tel:+237600000000" },
        { "mailto:owner@shop.example", false, LinkDecision::External, "mailto:owner@shop.example" },
        // only http, https, tel and mailto leave the program
        { "file:///etc/passwd", false, LinkDecision::Invalid, "" },
        { "javascript:alert(1)", false, LinkDecision::Invalid, "" },
        { "smb://server/share", false, LinkDecision::Invalid, "" },
        { "//evil.example/x", false, LinkDecision::Invalid, "" },
        { "not a link", false, LinkDecision::Invalid, "" },
        { "https://", false, LinkDecision::Invalid, "" },
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, since the expectations below are the same lines for
        // each row.
        SCOPED_TRACE(c.address);
        const LinkDecision d = decideLink(QString::fromLatin1(c.address), host, c.open);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.target, QString::fromLatin1(c.target));
    }
}

TEST(Links, OpenLinkUsesTheRouterThePlatformOrTheErrorBar)
{
    QStringList routes, opened, errors;
    bool platformCanOpen = true;
    // setHooks replaces shared state with lambdas that capture this test's locals by reference,
    // hence the copy that the last line installs again.
    const LinkOpener::Hooks saved = LinkOpener::hooks();
    // The order is router, platform opener, error bar, then the own host. The opener's return
    // value tells openLink whether the platform took the address.
    LinkOpener::setHooks({ [&](const QString &r) { routes << r; },
        [&](const QUrl &u) {
            opened << u.toString();
            return platformCanOpen;
        },
        [&](const QString &m) { errors << m; }, QStringLiteral("shop.example") });
    LinkOpener::openLink(QStringLiteral("/cart"));
    LinkOpener::openLink(QStringLiteral("https://shop.example/wishes/4?x=1"));
    LinkOpener::openLink(QStringLiteral("https://other.example/"), true);
    // Refused before the platform hook is reached: it adds to errors but not to opened.
    LinkOpener::openLink(QStringLiteral("file:///home/user/.ssh/id_rsa"));
    // From here on the platform reports failure. The tel address is still handed over, so it shows
    // up in opened, and the false result adds the second error.
    platformCanOpen = false;
    LinkOpener::openLink(QStringLiteral("tel:+237600"));
    EXPECT_EQ(routes, (QStringList { QStringLiteral("/cart"), QStringLiteral("/wishes/4") }));
    EXPECT_EQ(
        opened, (QStringList { QStringLiteral("https://other.example/"), QStringLiteral("tel:+237600") }));
    // One text serves two causes: the first entry is the refused file address, the second the tel
    // address that the platform could not open.
    EXPECT_EQ(
        errors, (QStringList { QStringLiteral("Not a valid link"), QStringLiteral("Not a valid link") }));

    // WhatsApp: the application, else the web address and the error bar
    opened.clear();
    errors.clear();
    // The platform still refuses, so one call leaves two addresses. The phone loses its space and
    // ampersand: "+237 6&00" becomes +237600 for the application and 237600, without the plus, in
    // the web path. The ampersand in the text has to be encoded, or it would end the query item
    // and cut the message to "Hi ".
    LinkOpener::openwhatsapp(QStringLiteral("+237 6&00"), QStringLiteral("Hi & bye"));
    ASSERT_EQ(opened.size(), 2);
    const QUrl app(opened[0]);
    EXPECT_EQ(app.scheme(), u"whatsapp");
    EXPECT_EQ(QUrlQuery(app).queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), u"+237600");
    EXPECT_EQ(QUrlQuery(app).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), u"Hi & bye");
    const QUrl web(opened[1]);
    EXPECT_EQ(web.host(), u"wa.me");
    EXPECT_EQ(web.path(), u"/237600");
    EXPECT_EQ(QUrlQuery(web).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), u"Hi & bye");
    EXPECT_EQ(errors, QStringList { QStringLiteral("whatsapp no installed") });
    opened.clear();
    // Without a text each address has its own default, and the two differ in their capital letter.
    LinkOpener::openwhatsapp(QStringLiteral("237600"));
    EXPECT_EQ(
        QUrlQuery(QUrl(opened[0])).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), u"Hello!");
    EXPECT_EQ(
        QUrlQuery(QUrl(opened[1])).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), u"hello!");
    LinkOpener::setHooks(saved);
}

TEST(Links, ShareLinksShowTheLoaderOnlyWhileAskingAndCloseItOnce)
{
    FakeServer server;
    QNetworkAccessManager network;
    ShortLinks links(&network, server.url(), QStringLiteral("https://q.link"), QStringLiteral("app"));
    MessageService *messages = MessageService::instance();
    const QString longLink = QStringLiteral("https://shop.example/products/4?&l=en");

    // not short: no request, no loader
    EXPECT_EQ(QCoro::waitFor(buildDynamicLinks({}, {}, {}, longLink, false, &links, QStringLiteral("K"))),
        longLink);
    EXPECT_EQ(server.requestCount(), 0);

    for (int status : { 400, 404, 500 }) {
        server.enqueue(FakeReply::error(status));
        int opened = 0;
        // Adds 1 when the signal comes with the loader open and 0 when it comes with the loader
        // closed, so one opening followed by one closing gives 1.
        auto conn = QObject::connect(
            messages, &MessageService::loaderChanged, [&] { opened += messages->loaderOpen(); });
        // When shortening fails the caller gets the long link back, not an error.
        EXPECT_EQ(QCoro::waitFor(buildDynamicLinks({}, {}, {}, longLink, true, &links, QStringLiteral("K"))),
            longLink);
        // The lambda refers to opened, which lives for one round only, so the connection must end
        // before the next round.
        QObject::disconnect(conn);
        EXPECT_EQ(opened, 1) << status;
        // A count above zero would mean that the failure path left the loader open.
        EXPECT_EQ(messages->loaderCount(), 0) << status;
    }
    server.enqueue(FakeReply::json(R"({"shortLink":"https://q.link/x"})"));
    EXPECT_EQ(QCoro::waitFor(buildDynamicLinks({}, {}, {}, longLink, true, &links, QStringLiteral("K"))),
        u"https://q.link/x");
}

TEST(Links, RoutesOfRecords)
{
    // A product route spells a missing uid or collectionId as null, but leaves out a missing
    // wishId.
    EXPECT_EQ(
        RecordRoutes::product(4, std::nullopt, std::nullopt), u"/products/4?&uid=null&collectionId=null");
    // The & and = inside the uid are percent-encoded, otherwise "P-1&x=2" would be read as a
    // second parameter x.
    EXPECT_EQ(RecordRoutes::product(4, QStringLiteral("P-1&x=2"), 9, 5),
        u"/products/4?&uid=P-1%26x%3D2&collectionId=9&wishId=5");
    // A collection route leaves out the parts that are missing, and a missing id becomes 0 in the
    // path.
    EXPECT_EQ(RecordRoutes::collection(12, std::nullopt, std::nullopt, std::nullopt), u"/collections/12?");
    EXPECT_EQ(RecordRoutes::collection(std::nullopt, 3, 5, QStringLiteral("C-1")),
        u"/collections/0?&shopId=3&wishId=5&uid=C-1");
    EXPECT_EQ(RecordRoutes::shop(3), u"/shops/3");
    EXPECT_EQ(RecordRoutes::user(8), u"/profile/8");
    EXPECT_EQ(RecordRoutes::wish(2), u"/wishes/2");
    EXPECT_EQ(RecordRoutes::collectionShareLink(QStringLiteral("shop.example"), 12, QStringLiteral("fr")),
        u"https://shop.example/collections/12?&l=fr");
    EXPECT_EQ(RecordRoutes::peopleGettingText(1), u"1 person is getting this.");
    // Zero reads like one: the singular text is the least that is shown.
    EXPECT_EQ(RecordRoutes::peopleGettingText(0), u"1 person is getting this.");
    EXPECT_EQ(RecordRoutes::peopleGettingText(3), u"3 people are getting this.");
    // The grid changes exactly at 600: 599 still gives three columns, 600 gives five.
    EXPECT_EQ(RecordRoutes::categoryGrid(599).columns, 3);
    EXPECT_EQ(RecordRoutes::categoryGrid(600).columns, 5);
    EXPECT_DOUBLE_EQ(RecordRoutes::categoryGrid(600).aspectRatio, 0.6);
}
