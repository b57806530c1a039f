#include "platform/cloud/RestSignIn.h"
#include "platform/cloud/CredentialStore.h"
#include "support/FakeServer.h"

#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const QString kPhonePath = QStringLiteral("/v1/accounts:signInWithPhoneNumber");
const QString kIdpPath = QStringLiteral("/v1/accounts:signInWithIdp");

class RestSignInTest : public ::testing::Test
{
protected:
    std::unique_ptr<RestSignInProvider> make()
    {
        return std::make_unique<RestSignInProvider>(
            &network, server.url(QStringLiteral("/v1")), QStringLiteral("key-1"), &secrets);
    }
    static QJsonObject bodyOf(const FakeRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

    FakeServer server;
    QNetworkAccessManager network;
    CredentialStore secrets;
};

TEST_F(RestSignInTest, PhoneCodeSignsInReportsTheUserAndSurvivesARestart)
{
    server.on("POST", kPhonePath,
        FakeReply::json(
            R"({"localId":"uid-7","idToken":"id-secret","refreshToken":"refresh-secret","phoneNumber":"+237600"})"));
    auto provider = make();
    QSignalSpy states(provider.get(), &SignInProvider::authStateChanged);

    EXPECT_TRUE(
        QCoro::waitFor(provider->signInWithPhoneCode(QStringLiteral("verif-1"), QStringLiteral("123456"))));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.queryValue(QStringLiteral("key")), QStringLiteral("key-1"));
    EXPECT_EQ(bodyOf(sent).value(QLatin1String("sessionInfo")).toString(), QStringLiteral("verif-1"));
    EXPECT_EQ(bodyOf(sent).value(QLatin1String("code")).toString(), QStringLiteral("123456"));
    ASSERT_EQ(states.size(), 1);
    ASSERT_TRUE(provider->currentUser());
    EXPECT_EQ(provider->currentUser()->uid, QStringLiteral("uid-7"));
    EXPECT_EQ(provider->currentUser()->phoneNumber, QStringLiteral("+237600"));
    EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-secret")));

    // The next run starts signed in, from the credential store alone.
    auto next = make();
    ASSERT_TRUE(next->currentUser());
    EXPECT_EQ(next->currentUser()->uid, QStringLiteral("uid-7"));
    EXPECT_EQ(QCoro::waitFor(next->idToken()), std::optional<QString>(QStringLiteral("id-secret")));

    QCoro::waitFor(next->signOut());
    EXPECT_FALSE(next->currentUser());
    EXPECT_FALSE(QCoro::waitFor(next->idToken()));
    EXPECT_FALSE(secrets.contains(QStringLiteral("sign_in")));
    EXPECT_FALSE(make()->currentUser());
}

TEST_F(RestSignInTest, RefusedOrIncompleteAnswersSignNobodyIn)
{
    const QList<FakeReply> answers {
        FakeReply::error(400, QStringLiteral("INVALID_CODE")),
        FakeReply::json(R"({"localId":"uid-7"})"), // no identity token
        FakeReply::noReply(),
    };
    for (const FakeReply &answer : answers) {
        server.reset();
        server.on("POST", kPhonePath, answer);
        auto provider = make();
        QSignalSpy states(provider.get(), &SignInProvider::authStateChanged);
        EXPECT_FALSE(
            QCoro::waitFor(provider->signInWithPhoneCode(QStringLiteral("v"), QStringLiteral("000000"))));
        EXPECT_TRUE(states.isEmpty());
        EXPECT_FALSE(provider->currentUser());
        EXPECT_FALSE(secrets.contains(QStringLiteral("sign_in")));
    }
    // Nothing to send: no request at all.
    server.reset();
    auto provider = make();
    EXPECT_FALSE(QCoro::waitFor(provider->signInWithPhoneCode(QString(), QStringLiteral("123456"))));
    EXPECT_FALSE(QCoro::waitFor(provider->signInWithAccountCredential(std::nullopt, std::nullopt)));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(RestSignInTest, AccountCredentialGoesAsTheIdentityServicePostBody)
{
    server.on("POST", kIdpPath,
        FakeReply::json(R"({"localId":"uid-9","idToken":"id-9","email":"a@b.c","displayName":"Ama"})"));
    auto provider = make();
    EXPECT_TRUE(QCoro::waitFor(
        provider->signInWithAccountCredential(QStringLiteral("acc-tok"), QStringLiteral("id-tok"))));
    const QJsonObject body = bodyOf(server.lastRequest());
    const QUrlQuery post(body.value(QLatin1String("postBody")).toString());
    EXPECT_EQ(post.queryItemValue(QStringLiteral("id_token")), QStringLiteral("id-tok"));
    EXPECT_EQ(post.queryItemValue(QStringLiteral("access_token")), QStringLiteral("acc-tok"));
    EXPECT_TRUE(body.value(QLatin1String("returnSecureToken")).toBool());
    ASSERT_TRUE(provider->currentUser());
    EXPECT_EQ(provider->currentUser()->email, QStringLiteral("a@b.c"));
    EXPECT_EQ(provider->currentUser()->displayName, QStringLiteral("Ama"));
}

} // namespace
