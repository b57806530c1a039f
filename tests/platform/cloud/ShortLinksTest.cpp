/*
 * Checks that ShortLinks::shorten posts an exact JSON body and returns the short link from the
 * answer, and that it returns the request's own long link when it gets none.
 */
#include "platform/cloud/ShortLinks.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {
// The fields are filled by position; the expected body below shows their order to be description,
// image address, title and long link. The "?&l=fr" in the link shows that it is sent unchanged.
const ShortLinks::Request kRequest { QStringLiteral("A fine shop"),
    QStringLiteral("https://shop.example/p.png"), QStringLiteral("Shop"),
    QStringLiteral("https://shop.example/shops/3?&l=fr") };
}

TEST(ShortLinks, PostsTheDocumentedBodyAndYieldsTheShortLink)
{
    FakeServer server;
    server.on(
        "POST", QStringLiteral("/v1/shortLinks"), FakeReply::json(R"({"shortLink":"https://q.link/abc"})"));
    QNetworkAccessManager network;
    ShortLinks links(
        &network, server.url(), QStringLiteral("https://q.link"), QStringLiteral("com.quorvel.app"));
    EXPECT_EQ(QCoro::waitFor(links.shorten(kRequest, QStringLiteral("KEY"))), u"https://q.link/abc");
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.queryValue(QStringLiteral("key")), u"KEY");
    // Compared byte for byte, so the order of the keys and the lack of spaces matter as much as
    // the values. A QJsonObject sorts its keys and would put androidInfo before domainUriPrefix.
    // The app id and the long link each have to appear in three places.
    EXPECT_EQ(r.body,
        QByteArrayLiteral(
            R"({"dynamicLinkInfo":{"domainUriPrefix":"https://q.link","link":"https://shop.example/shops/3?&l=fr",)"
            R"("androidInfo":{"androidPackageName":"com.quorvel.app","androidMinPackageVersionCode":"1"},)"
            R"("iosInfo":{"iosBundleId":"com.quorvel.app","iosFallbackLink":"https://shop.example/shops/3?&l=fr",)"
            R"("iosIpadFallbackLink":"https://shop.example/shops/3?&l=fr","iosIpadBundleId":"com.quorvel.app"},)"
            R"("socialMetaTagInfo":{"socialTitle":"Shop","socialDescription":"A fine shop",)"
            R"("socialImageLink":"https://shop.example/p.png"}},"suffix":{"option":"SHORT"}})"));
}

TEST(ShortLinks, AnyFailureYieldsTheLongLink)
{
    FakeServer server;
    QNetworkAccessManager network;
    ShortLinks links(&network, server.url(), QStringLiteral("https://q.link"), QStringLiteral("app"));
    for (const FakeReply &reply :
        { FakeReply::error(400), FakeReply::error(404), FakeReply::error(500, QStringLiteral("x")),
            FakeReply::noReply(), FakeReply::text("oops"), FakeReply::json(R"({"other":1})") }) {
        // Queued replies are served to the next requests, whatever their path, so each round meets
        // its own failure. The last one is valid JSON that merely lacks shortLink.
        server.enqueue(reply);
        EXPECT_EQ(QCoro::waitFor(links.shorten(kRequest, QStringLiteral("KEY"))), kRequest.longLink);
    }
    // (the connection closed without a reply may be tried twice)
    const qsizetype sent = server.requestCount();
    // Six rounds make at least six requests. The actual number is kept in sent, so the final check
    // holds however many retries there were.
    EXPECT_GE(sent, 6);
    // without a key (or an endpoint) nothing is sent
    EXPECT_EQ(QCoro::waitFor(links.shorten(kRequest, QString())), kRequest.longLink);
    ShortLinks unconfigured(&network, QUrl(), QString(), QString());
    EXPECT_EQ(QCoro::waitFor(unconfigured.shorten(kRequest, QStringLiteral("KEY"))), kRequest.longLink);
    EXPECT_EQ(server.requestCount(), sent);
}
