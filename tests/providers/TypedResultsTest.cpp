/*
 * Checks what callers get back from the typed provider methods when the fake server gives good,
 * failed, malformed or oversized replies. Each test registers replies, runs a call to its end with
 * QCoro::waitFor and looks at the ApiResult: either a value with its parts, or a refusal with
 * status, message and flags. Replies must be registered before the call that needs them. Some
 * tests also watch the message bar, the console, memory use or the responsiveness of the thread.
 */
#include "services/ApiTestSupport.h"

#include "core/messages/MessageService.h"
#include "models/sales/Order.h"
#include "providers/OrderProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

class TypedResultsTest : public ApiTest
{
protected:
    // Built as a text reply and then relabelled, so both the body and the content type are those
    // of a web page.
    static FakeReply html()
    {
        FakeReply page = FakeReply::text("<!DOCTYPE html><html><body><h1>Welcome</h1></body></html>");
        page.contentType = "text/html";
        return page;
    }
    // The shortest list call, with an empty query. waitFor runs an event loop until the reply is
    // in, so timers and network events go on meanwhile.
    ApiResult<Page<Shop>> shops()
    {
        return QCoro::waitFor(ShopProvider::instance().getShops(Json::object()));
    }
};

TEST_F(TypedResultsTest, APageGivesItsRecordsPagingAndExtra)
{
    server.on(
        "GET", u"/api/v1/shops"_s, FakeReply::json(R"({"data":[{"id":4,"title":"A"},{"id":5,"title":"B"}],
            "meta":{"per_page":20,"current_page":2,"to":40,"total":41},"extra":{"shops_total":41}})"));
    const ApiResult<Page<Shop>> page = shops();
    ASSERT_TRUE(page.ok());
    // Asserted before at(1) is used, which requires a second row to exist.
    ASSERT_EQ(page->data.size(), 2);
    EXPECT_EQ(page->data.at(1).title, u"B"_s);
    ASSERT_TRUE(page->meta);
    // One more than the current_page of 2 in the reply, where 40 of 41 rows have been given. Do
    // not read this field as the number of the page just received.
    EXPECT_EQ(page->meta->page, 3);
    EXPECT_EQ(page->meta->total, 41);
    EXPECT_EQ(page->extra.value(u"shops_total"), Json(41));

    // A list without paging is still a page: its rows, no meta, no extra.
    server.reset();
    server.on("GET", u"/api/v1/my/shops"_s, FakeReply::json(R"({"data":[{"id":6}]})"));
    const auto mine = QCoro::waitFor(ShopProvider::instance().getMyShops());
    ASSERT_TRUE(mine.ok());
    ASSERT_EQ(mine->data.size(), 1);
    EXPECT_FALSE(mine->meta);
    EXPECT_TRUE(mine->extra.isNull());
}

TEST_F(TypedResultsTest, FailedRepliesBecomeRefusalsWithTheirMessage)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        // Empty when no reply came at all, which keeps that apart from any HTTP status.
        std::optional<int> status;
        QString message; // what the person sees
        bool offline = false;
    };
    const QString unknown = u"An unknown error occurred. Please try again."_s;
    // A missing message and an empty one must both end in the general text, so the person never
    // sees a blank error.
    const QList<Case> cases {
        { "message", FakeReply::error(422, u"Title is taken"_s), 422, u"Title is taken"_s },
        { "no message", FakeReply::error(500), 500, unknown },
        { "empty message", FakeReply::json(R"({"message":""})", 400), 400, unknown },
        { "no reply at all", FakeReply::noReply(), std::nullopt, unknown, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.on("GET", u"/api/v1/shops"_s, c.reply);
        const ApiResult<Page<Shop>> result = shops();
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.refusal().status, c.status);
        EXPECT_EQ(result.errorMessage(), c.message);
        EXPECT_EQ(result.offline(), c.offline);
        // A refusal by the server is not an unreadable reply; the flag is kept for successes whose
        // body does not fit, as in the next test.
        EXPECT_FALSE(result.refusal().unreadable);
        // A console line about the failure says something, body or not.
        EXPECT_FALSE(result.refusal().bodyExcerpt().isEmpty());
        if (c.offline) {
            EXPECT_TRUE(result.refusal().bodyExcerpt().startsWith(u"the server could not be reached"_s));
        }
    }
}

TEST_F(TypedResultsTest, ASuccessThatDoesNotReadIsRefusedAsUnreadableWithOneLine)
{
    // Every reply here has status 200, so only the body can cause the refusal. In the first case
    // one bad row, the 3, refuses the whole list, although the row before it is fine.
    const QList<QPair<const char *, FakeReply>> cases {
        { "a row that is no object", FakeReply::json(R"({"data":[{"id":1},3]})") },
        { "an array for an envelope", FakeReply::json(R"([{"id":1}])") },
        { "text for an envelope", FakeReply::text("ok") },
        { "a field of the wrong kind", FakeReply::json(R"({"data":[{"id":"seven"}]})") },
        { "an HTML page", html() },
    };
    MessageService &bars = *MessageService::instance();
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        server.reset();
        server.on("GET", u"/api/v1/shops"_s, reply);
        // The message service is a single shared instance; without the reset, the count of one
        // below would include the case before.
        bars.reset();
        ConsoleLines console;
        const ApiResult<Page<Shop>> result = shops();
        // Said where every list is read: a page showing it would show it empty.
        ASSERT_EQ(bars.rowCount(), 1);
        EXPECT_EQ(bars.data(bars.index(0), MessageService::MessageRole).toString(),
            u"The service answered something this program cannot read"_s);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.refusal().unreadable);
        EXPECT_EQ(result.refusal().status, 200);
        EXPECT_EQ(result.errorMessage(), u"The service answered something this program cannot read"_s);
        // Exactly one line, naming the operation, so a failure is neither silent nor reported
        // twice.
        EXPECT_EQ(console.matching(u"The reply of ShopProvider.getShops cannot be read"_s).size(), 1);
    }
}

// A page holds what was asked plus a margin: one row more is refused before
// any row is built, as a page of a million rows is, and the window never
// stalls on it. The memory and the longest pause of the UI thread are bounds
// far above the healthy figures (tens of MB, tens of ms): the page read
// whole took 3.5 GB and held the UI thread for seconds.
TEST_F(TypedResultsTest, APageOfMoreRowsThanAskedIsRefusedBeforeItsRowsAreBuilt)
{
    const auto rows = [](int count) {
        QByteArray body = "{\"data\":[";
        // A row takes at most 26 bytes here: 19 fixed ones, a comma and up to 6 digits, since the
        // largest id is 999999. The 64 extra bytes cover the envelope, so the text is not moved
        // while it grows.
        body.reserve(26 * count + 64);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                body += ',';
            body += "{\"id\":" + QByteArray::number(i) + ",\"shop_id\":8}";
        }
        return body + "]}";
    };
    const auto orders = [](const char *perPage) {
        Json query = Json::object();
        query.set(u"per_page", Json(QString::fromLatin1(perPage)));
        return QCoro::waitFor(OrderProvider::instance().getOrders<Order>(query));
    };
    EXPECT_EQ(pageBounds::mostFor(Json::object()), pageBounds::unasked);
    // The page size may come as text or as a number, and both must lead to the same bound.
    for (const Json &twenty : { Json(u"20"_s), Json(20) }) {
        Json query = Json::object();
        query.set(u"per_page", twenty);
        EXPECT_EQ(pageBounds::mostFor(query), 20 + pageBounds::margin) << twenty.dump().toStdString();
    }

    // Exactly at the limit: 20 asked plus the margin makes 120 rows, which must still be accepted.
    // The next reply has 121 and must not be.
    server.on("GET", u"/api/orders"_s, FakeReply::json(rows(20 + pageBounds::margin)));
    const ApiResult<Page<Order>> full = orders("20");
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->data.size(), 20 + pageBounds::margin);

    server.reset();
    server.on("GET", u"/api/orders"_s, FakeReply::json(rows(21 + pageBounds::margin)));
    const ApiResult<Page<Order>> over = orders("20");
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.refusal().unreadable);

    server.reset();
    // Built before the memory reading below, so making this text of about 26 MB does not count as
    // growth.
    server.on("GET", u"/api/orders"_s, FakeReply::json(rows(1000000)));
    ConsoleLines console;
    QElapsedTimer sinceTick;
    qint64 longestPause = 0;
    QTimer ticks;
    ticks.setInterval(5);
    // The ticks run on the thread that waits for the reply. While that thread is busy no tick can
    // fire, so the longest gap between two ticks shows how long it was held.
    QObject::connect(
        &ticks, &QTimer::timeout, [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is a high-water mark that never falls, so the later difference shows only what
    // went beyond the earlier peak.
    const long peakBefore = usage.ru_maxrss;
    // Started before the ticks, because restart() needs a timer that is already running.
    sinceTick.start();
    ticks.start();
    const ApiResult<Page<Order>> flood = orders("20");
    ticks.stop();
    getrusage(RUSAGE_SELF, &usage);
    ASSERT_FALSE(flood.ok());
    EXPECT_TRUE(flood.refusal().unreadable);
    EXPECT_EQ(flood.errorMessage(), u"The service answered something this program cannot read"_s);
    const QStringList lines = console.matching(u"The reply of OrderProvider.getOrders cannot be read"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"1000000 elements, more than the 120 expected"_s)) << qPrintable(lines[0]);
    // Linux reports this value in kilobytes, so dividing by 1024 gives megabytes.
    const long grownMb = (usage.ru_maxrss - peakBefore) / 1024;
    RecordProperty("peak_growth_mb", int(grownMb));
    RecordProperty("longest_ui_pause_ms", int(longestPause));
    std::printf("a million-row page: peak memory +%ld MB, longest UI pause %lld ms\n", grownMb,
        static_cast<long long>(longestPause));
    EXPECT_LT(grownMb, 1024);
    EXPECT_LT(longestPause, 3000);
}

TEST_F(TypedResultsTest, SignInReadsTokenUserAndShopsFromOneObject)
{
    server.on("POST", u"/api/connect"_s,
        FakeReply::json(
            R"({"id":3,"access_token":"t1","firebase_token":"f","name":"Ada","shops":[{"id":8}]})"));
    server.on("GET", u"/api/v1/profile"_s, FakeReply::json(R"({"id":3,"name":"Ada"})"));
    Json body = Json::object();
    body.set(u"email", Json(u"ada"_s));
    const ApiResult<SignIn> signedIn = QCoro::waitFor(UserProvider::instance().connect(body));
    ASSERT_TRUE(signedIn.ok());
    EXPECT_EQ(signedIn->token.accessToken, u"t1"_s);
    EXPECT_EQ(signedIn->user.id, 3);
    // The shops are optional, so their presence is asserted before the first one is read.
    ASSERT_TRUE(signedIn->shops);
    EXPECT_EQ(signedIn->shops->at(0).id, 8);
    // A profile without "shops" leaves the shops unknown rather than empty.
    const ApiResult<Profile> profile = QCoro::waitFor(UserProvider::instance().getMe());
    ASSERT_TRUE(profile.ok());
    ASSERT_TRUE(profile->user);
    EXPECT_EQ(profile->user->id, 3);
    EXPECT_FALSE(profile->shops);
}

TEST_F(TypedResultsTest, TextAndStatusResultsReadWhateverTheBodyIs)
{
    // Two replies for one path are used up in the order registered. The first is plain text and
    // comes back unchanged; the second is a JSON string and comes back without its quotes.
    server.on("POST", u"/api/users/create_username"_s, FakeReply::text("@#EXIST"));
    server.on("POST", u"/api/users/create_username"_s, FakeReply::json(R"("ada")"));
    server.on("POST", u"/api/users"_s, FakeReply::text("saved"));
    const UserProvider &users = UserProvider::instance();
    EXPECT_EQ(QCoro::waitFor(users.postCreateUsername(Json::object())).value(), u"@#EXIST"_s);
    EXPECT_EQ(QCoro::waitFor(users.postCreateUsername(Json::object())).value(), u"ada"_s);
    // The body "saved" is not JSON, yet the call succeeds, as only the status counts for this
    // result.
    EXPECT_TRUE(QCoro::waitFor(users.postUser(Json::object())).ok());
}

TEST_F(TypedResultsTest, OverlappingOperationsOnOneProviderEachGetTheirOwnResult)
{
    // The reply to the first request is held back by 60 ms, so the second request is answered
    // first.
    server.on("GET", u"/api/users/1"_s, FakeReply::json(R"({"id":1})").delayed(60));
    server.on("GET", u"/api/users/2"_s, FakeReply::json(R"({"id":2})"));
    auto both = []() -> QCoro::Task<QList<qint64>> {
        // A QCoro task starts when it is called, so both requests are under way before either is
        // awaited.
        auto first = UserProvider::instance().getUser(1);
        auto second = UserProvider::instance().getUser(2);
        const ApiResult<User> b = co_await second;
        const ApiResult<User> a = co_await first;
        // A failed call becomes -1, which can be mistaken for neither id.
        co_return QList<qint64> { a.ok() ? a->id : -1, b.ok() ? b->id : -1 };
    };
    // The extra parentheses keep the macro from splitting its argument at the comma between 1 and
    // 2.
    EXPECT_EQ(QCoro::waitFor(both()), (QList<qint64> { 1, 2 }));
}

} // namespace
