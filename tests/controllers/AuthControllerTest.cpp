#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class AuthControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        for (const QString &name :
            { QStringLiteral("chats"), QStringLiteral("notifications"), QStringLiteral("groups") })
            ASSERT_TRUE(store->open(name));
        auth.onInit();
    }
    // No file of the data folder holds `secret`.
    void expectNowhereOnDisk(const QByteArray &secret)
    {
        ASSERT_TRUE(store->flush());
        QDirIterator it(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(secret)) << file.fileName().toStdString();
        }
    }

    MessageService messages;
    AuthController auth;
};

TEST_F(AuthControllerTest, PasswordSignInKeepsTokenOutOfTheDataFolder)
{
    server.on("POST", QStringLiteral("/api/connect"),
        FakeReply::json(
            R"({"id":5,"access_token":"tok-123","firebase_token":"","name":"Ama","shops":[{"id":8,"title":"Boutique"}]})"));
    ASSERT_TRUE(QCoro::waitFor(auth.connectWithPassword(QStringLiteral("ama"), QStringLiteral("pw"), 8)));
    EXPECT_EQ(
        Json::parse(server.lastRequest().body), Json::parse(R"({"email":"ama","password":"pw","shop":8})"));
    EXPECT_TRUE(auth.isLogged());
    EXPECT_EQ(auth.userId(), 5);
    EXPECT_EQ(auth.token(), QStringLiteral("tok-123"));
    ASSERT_EQ(auth.shops().size(), 1);
    EXPECT_EQ(auth.shops().at(0).value(u"id"), Json(8));
    EXPECT_EQ(Json::parse(secrets.read(QStringLiteral("token"))).value(u"access_token"),
        Json(QStringLiteral("tok-123")));
    EXPECT_TRUE(box()->hasData(QStringLiteral("user")));
    expectNowhereOnDisk("tok-123");

    // The next provider carries the new bearer.
    server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::json("{}"));
    QCoro::waitFor(makeProvider<BaseService>()->get(QStringLiteral("/v1/profile")));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer tok-123");
}

TEST_F(AuthControllerTest, RefusedSignInShowsServerMessage)
{
    server.on(
        "POST", QStringLiteral("/api/connect"), FakeReply::error(422, QStringLiteral("Wrong password")));
    EXPECT_FALSE(QCoro::waitFor(auth.connectWithPassword(QStringLiteral("ama"), QStringLiteral("bad"))));
    EXPECT_FALSE(auth.isLogged());
    ASSERT_EQ(messages.rowCount(), 1);
    EXPECT_EQ(messages.data(messages.index(0), MessageService::MessageRole).toString(),
        QStringLiteral("Wrong password"));
    EXPECT_FALSE(messages.loaderOpen());
}

TEST_F(AuthControllerTest, RestoreThenSignOutClearsEverySessionValue)
{
    storeToken(QStringLiteral("old"));
    box()->write(QStringLiteral("user"), R"({"id":5})");
    box()->write(QStringLiteral("guest"), R"("12")");
    box()->write(QStringLiteral("guestuser"), R"({"id":12})");
    box(QStringLiteral("account"))->write(QStringLiteral("account"), R"({"id":0})");
    box(QStringLiteral("notifications"))->write(QStringLiteral("notifications"), "[]");
    AuthController restored;
    restored.onInit();
    EXPECT_TRUE(restored.isLogged());
    EXPECT_EQ(restored.userId(), 5);
    EXPECT_EQ(restored.token(), QStringLiteral("old"));

    for (int i = 0; i < 2; ++i) { // twice ends as once
        EXPECT_TRUE(QCoro::waitFor(restored.signOut()));
        EXPECT_FALSE(restored.isLogged());
        EXPECT_TRUE(restored.token().isEmpty());
        EXPECT_FALSE(secrets.contains(QStringLiteral("token")));
        for (const QString &key :
            { QStringLiteral("user"), QStringLiteral("guest"), QStringLiteral("guestuser") })
            EXPECT_FALSE(box()->hasData(key)) << key.toStdString();
        EXPECT_FALSE(box(QStringLiteral("account"))->hasData(QStringLiteral("account")));
        EXPECT_FALSE(box(QStringLiteral("notifications"))->hasData(QStringLiteral("notifications")));
    }
}

TEST_F(AuthControllerTest, FailedReauthenticationSignsOutAndRenewalKeepsUser)
{
    AuthController session;
    session.onInit(); // takes the server client's hooks
    box()->write(QStringLiteral("user"), R"({"id":5})");
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u"), .phoneNumber = {}, .email = {}, .displayName = {} };
    signIn.token = QStringLiteral("id");
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::json("{}"));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":1,"access_token":"fresh"})"));
    EXPECT_TRUE(QCoro::waitFor(makeProvider<BaseService>()->get(QStringLiteral("/orders"))).ok());
    EXPECT_EQ(session.token(), QStringLiteral("fresh"));
    EXPECT_TRUE(box()->hasData(QStringLiteral("user")));

    server.reset();
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::error(401));
    signIn.user
        = ProviderUser { .uid = QStringLiteral("u"), .phoneNumber = {}, .email = {}, .displayName = {} };
    EXPECT_EQ(QCoro::waitFor(makeProvider<BaseService>()->get(QStringLiteral("/orders"))).status, 401);
    EXPECT_FALSE(session.isLogged());
    EXPECT_FALSE(box()->hasData(QStringLiteral("user")));
}

} // namespace
