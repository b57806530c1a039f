#include "services/ApiTestSupport.h"

#include "features/profiles/providers/UserProvider.h"
#include "features/shop/providers/ShopProvider.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TypedResultsTest : public ApiTest
{
protected:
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
    ASSERT_EQ(page->data.size(), 2);
    EXPECT_EQ(page->data.at(1).title, u"B"_s);
    ASSERT_TRUE(page->meta);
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
        std::optional<int> status;
        QString message; // what the person sees
        bool offline = false;
    };
    const QString unknown = u"An unknown error occurred. Please try again."_s;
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
    const QList<QPair<const char *, FakeReply>> cases {
        { "a row that is no object", FakeReply::json(R"({"data":[{"id":1},3]})") },
        { "an array for an envelope", FakeReply::json(R"([{"id":1}])") },
        { "text for an envelope", FakeReply::text("ok") },
        { "a field of the wrong kind", FakeReply::json(R"({"data":[{"id":"seven"}]})") },
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        server.reset();
        server.on("GET", u"/api/v1/shops"_s, reply);
        ConsoleLines console;
        const ApiResult<Page<Shop>> result = shops();
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.refusal().unreadable);
        EXPECT_EQ(result.refusal().status, 200);
        EXPECT_EQ(result.errorMessage(), u"The service answered something this program cannot read"_s);
        EXPECT_EQ(console.matching(u"The reply of ShopProvider.getShops cannot be read"_s).size(), 1);
    }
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
    server.on("POST", u"/api/users/create_username"_s, FakeReply::text("@#EXIST"));
    server.on("POST", u"/api/users/create_username"_s, FakeReply::json(R"("ada")"));
    server.on("POST", u"/api/users"_s, FakeReply::text("saved"));
    const UserProvider &users = UserProvider::instance();
    EXPECT_EQ(QCoro::waitFor(users.postCreateUsername(Json::object())).value(), u"@#EXIST"_s);
    EXPECT_EQ(QCoro::waitFor(users.postCreateUsername(Json::object())).value(), u"ada"_s);
    EXPECT_TRUE(QCoro::waitFor(users.postUser(Json::object())).ok());
}

TEST_F(TypedResultsTest, OverlappingOperationsOnOneProviderEachGetTheirOwnResult)
{
    server.on("GET", u"/api/users/1"_s, FakeReply::json(R"({"id":1})").delayed(60));
    server.on("GET", u"/api/users/2"_s, FakeReply::json(R"({"id":2})"));
    auto both = []() -> QCoro::Task<QList<qint64>> {
        auto first = UserProvider::instance().getUser(1);
        auto second = UserProvider::instance().getUser(2);
        const ApiResult<User> b = co_await second;
        const ApiResult<User> a = co_await first;
        co_return QList<qint64> { a.ok() ? a->id : -1, b.ok() ? b->id : -1 };
    };
    EXPECT_EQ(QCoro::waitFor(both()), (QList<qint64> { 1, 2 }));
}

} // namespace
