/*
 * Checks what the shared BaseService does with replies that are too big, too slow or redirected,
 * and with addresses it may not use over plain http. A test registers routes on a local server,
 * points the service's environment at it with setServer where the defaults don't suit, and then
 * blocks on get or post until the reply is complete. Failures come in two kinds that callers tell
 * apart: refused, for a reply or address the service rejects, and offline, for a server that
 * doesn't finish in time.
 */
#include "services/ApiTestSupport.h"

#include "services/BaseService.h"
#include "support/StreamingServer.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Linux gives ru_maxrss in kilobytes, as the highest resident size the process has reached. It
// never falls, so the difference between two readings is how far the peak rose between them.
qint64 peakMemoryKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class ReplyLimitsTest : public ApiTest
{
protected:
    ApiReply get(const QString &p) { return QCoro::waitFor(BaseService::shared().get(p)); }
    ApiReply post(const QString &p) { return QCoro::waitFor(BaseService::shared().post(p, Json::object())); }
    // Starts from the current environment and replaces only the base address, so settings that
    // change leaves alone keep their values. change runs last and sees the new address.
    void setServer(const QUrl &base, std::function<void(BaseService::Environment &)> change = {})
    {
        BaseService::Environment e = BaseService::environment();
        e.baseUrl = base;
        if (change)
            change(e);
        BaseService::setEnvironment(e);
    }
    static QString unknownError() { return u"An unknown error occurred. Please try again."_s; }
};

} // namespace

TEST_F(ReplyLimitsTest, TooDeepOrTooLargeRepliesFailWithTheUnknownErrorAndOneLine)
{
    const QByteArray deep = "{\"data\":[],\"extra\":" + QByteArray("[").repeated(100000)
        + QByteArray("]").repeated(100000) + "}";
    server.on("POST", u"/api/connect"_s, FakeReply::json(deep));
    server.on("GET", u"/api/v1/my/shops"_s, FakeReply::json(deep));
    // Valid JSON, but 4000 characters and two quotes make 4002 bytes, over the limit of 2000 set
    // below.
    server.on("GET", u"/api/big"_s, FakeReply::json('"' + QByteArray(4000, 'x') + '"'));
    setServer(server.url(u"/api"_s), [](BaseService::Environment &e) { e.maxReplyBytes = 2000; });

    struct Case
    {
        bool post;
        QString path;
    };
    for (const Case &c : { Case { true, u"/connect"_s }, Case { false, u"/v1/my/shops?page=2"_s },
             Case { false, u"/big"_s } }) {
        SCOPED_TRACE(c.path.toStdString());
        // Created anew for each case and before its request, so the single expected line can't
        // come from an earlier case.
        ConsoleLines console;
        const ApiReply reply = c.post ? post(c.path) : get(c.path);
        EXPECT_FALSE(reply.ok());
        EXPECT_FALSE(reply.offline());
        EXPECT_TRUE(reply.refused);
        EXPECT_EQ(reply.doc, nullptr);
        EXPECT_TRUE(reply.bytes.isEmpty());
        EXPECT_EQ(reply.errorMessage(), unknownError());
        // Cuts the query off: "/v1/my/shops?page=2" is looked for as "/api/v1/my/shops". The
        // logged line names the endpoint but must not repeat the query's values.
        const QString endpoint = u"/api"_s + c.path.section(u'?', 0, 0);
        const QStringList lines = console.matching(u"failed"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(endpoint)) << lines[0].toStdString();
        EXPECT_FALSE(lines[0].contains(u"page=2"_s));
    }
    // A reply within the limits is read as ever.
    server.on("GET", u"/api/fine"_s, FakeReply::json(R"({"data":[[[1]]]})"));
    EXPECT_TRUE(get(u"/fine"_s).ok());
}

TEST_F(ReplyLimitsTest, AFloodIsCutOffAsItArrivesAndMemoryStaysBounded)
{
    StreamingServer flood(StreamingServer::Flood);
    setServer(flood.url(u"/api"_s));
    const qint64 before = peakMemoryKb();
    const ApiReply reply = get(u"/v1/my/shops"_s);
    EXPECT_TRUE(reply.refused);
    EXPECT_EQ(reply.errorMessage(), unknownError());
    // 200 shifted left by 20 is 209,715,200 bytes. Staying below it shows that the client hung up
    // during the transfer instead of reading to the end and measuring afterwards.
    EXPECT_LT(flood.sent, qint64(200) << 20);
    // The default limit is 32 MB: far less than the 200 MB on offer.
    EXPECT_LT(peakMemoryKb() - before, 120 * 1024);
}

TEST_F(ReplyLimitsTest, AServerThatTricklesForEverTimesOutAsOffline)
{
    StreamingServer slow(StreamingServer::Trickle);
    setServer(
        slow.url(u"/api"_s), [](BaseService::Environment &e) { e.timeout = std::chrono::milliseconds(400); });
    const ApiReply reply = post(u"/connect"_s);
    // Running out of time counts as offline, whereas a reply over the size limit counts as refused
    // and not offline.
    EXPECT_TRUE(reply.offline());
    EXPECT_FALSE(reply.ok());
}

TEST_F(ReplyLimitsTest, RedirectsStayOnTheServersHostAndTheTokenWithThem)
{
    storeToken(u"secret-token"_s);
    FakeServer elsewhere;
    elsewhere.on("GET", u"/steal"_s, FakeReply::json("{}"));
    // An absolute Location leads to the second server, while the relative one below resolves
    // against the server that sent it and may be followed.
    server.on("GET", u"/api/away"_s,
        FakeReply::text("", 302).withHeader("Location", elsewhere.url(u"/steal"_s).toEncoded()));
    server.on("GET", u"/api/old"_s, FakeReply::text("", 302).withHeader("Location", "/api/new"));
    server.on("GET", u"/api/new"_s, FakeReply::json(R"({"moved":true})"));

    ConsoleLines console;
    const ApiReply away = get(u"/away"_s);
    EXPECT_FALSE(away.ok());
    EXPECT_TRUE(away.refused);
    EXPECT_EQ(away.errorMessage(), unknownError());
    EXPECT_EQ(elsewhere.requestCount(), 0);
    EXPECT_EQ(console.matching(u"/api/away"_s).filter(u"failed"_s).size(), 1);

    const ApiReply moved = get(u"/old"_s);
    ASSERT_TRUE(moved.ok());
    EXPECT_TRUE(moved.json().boolOrFalse(u"moved"));
    // The last request is the second hop, so the header checked next was sent again after the
    // redirect.
    EXPECT_EQ(server.lastRequest().path, u"/api/new");
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer secret-token");
}

TEST_F(ReplyLimitsTest, PlainHttpIsRefusedUnlessDevelopmentAllowsIt)
{
    server.on("POST", u"/api/connect"_s, FakeReply::json("{}"));
    setServer(server.url(u"/api"_s), [](BaseService::Environment &e) { e.allowPlainHttp = false; });
    const ApiReply reply = post(u"/connect"_s);
    EXPECT_FALSE(reply.ok());
    EXPECT_TRUE(reply.refused);
    // The route exists and would have answered, so a count of zero shows that the refusal comes
    // before anything is sent.
    EXPECT_EQ(server.requestCount(), 0);
}

// Plain http carries the token in the clear: development may use it to this
// machine only, never to an address on the network.
TEST_F(ReplyLimitsTest, PlainHttpIsAllowedToThisMachineOnly)
{
    server.on("POST", u"/api/connect"_s, FakeReply::json("{}"));
    // The last name begins like the loopback address but is an ordinary domain, so the host has to
    // be compared whole, not by its beginning.
    for (const QString &host : { u"192.0.2.7"_s, u"example.com"_s, u"127.0.0.1.example.com"_s }) {
        QUrl away = server.url(u"/api"_s);
        away.setHost(host);
        setServer(away, [](BaseService::Environment &e) { e.allowPlainHttp = true; });
        const ApiReply reply = post(u"/connect"_s);
        EXPECT_FALSE(reply.ok()) << qPrintable(host);
        EXPECT_TRUE(reply.refused) << qPrintable(host);
    }
    setServer(server.url(u"/api"_s), [](BaseService::Environment &e) { e.allowPlainHttp = true; });
    EXPECT_TRUE(post(u"/connect"_s).ok());
    EXPECT_EQ(server.requestCount(), 1);
}
