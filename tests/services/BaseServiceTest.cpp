/*
 * Sends requests through the shared BaseService client to the fixture's fake server and checks
 * both ends: what the server received and the ApiReply the caller gets. A test first scripts the
 * server, then sets up the session from a stored token and a provider user, then runs the client's
 * coroutine to its end with QCoro::waitFor. Replies scripted for one method and path are used in
 * order, and the last one goes on answering, which is how a 401 followed by a success plays a
 * token renewal. The fixture's hooks count cleared tokens and sign-outs and collect renewed
 * tokens. The client is shared between tests, so a token refused in one can still matter in a
 * later one.
 */
#include "services/ApiTestSupport.h"

#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "models/shop/Shop.h"
#include "services/BaseService.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <QNetworkRequest>
#include <functional>

namespace {

class BaseServiceTest : public ApiTest
{
protected:
    // No query and an empty one differ: without one, the query written in the path is kept, while
    // an empty object removes it.
    ApiReply get(const QString &p, std::optional<Json> query = std::nullopt)
    {
        // Waits in an event loop until the reply is there, so this suits one request at a time.
        // Tests that need several on their way at once call the client directly.
        return QCoro::waitFor(BaseService::shared().get(p, std::move(query)));
    }
};

TEST_F(BaseServiceTest, NothingStoredSendsEmptyBearerAndNoGuestHeaders)
{
    server.on("GET", QStringLiteral("/api/ping"), FakeReply::json("{}"));
    const ApiReply reply = get(QStringLiteral("/ping"));
    ASSERT_TRUE(reply.ok());
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.header("Accept"), "application/json");
    EXPECT_EQ(r.header("Charset"), "utf-8");
    EXPECT_EQ(r.header("Accept-Language"), "en");
    // HTTP drops the trailing space of "Bearer ".
    EXPECT_EQ(r.header("Authorization").trimmed(), "Bearer");
    // Null, rather than just empty, is what tells a header that was left out from one sent without
    // a value.
    EXPECT_TRUE(r.header("Firebase-Token").isNull());
    EXPECT_TRUE(r.header("Qid").isNull());
    // Did is expected even though nothing is stored, unlike the two headers above.
    EXPECT_FALSE(r.header("Did").isNull());
    EXPECT_EQ(r.header("Platform"), "windows");
    EXPECT_EQ(r.header("Content-Type"), "application/json; charset=utf-8");
}

TEST_F(BaseServiceTest, StoredValuesBecomeHeadersAndAnOperationKeepsWhatItStartedWith)
{
    storeToken(QStringLiteral("abc"));
    // Stored values are JSON texts, quotes included; the headers checked below carry the decoded
    // string, fcm1 and not "fcm1" in quotes.
    box()->write(QStringLiteral("fcm_token"), R"("fcm1")");
    box()->write(QStringLiteral("guest"), R"("12")");
    // The language has a container of its own, with the key of the same name; the token and guest
    // values above sit in the default one.
    box(QStringLiteral("language"))->write(QStringLiteral("language"), R"("fr")");
    // The delay keeps the request open while the stored token changes under it.
    server.on("GET", QStringLiteral("/api/ping"), FakeReply::json("{}").delayed(50));
    // A QCoro task starts running as soon as it is called, not when it is awaited, so the request
    // takes its headers here, before the next line stores another token.
    auto started = BaseService::shared().get(QStringLiteral("/ping"));
    storeToken(QStringLiteral("later")); // a sign-in while the request is on its way
    QCoro::waitFor(started);
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.header("Authorization"), "Bearer abc");
    EXPECT_EQ(r.header("Firebase-Token"), "fcm1");
    EXPECT_EQ(r.header("Qid"), "12");
    EXPECT_EQ(r.header("Accept-Language"), "fr");
    // The next operation takes the session as it is then.
    QCoro::waitFor(BaseService::shared().get(QStringLiteral("/ping")));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer later");
}

TEST_F(BaseServiceTest, QueryMapReplacesWrittenQuery)
{
    server.on("GET", QStringLiteral("/api/codes"), FakeReply::json("{}"));
    server.on("GET", QStringLiteral("/api/v1/my/shops"), FakeReply::json("{}"));
    Json query = Json::object();
    query.set(u"shop", Json(4));
    // The ampersand, the space and the plus are characters that change a query's meaning when not
    // escaped: a bare & would split the value and a bare + may be read as a space.
    query.set(u"term", Json(QStringLiteral("a&b c+d")));
    get(QStringLiteral("/codes?"), query);
    EXPECT_EQ(server.lastRequest().path, QStringLiteral("/api/codes"));
    // Fully decoded, the & inside the value looks like a separator, so this line alone would also
    // accept a split value. The check below proves that it arrived as one.
    EXPECT_EQ(server.lastRequest().query.query(QUrl::FullyDecoded), QStringLiteral("shop=4&term=a&b c+d"));
    EXPECT_EQ(server.lastRequest().queryValue(QStringLiteral("term")), QStringLiteral("a&b c+d"));

    get(QStringLiteral("/v3/products?&my=true"), Json::object());
    // No reply is scripted for this path; only the request is looked at. The empty map has removed
    // "&my=true".
    EXPECT_TRUE(server.lastRequest().query.isEmpty());
    get(QStringLiteral("/v1/my/shops?me=1"));
    EXPECT_EQ(server.lastRequest().queryValue(QStringLiteral("me")), QStringLiteral("1"));
}

TEST_F(BaseServiceTest, FailedRepliesGiveMessageOrFallbackAndNoReplyIsOffline)
{
    struct Case
    {
        FakeReply reply;
        // Empty when no HTTP answer came at all, which is what offline() has to report.
        std::optional<int> status;
        QString message;
    };
    const QString unknown = QStringLiteral("An unknown error occurred. Please try again.");
    // The server's own message wins when there is one. An error without a message, a body that is
    // not JSON and a missing reply all fall back to the same sentence.
    const QList<Case> cases {
        { FakeReply::error(500, QStringLiteral("Stock too low")), 500, QStringLiteral("Stock too low") },
        { FakeReply::error(500), 500, unknown },
        { FakeReply::text("<html>oops</html>", 500), 500, unknown },
        { FakeReply::noReply(), std::nullopt, unknown },
    };
    for (const Case &c : cases) {
        // Without the reset, a case's reply would queue behind the one scripted before it for the
        // same path.
        server.reset();
        server.on("GET", QStringLiteral("/api/x"), c.reply);
        const ApiReply reply = get(QStringLiteral("/x"));
        EXPECT_FALSE(reply.ok());
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.offline(), !c.status.has_value());
        EXPECT_EQ(reply.errorMessage(), c.message);
    }
}

TEST_F(BaseServiceTest, JsonBodyIsParsedOnceAndBrokenJsonStaysText)
{
    server.on("GET", QStringLiteral("/api/a"), FakeReply::json(R"({"id":3})"));
    // Sent as an ordinary JSON reply, so only the parsing fails, not the request.
    server.on("GET", QStringLiteral("/api/b"), FakeReply::json("{broken"));
    const ApiReply reply = get(QStringLiteral("/a"));
    EXPECT_EQ(reply.json().whole(u"id"), 3);
    // The document reads the reply's own bytes: one buffer, no second copy.
    EXPECT_EQ(reply.bytes, R"({"id":3})");
    const ApiReply broken = get(QStringLiteral("/b"));
    // There is no document, yet json() still gives a null value that can be read, and the raw text
    // stays available.
    EXPECT_EQ(broken.doc, nullptr);
    EXPECT_TRUE(broken.json().isNull());
    EXPECT_EQ(broken.bodyText(), QStringLiteral("{broken"));
}

TEST_F(BaseServiceTest, RenewalRetriesWithNewBearerAndKeepsStoredUser)
{
    storeToken(QStringLiteral("old"));
    box()->write(QStringLiteral("user"), R"({"id":5})");
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    // The provider the client was handed answers, whatever instance() says.
    SignInProvider::setInstance(nullptr);
    // The first request takes the 401 and the repeated one takes the success below.
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::json(R"({"data":[]})"));
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":1,"access_token":"new","firebase_token":"f"})"));
    const ApiReply reply = get(QStringLiteral("/orders"));
    EXPECT_TRUE(reply.ok());
    // Three requests in this order: the refused one, the login, the repeat. That is why the login
    // is at index 1.
    ASSERT_EQ(server.requestCount(), 3);
    const FakeRequest login = server.requests().at(1);
    EXPECT_EQ(Json::parse(login.body), Json::parse(R"({"Firebasetoken":"idtok"})"));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer new");
    // The new token is stored before the call returns, so later requests start from it.
    EXPECT_EQ(Json::parse(secrets.read(QStringLiteral("token"))).value(u"access_token"),
        Json(QStringLiteral("new")));
    EXPECT_EQ(box()->read(QStringLiteral("user")), R"({"id":5})");
    // The old token is dropped once and the login's answer is passed on once; a renewal that works
    // must not count as a sign-out.
    EXPECT_EQ(tokenClears, 1);
    ASSERT_EQ(renewed.size(), 1);
    EXPECT_EQ(signOuts, 0);
}

// A refused renewal ends the session once; the request, which the same
// headers would only get refused again, is not sent again.
TEST_F(BaseServiceTest, EndlessUnauthorizedSignsOutOnceOnFailedLoginAndSendsNoMore)
{
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    storeToken(QStringLiteral("old"));
    server.on(
        "GET", QStringLiteral("/api/orders"), FakeReply::error(401, QStringLiteral("Unauthenticated.")));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::error(401));
    const ApiReply reply = get(QStringLiteral("/orders"));
    EXPECT_EQ(reply.status, 401);
    // The caller gets the first refusal with its message, not the reply of the failed login.
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("Unauthenticated."));
    EXPECT_EQ(count(QStringLiteral("/api/orders")), 1);
    EXPECT_EQ(count(QStringLiteral("/api/login")), 1);
    EXPECT_EQ(signOuts, 1);
}

// A renewed token no header could carry would get every request refused:
// the session ends at once, and the token is neither kept nor sent.
TEST_F(BaseServiceTest, ARenewedTokenTooLongForAHeaderEndsTheSession)
{
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    // A bearer of its own: an earlier case's failed round refused "old".
    storeToken(QStringLiteral("before the long one"));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    // The login itself succeeds, but its token is 1024 * 1024 = 1048576 characters long.
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":1,"access_token":")" + QByteArray(1024 * 1024, 'a') + R"("})"));
    // Must exist before the request is sent, since it collects only the lines printed while it is
    // alive.
    ConsoleLines lines;
    const ApiReply reply = get(QStringLiteral("/orders"));
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(count(QStringLiteral("/api/orders")), 1);
    EXPECT_EQ(signOuts, 1);
    EXPECT_TRUE(renewed.isEmpty());
    // Looks for a piece of the long token, so the check holds whether the previous token was kept
    // or cleared.
    EXPECT_FALSE(secrets.read(QStringLiteral("token")).contains("aaaa"));
    EXPECT_EQ(lines.matching(QStringLiteral("The renewed token is longer than")).size(), 1);
}

// A request refused for its size is said to the person and written down,
// once on screen however many are refused; other refusals are the caller's.
TEST_F(BaseServiceTest, ARefusalOfTheRequestsSizeIsSaid)
{
    // This is the message service of the whole process; each round resets it, or rows left by the
    // round before would be counted again.
    MessageService &bars = *MessageService::instance();
    // The 400 is the counterexample: it is refused too, but must leave neither a message nor a
    // line.
    for (const int status : { 431, 413, 414, 400 }) {
        SCOPED_TRACE(status);
        server.reset();
        bars.reset();
        server.on("GET", QStringLiteral("/api/x"), FakeReply::text("<html>Too large</html>", status));
        ConsoleLines lines;
        // The request is made twice on purpose: for 431 that gives one row on screen but two
        // console lines.
        EXPECT_EQ(get(QStringLiteral("/x")).status, status);
        EXPECT_EQ(get(QStringLiteral("/x")).status, status);
        const bool said = status != 400;
        ASSERT_EQ(bars.rowCount(), said ? 1 : 0);
        if (said)
            EXPECT_EQ(bars.data(bars.index(0), MessageService::MessageRole).toString(),
                QStringLiteral("The service refused this request as too large."));
        EXPECT_EQ(lines.matching(QStringLiteral("/api/x refused as too large (%1").arg(status)).size(),
            said ? 2 : 0);
    }
}

TEST_F(BaseServiceTest, UnauthorizedSignInIsAnsweredAsItIs)
{
    // A user and an identity token are in place, so a renewal would be possible. Without them, the
    // login count of zero below would prove nothing.
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    server.on(
        "POST", QStringLiteral("/api/connect"), FakeReply::error(401, QStringLiteral("Wrong password")));
    const ApiReply reply
        = QCoro::waitFor(BaseService::shared().post(QStringLiteral("/connect"), Json::object()));
    EXPECT_EQ(reply.status, 401);
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("Wrong password"));
    EXPECT_EQ(count(QStringLiteral("/api/connect")), 1);
    EXPECT_EQ(count(QStringLiteral("/api/login")), 0);
    EXPECT_EQ(signOuts, 0);
}

TEST_F(BaseServiceTest, UnauthorizedWhileLoginSucceedsRenewsThreeTimes)
{
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    // Each login gives a different token, so the last request shows which renewal it used.
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"n1"})"));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"n2"})"));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"n3"})"));
    EXPECT_EQ(get(QStringLiteral("/orders")).status, 401);
    // The first send and one repeat after each of the three renewals make four. The fourth 401
    // goes back to the caller.
    EXPECT_EQ(count(QStringLiteral("/api/orders")), 4);
    EXPECT_EQ(count(QStringLiteral("/api/login")), 3);
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer n3");
    // Running out of renewals does not end the session here, because every login succeeded; a
    // refused login does.
    EXPECT_EQ(signOuts, 0);
}

// Without a sign-in provider's user there is no identity to renew a token
// with: a session that had one (a password sign-in) ends once, however many
// requests the server refuses, and a guest's refused request is answered as
// it is. Nothing is sent twice and "/login" is never asked.
TEST_F(BaseServiceTest, NoProviderUserEndsATokenSessionOnceAndSendsNothingTwice)
{
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    // First half, the guest: no token and no user, so the 401 comes straight back and nothing is
    // signed out.
    EXPECT_EQ(get(QStringLiteral("/orders")).status, 401);
    EXPECT_EQ(count(QStringLiteral("/api/orders")), 1);
    EXPECT_EQ(signOuts, 0);

    server.reset();
    // Second half: a token is stored but there is still no provider user, so the refusal ends the
    // session.
    storeToken(QStringLiteral("password-session"));
    // The 50 ms delay puts both requests on their way before the first 401 arrives, so both meet
    // the ending session.
    for (const QString &p : { QStringLiteral("/api/a"), QStringLiteral("/api/b") })
        server.on("GET", p, FakeReply::error(401).delayed(50));
    auto run = []() -> QCoro::Task<QList<ApiReply>> {
        BaseService &client = BaseService::shared();
        // Both calls come before the first co_await. Since tasks start when called, the requests
        // overlap; awaiting each call in turn would send them one after the other.
        auto ta = client.get(QStringLiteral("/a"));
        auto tb = client.get(QStringLiteral("/b"));
        QList<ApiReply> out;
        out.append(co_await ta);
        out.append(co_await tb);
        co_return out;
    };
    const QList<ApiReply> replies = QCoro::waitFor(run());
    for (const ApiReply &r : replies)
        EXPECT_EQ(r.status, 401);
    EXPECT_EQ(count(QStringLiteral("/api/a")), 1);
    EXPECT_EQ(count(QStringLiteral("/api/b")), 1);
    EXPECT_EQ(count(QStringLiteral("/api/login")), 0);
    // The first half added none, so this one sign-out stands for both refused requests.
    EXPECT_EQ(signOuts, 1);
}

TEST_F(BaseServiceTest, ConcurrentUnauthorizedRepliesShareOneLogin)
{
    storeToken(QStringLiteral("old"));
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    for (const QString &p :
        { QStringLiteral("/api/a"), QStringLiteral("/api/b"), QStringLiteral("/api/c") }) {
        // Each path refuses its first request and accepts the repeat.
        server.on("GET", p, FakeReply::error(401));
        server.on("GET", p, FakeReply::json("{}"));
    }
    // The slow login leaves time for the other two 401 replies to arrive while the renewal is
    // still running, so they have to join it and not start their own.
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":1,"access_token":"new"})").delayed(100));
    auto run = []() -> QCoro::Task<QList<ApiReply>> {
        BaseService &client = BaseService::shared();
        auto ta = client.get(QStringLiteral("/a"));
        auto tb = client.get(QStringLiteral("/b"));
        auto tc = client.get(QStringLiteral("/c"));
        QList<ApiReply> out;
        out.append(co_await ta);
        out.append(co_await tb);
        out.append(co_await tc);
        co_return out;
    };
    const QList<ApiReply> replies = QCoro::waitFor(run());
    for (const ApiReply &r : replies)
        EXPECT_TRUE(r.ok());
    EXPECT_EQ(count(QStringLiteral("/api/login")), 1);
    // Seven requests in all: three refused, one login, three repeats. The last three are the
    // repeats, and each has to carry the shared new token.
    for (const FakeRequest &r : server.requests().mid(server.requestCount() - 3))
        EXPECT_EQ(r.header("Authorization"), "Bearer new");
}

// A server that reads the whole request and then closes the connection, on
// a fresh connection and on one kept from an earlier exchange: Qt's network
// layer would send the body again at once. Every write goes out once, comes
// back without a status, and carries its client key.
TEST_F(BaseServiceTest, WritesGoOutOnceWhenTheConnectionClosesBeforeTheAnswer)
{
    using Send = std::function<QCoro::Task<ApiReply>()>;
    struct Case
    {
        const char *name;
        QByteArray method;
        Send send;
    };
    ApiForm form;
    form.field(QStringLiteral("title"), QStringLiteral("Soap"))
        .file({ QStringLiteral("photo"), QStringLiteral("a.jpg"), "image/jpeg", QByteArray(70000, 'x') });
    // sendForm() is static and takes a finished request with its full address, so this case does
    // not go through the shared client.
    QNetworkRequest upload(server.url(QStringLiteral("/api/w")));
    const QList<Case> cases {
        { "json", "POST", [] { return BaseService::shared().post(QStringLiteral("/w"), Json::object()); } },
        { "form", "POST", [form] { return BaseService::shared().post(QStringLiteral("/w"), form); } },
        { "delete", "DELETE", [] { return BaseService::shared().del(QStringLiteral("/w")); } },
        { "upload", "POST", [form, upload] { return BaseService::sendForm(upload, form); } },
    };
    // Failures are collected as text so that all eight combinations, four writes on a fresh and on
    // a kept connection, run and are reported together.
    QString failures;
    for (const Case &c : cases) {
        // In the kept round a ping goes first and leaves an open connection for the write to
        // reuse.
        for (const bool kept : { false, true }) {
            server.reset();
            server.on("GET", QStringLiteral("/api/ping"), FakeReply::json("{}"));
            server.on(c.method, QStringLiteral("/api/w"), FakeReply::noReply());
            if (kept)
                get(QStringLiteral("/ping"));
            // A re-send would come before the reply ends: Qt ends it only
            // once its last attempt failed.
            const ApiReply reply = QCoro::waitFor(c.send());
            // Filtered by method and path, so the ping of the kept round is not counted.
            const QList<FakeRequest> sent = server.requestsTo(c.method, QStringLiteral("/api/w"));
            const QString name
                = QString::fromLatin1(c.name) + (kept ? QStringLiteral(" kept") : QStringLiteral(" fresh"));
            // The count is tested first, so at(0) is read only when there is exactly one request.
            if (sent.size() != 1)
                failures += name + QStringLiteral(": sent %1 times\n").arg(sent.size());
            else if (sent.at(0).header("Idempotency-Key").size() < 32)
                failures += name + QStringLiteral(": no client key\n");
            // The sends count is the client's own, and the server's count above also catches a
            // repeat made below the client, so both are needed.
            if (!reply.offline() || reply.sends != 1)
                failures += name + QStringLiteral(": not an unanswered single send\n");
        }
    }
    EXPECT_EQ(failures, QString());
    // The form still arrives whole, parts and all.
    server.reset();
    server.on("POST", QStringLiteral("/api/w"), FakeReply::json("{}"));
    ASSERT_TRUE(QCoro::waitFor(BaseService::shared().post(QStringLiteral("/w"), form)).ok());
    const FakeRequest arrived = server.lastRequest();
    // One part for the text field and one for the file.
    ASSERT_EQ(arrived.parts.size(), 2);
    EXPECT_EQ(arrived.part("title")->data, "Soap");
    EXPECT_EQ(arrived.part("photo")->fileName, "a.jpg");
    EXPECT_EQ(arrived.part("photo")->data, QByteArray(70000, 'x'));
}

TEST_F(BaseServiceTest, CutReplyIsNoSuccessAndClientKeysStayPerRequest)
{
    // The body breaks off before its end. The order may already have been placed, so the reply
    // must not count as a success, nor the request be sent again.
    server.on("POST", QStringLiteral("/api/orders"), FakeReply::cut(R"({"id":7,"reference":"r1"})"));
    const ApiReply cut
        = QCoro::waitFor(BaseService::shared().post(QStringLiteral("/orders"), Json::object()));
    EXPECT_FALSE(cut.ok());
    EXPECT_EQ(count(QStringLiteral("/api/orders")), 1);

    // The caller's own key goes as it is, on every send of the request: the
    // re-send after a 401 (a session whose token is renewed) is the client's
    // own, and counted.
    storeToken(QStringLiteral("old"));
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u1"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("idtok");
    SignInProvider::setInstance(nullptr);
    server.reset();
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"n1"})"));
    server.on("POST", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("POST", QStringLiteral("/api/orders"), FakeReply::json("{}"));
    const ApiReply again = QCoro::waitFor(
        BaseService::shared().post(QStringLiteral("/orders"), Json::object(), QStringLiteral("ord-1")));
    EXPECT_TRUE(again.ok());
    // The refused send and the repeat after the renewal.
    EXPECT_EQ(again.sends, 2);
    const QList<FakeRequest> sent = server.requestsTo("POST", QStringLiteral("/api/orders"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).header("Idempotency-Key"), "ord-1");
    EXPECT_EQ(sent.at(1).header("Idempotency-Key"), "ord-1");

    // Without one, each request has a fresh key, kept over its own re-sends.
    server.reset();
    // Scripted again because the reset above cleared the server's replies.
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"n2"})"));
    server.on("POST", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("POST", QStringLiteral("/api/orders"), FakeReply::json("{}"));
    QCoro::waitFor(BaseService::shared().post(QStringLiteral("/orders"), Json::object()));
    QCoro::waitFor(BaseService::shared().post(QStringLiteral("/orders"), Json::object()));
    const QList<FakeRequest> fresh = server.requestsTo("POST", QStringLiteral("/api/orders"));
    // The first post takes the 401 and is repeated; the second meets the success, which goes on
    // answering. So entries 0 and 1 are one request with one key, and entry 2 is another.
    ASSERT_EQ(fresh.size(), 3);
    EXPECT_EQ(fresh.at(0).header("Idempotency-Key"), fresh.at(1).header("Idempotency-Key"));
    EXPECT_NE(fresh.at(1).header("Idempotency-Key"), fresh.at(2).header("Idempotency-Key"));
}

TEST_F(BaseServiceTest, WorkerDecodesInOrderAndFailsWhole)
{
    // In "bad" the first row is valid and the second is a bare number, so a decoder that gave back
    // the rows read so far would be caught.
    const auto doc = std::make_shared<const JsonDoc>(
        JsonDoc::parse(R"({"rows":[{"id":1,"title":"A"},{"id":2,"title":"B"}],"none":[],"bad":[{"id":1},3],
            "one":{"id":9}})"));
    const JsonIn root = doc->root();
    const QList<Shop> shops
        = QCoro::waitFor(BaseService::decodeListInIsolate<Shop>(doc, root.member(u"rows")));
    ASSERT_EQ(shops.size(), 2);
    EXPECT_EQ(shops.at(1).title, QStringLiteral("B"));
    EXPECT_TRUE(QCoro::waitFor(BaseService::decodeListInIsolate<Shop>(doc, root.member(u"none"))).isEmpty());
    // The error raised while decoding comes out at the co_await, so it is caught inside a
    // coroutine. The captures live in the lambda object and not in the coroutine, so the lambda is
    // a named local that outlives the task.
    auto failsWhole = [doc, root]() -> QCoro::Task<bool> {
        try {
            co_await BaseService::decodeListInIsolate<Shop>(doc, root.member(u"bad"));
        } catch (const JsonTypeError &) {
            co_return true;
        }
        co_return false;
    };
    EXPECT_TRUE(QCoro::waitFor(failsWhole()));
    EXPECT_EQ(QCoro::waitFor(BaseService::decodeJsonInIsolate<Shop>(doc, root.member(u"one"))).id, 9);
}

TEST_F(BaseServiceTest, FindIndexGivesFirstMatchOrMinusOne)
{
    const std::function<bool(const int &, const int &)> eq
        = [](const int &a, const int &b) { return a == b; };
    // 7 stands at index 1 and again at 2; the first match counts.
    EXPECT_EQ(QCoro::waitFor(BaseService::findIndexInIsolate<int, int>({ 4, 7, 7 }, 7, eq)), 1);
    EXPECT_EQ(QCoro::waitFor(BaseService::findIndexInIsolate<int, int>({ 4 }, 9, eq)), -1);
    // An empty list is not an error and gives -1 as well.
    EXPECT_EQ(QCoro::waitFor(BaseService::findIndexInIsolate<int, int>({}, 9, eq)), -1);
}

TEST_F(BaseServiceTest, StoreHelperWritesAndKeepsOtherKeys)
{
    box(QStringLiteral("user"))->write(QStringLiteral("other"), "1");
    EXPECT_TRUE(QCoro::waitFor(BaseService::storeWithIsolate(
        Json::parse(R"([1,2])"), QStringLiteral("user"), QStringLiteral("wishes"))));
    EXPECT_EQ(box(QStringLiteral("user"))->read(QStringLiteral("wishes")), "[1,2]");
    // Writing one key must leave the others in the same container as they were.
    EXPECT_EQ(box(QStringLiteral("user"))->read(QStringLiteral("other")), "1");
    // "nope" is not among the containers the fixture opens, so the write reports false and does
    // not create one.
    EXPECT_FALSE(
        QCoro::waitFor(BaseService::storeWithIsolate(Json(1), QStringLiteral("nope"), QStringLiteral("k"))));
}

} // namespace
