/*
 * Checks the steps behind a link's preview: which addresses count as public, how a page's Open
 * Graph tags become a LinkPreview, and how that is stored as JSON and read back. The fetcher is
 * tested only for what it refuses, with a local server that counts requests, so the cases need no
 * internet access.
 */
#include "platform/media/LinkPreview.h"
#include "platform/media/PublicAddress.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PublicAddress, OnlyPublicInternetAddressesPass)
{
    const QList<QPair<QString, bool>> cases {
        { u"93.184.216.34"_s, true },
        { u"127.0.0.1"_s, false },
        { u"10.1.2.3"_s, false },
        { u"172.16.0.1"_s, false },
        { u"172.32.0.1"_s, true },
        { u"192.168.1.1"_s, false },
        { u"169.254.169.254"_s, false },
        { u"100.64.0.1"_s, false },
        { u"0.0.0.0"_s, false },
        { u"224.0.0.1"_s, false },
        { u"255.255.255.255"_s, false },
        { u"2606:2800:220:1:248:1893:25c8:1946"_s, true },
        { u"::1"_s, false },
        { u"::"_s, false },
        { u"fe80::1"_s, false },
        { u"fd00::1"_s, false },
        { u"::ffff:127.0.0.1"_s, false },
        { u"::ffff:93.184.216.34"_s, true },
        { u"64:ff9b::a00:1"_s, false },
        { u"2001:db8::1"_s, false },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(isPublicAddress(QHostAddress(text)), expected) << text.toStdString();
}

TEST(LinkPreview, ReadsTheOpenGraphPropertiesOfAPage)
{
    // The tags vary in attribute order and quoting, and write the same é in decimal (233) and
    // hexadecimal (E9). A repeated title keeps its first value, while repeated video tags add up
    // to a list in page order.
    const QByteArray html = R"(<html><head>
        <meta property="og:title" content="Red &amp; blue shoe">
        <meta content='A shoe &#233;t&#xE9;' property='og:description'/>
        <meta property="og:image" content="https://cdn.example/shoe.jpg">
        <meta property="og:image:height" content="600">
        <meta property="og:title" content="second title, ignored">
        <meta property="og:video:tag" content="shoes"><meta property="og:video:tag" content="red">
        <meta name="description" content="not an open graph property">
        </head></html>)";
    const LinkPreview preview = LinkPreview::fromHtml(html);
    EXPECT_EQ(preview.title, u"Red & blue shoe"_s);
    EXPECT_EQ(preview.description, u"A shoe été"_s);
    EXPECT_EQ(preview.image, u"https://cdn.example/shoe.jpg"_s);
    EXPECT_EQ(preview.imageHeight, u"600"_s);
    EXPECT_EQ(preview.videoTags, (QStringList { u"shoes"_s, u"red"_s }));
    EXPECT_FALSE(preview.siteName);
}

TEST(LinkPreview, TheStoredFormHoldsEveryFieldAndReadsMissingOnesAsEmpty)
{
    LinkPreview preview;
    preview.title = u"Shoe"_s;
    preview.videoTags = { u"a"_s };
    const QByteArray stored = preview.toStoredJson();
    // An unset field is written as null rather than left out, yet it reads back as an empty
    // string, so unset and empty are no longer told apart after storing.
    EXPECT_TRUE(stored.contains(R"("siteName":null)"));
    EXPECT_TRUE(stored.contains(R"("title":"Shoe")"));

    const LinkPreview back = LinkPreview::fromStoredJson(stored);
    EXPECT_EQ(back.title, u"Shoe"_s);
    EXPECT_EQ(back.siteName, u""_s);
    EXPECT_TRUE(back.videoTags.isEmpty());
    EXPECT_EQ(LinkPreview::fromStoredJson(R"({"title":"Only"})").description, u""_s);
}

TEST(HttpLinkPreviewFetcher, RefusesPlainHttpAndLocalAddressesWithoutARequest)
{
    FakeServer server;
    server.on("GET", u"/"_s, FakeReply::text("<meta property=\"og:title\" content=\"inside\">"));
    HttpLinkPreviewFetcher fetcher;
    // The last address is one the list of public addresses accepts, so what sets it apart is the
    // user name and password in it.
    const QList<QUrl> refused {
        server.url(u"/"_s), // http
        QUrl(u"https://127.0.0.1:%1/"_s.arg(server.port())),
        QUrl(u"https://localhost:%1/"_s.arg(server.port())),
        QUrl(u"https://10.0.0.5/"_s),
        QUrl(u"https://[::1]:%1/"_s.arg(server.port())),
        QUrl(u"https://user:pw@93.184.216.34/"_s),
    };
    for (const QUrl &url : refused)
        EXPECT_FALSE(QCoro::waitFor(fetcher.fetch(url))) << url.toString().toStdString();
    // A failed fetch alone would not show that nothing was sent; the server's count does.
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
