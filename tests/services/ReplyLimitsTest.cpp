#include "services/ApiTestSupport.h"

#include "services/BaseService.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// A hostile server on loopback: a chunked JSON reply that either floods
// (200 MB as fast as the client reads, never held whole here) or trickles
// (one byte every 50 ms, for ever).
class StreamingServer : public QTcpServer
{
public:
    enum Mode { Flood, Trickle };
    explicit StreamingServer(Mode mode)
        : m_mode(mode)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                serve(socket);
        });
    }
    QUrl url(const QString &path) const
    {
        return QUrl(u"http://127.0.0.1:%1%2"_s.arg(serverPort()).arg(path));
    }
    qint64 sent = 0;

private:
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
        if (m_mode == Trickle) {
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket] { socket->write("1\r\n \r\n"); });
            timer->start(50);
            return;
        }
        const QByteArray chunk = "100000\r\n" + QByteArray(0x100000, ' ') + "\r\n";
        auto more = [this, socket, chunk] {
            while (socket->bytesToWrite() < 2 * chunk.size() && sent < (qint64(200) << 20)) {
                socket->write(chunk);
                sent += 0x100000;
            }
            if (sent >= (qint64(200) << 20) && socket->bytesToWrite() == 0)
                socket->write("0\r\n\r\n");
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }
    Mode m_mode;
};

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
        ConsoleLines console;
        const ApiReply reply = c.post ? post(c.path) : get(c.path);
        EXPECT_FALSE(reply.ok());
        EXPECT_FALSE(reply.offline());
        EXPECT_TRUE(reply.refused);
        EXPECT_EQ(reply.doc, nullptr);
        EXPECT_TRUE(reply.bytes.isEmpty());
        EXPECT_EQ(reply.errorMessage(), unknownError());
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
    EXPECT_TRUE(reply.offline());
    EXPECT_FALSE(reply.ok());
}

TEST_F(ReplyLimitsTest, RedirectsStayOnTheServersHostAndTheTokenWithThem)
{
    storeToken(u"secret-token"_s);
    FakeServer elsewhere;
    elsewhere.on("GET", u"/steal"_s, FakeReply::json("{}"));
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
    EXPECT_EQ(server.requestCount(), 0);
}
