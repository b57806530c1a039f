/*
 * Takes RestSignInProvider through signing in, handing out the identity token, renewing it and
 * signing out, against a fake server. The fixture owns the server, the network manager and one
 * CredentialStore, and make() builds each provider on these, so a second make() within a test acts
 * as a restart that finds what the first provider stored. signedInExpired begins with a token
 * already past its lifetime, which forces the next idToken() call to decide about renewal. What
 * was sent is checked from the requests the server recorded, and what was announced from a spy on
 * authStateChanged.
 */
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

// The two sign-in paths lie under the /v1 base address given to the provider; the renewal path is
// outside it and is passed as a complete address of its own.
const QString kPhonePath = QStringLiteral("/v1/accounts:signInWithPhoneNumber");
const QString kIdpPath = QStringLiteral("/v1/accounts:signInWithIdp");
const QString kRefreshPath = QStringLiteral("/token/v1/token");

class RestSignInTest : public ::testing::Test
{
protected:
    // With renews false the provider gets an empty QUrl as its renewal address, which turns
    // renewal off.
    std::unique_ptr<RestSignInProvider> make(bool renews = false)
    {
        return std::make_unique<RestSignInProvider>(&network, server.url(QStringLiteral("/v1")),
            QStringLiteral("key-1"), &secrets, renews ? server.url(kRefreshPath) : QUrl());
    }
    // Signs in with a token that has run out already.
    std::unique_ptr<RestSignInProvider> signedInExpired(bool renews)
    {
        // The lifetime is a string of seconds: "0" ends it on arrival, so no test has to wait for
        // a token to run out.
        server.on("POST", kPhonePath,
            FakeReply::json(
                R"({"localId":"uid-7","idToken":"id-old","refreshToken":"refresh-1","expiresIn":"0"})"));
        auto provider = make(renews);
        // EXPECT and not ASSERT, because the fatal macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(
            QCoro::waitFor(provider->signInWithPhoneCode(QStringLiteral("v"), QStringLiteral("123456"))));
        return provider;
    }
    // A body that is not a JSON object gives an empty object, so the lookups yield empty strings
    // and the comparison fails without a crash.
    static QJsonObject bodyOf(const FakeRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

    // Providers are given the addresses of network and secrets. They are locals of the test
    // bodies, so they are gone before these members are destroyed.
    FakeServer server;
    QNetworkAccessManager network;
    CredentialStore secrets;
};

TEST_F(RestSignInTest, PhoneCodeSignsInReportsTheUserAndSurvivesARestart)
{
    // This answer has no expiresIn, and make() sets no renewal address, so the token is expected
    // back just as it was received.
    server.on("POST", kPhonePath,
        FakeReply::json(
            R"({"localId":"uid-7","idToken":"id-secret","refreshToken":"refresh-secret","phoneNumber":"+237600"})"));
    auto provider = make();
    // The spy has to exist before the sign-in, since it records only signals emitted after it is
    // attached.
    QSignalSpy states(provider.get(), &SignInProvider::authStateChanged);

    EXPECT_TRUE(
        QCoro::waitFor(provider->signInWithPhoneCode(QStringLiteral("verif-1"), QStringLiteral("123456"))));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.queryValue(QStringLiteral("key")), QStringLiteral("key-1"));
    EXPECT_EQ(bodyOf(sent).value(QLatin1String("sessionInfo")).toString(), QStringLiteral("verif-1"));
    EXPECT_EQ(bodyOf(sent).value(QLatin1String("code")).toString(), QStringLiteral("123456"));
    ASSERT_EQ(states.size(), 1);
    // A fatal check, because the next lines dereference the optional.
    ASSERT_TRUE(provider->currentUser());
    EXPECT_EQ(provider->currentUser()->uid, QStringLiteral("uid-7"));
    EXPECT_EQ(provider->currentUser()->phoneNumber, QStringLiteral("+237600"));
    EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-secret")));

    // The next run starts signed in, from the credential store alone.
    auto next = make();
    ASSERT_TRUE(next->currentUser());
    EXPECT_EQ(next->currentUser()->uid, QStringLiteral("uid-7"));
    EXPECT_EQ(QCoro::waitFor(next->idToken()), std::optional<QString>(QStringLiteral("id-secret")));

    // Signing out has to clear the provider's own state and the stored entry alike: with the entry
    // left behind, the make() at the end would start signed in again.
    QCoro::waitFor(next->signOut());
    EXPECT_FALSE(next->currentUser());
    EXPECT_FALSE(QCoro::waitFor(next->idToken()));
    EXPECT_FALSE(secrets.contains(QStringLiteral("sign_in")));
    EXPECT_FALSE(make()->currentUser());
}

TEST_F(RestSignInTest, RefusedOrIncompleteAnswersSignNobodyIn)
{
    // A refusal, a well-formed answer that lacks the token and a dropped connection must all come
    // back as false, with no signal and nothing stored.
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
    // An empty verification id and a credential with neither token are turned down before the
    // network is used. The reset has set the request count back to zero, so the 0 below covers
    // both calls.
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
    // postBody is a form-encoded string inside the JSON body, so it is parsed a second time, as a
    // query.
    const QUrlQuery post(body.value(QLatin1String("postBody")).toString());
    EXPECT_EQ(post.queryItemValue(QStringLiteral("id_token")), QStringLiteral("id-tok"));
    EXPECT_EQ(post.queryItemValue(QStringLiteral("access_token")), QStringLiteral("acc-tok"));
    // toBool() gives false for a string, so this passes only when a real JSON true was sent.
    EXPECT_TRUE(body.value(QLatin1String("returnSecureToken")).toBool());
    ASSERT_TRUE(provider->currentUser());
    EXPECT_EQ(provider->currentUser()->email, QStringLiteral("a@b.c"));
    EXPECT_EQ(provider->currentUser()->displayName, QStringLiteral("Ama"));
}

// Identity tokens run out after an hour: an expired one is renewed before it
// is handed out, and the renewed one is what the next run starts with.
TEST_F(RestSignInTest, ExpiredTokenIsRenewedWithTheRefreshToken)
{
    auto provider = signedInExpired(true);
    // The renewal answer spells its fields id_token, refresh_token and expires_in, where the
    // sign-in answer has idToken, refreshToken and expiresIn; the provider must read both forms.
    server.on("POST", kRefreshPath,
        FakeReply::json(R"({"id_token":"id-new","refresh_token":"refresh-2","expires_in":"3600"})"));
    EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-new")));
    const FakeRequest sent = server.lastRequest();
    EXPECT_EQ(sent.path, kRefreshPath);
    EXPECT_EQ(sent.queryValue(QStringLiteral("key")), QStringLiteral("key-1"));
    // Renewal sends a form and not JSON. The refresh token in it is refresh-1, the one the sign-in
    // answer gave.
    const QUrlQuery form(QString::fromUtf8(sent.body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refresh-1"));

    // Fresh now: no further renewal; a restart keeps the renewed token.
    const qsizetype requests = server.requestCount();
    // The renewed token lasts 3600 seconds, so this call must be answered without the server.
    EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-new")));
    EXPECT_EQ(server.requestCount(), requests);
    auto next = make(true);
    EXPECT_EQ(QCoro::waitFor(next->idToken()), std::optional<QString>(QStringLiteral("id-new")));
}

TEST_F(RestSignInTest, RenewalRefusedEndsTheIdentityUnansweredKeepsIt)
{
    {
        auto provider = signedInExpired(true);
        server.on("POST", kRefreshPath, FakeReply::error(400, QStringLiteral("INVALID_REFRESH_TOKEN")));
        // Attached after the sign-in, so the one signal counted below is the loss of the user and
        // not the user's arrival.
        QSignalSpy states(provider.get(), &SignInProvider::authStateChanged);
        EXPECT_FALSE(QCoro::waitFor(provider->idToken()));
        EXPECT_FALSE(provider->currentUser());
        ASSERT_EQ(states.size(), 1);
        EXPECT_FALSE(secrets.contains(QStringLiteral("sign_in")));
    }
    {
        server.reset();
        auto provider = signedInExpired(true);
        // No answer says nothing about whether the refresh token is still good, so the user stays
        // signed in and the expired token is handed out. The 400 in the block above is a definite
        // refusal and ends the identity.
        server.on("POST", kRefreshPath, FakeReply::noReply());
        EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-old")));
        EXPECT_TRUE(provider->currentUser());
    }
    {
        // No renewal address: the token is handed out as it is.
        server.reset();
        auto provider = signedInExpired(false);
        // Counted after signedInExpired, which sends the sign-in request itself; an equal count
        // afterwards means that no renewal was tried.
        const qsizetype requests = server.requestCount();
        EXPECT_EQ(QCoro::waitFor(provider->idToken()), std::optional<QString>(QStringLiteral("id-old")));
        EXPECT_EQ(server.requestCount(), requests);
    }
}

} // namespace
