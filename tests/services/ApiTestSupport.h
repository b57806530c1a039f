#pragma once

#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"
#include "support/InFlight.h"
#include "support/TempDir.h"
#include "support/TestUses.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>

#include <memory>

// Console lines printed while one is alive.
class ConsoleLines
{
public:
    // The program's debug lines are off unless asked for: asked for here.
    ConsoleLines()
    {
        s_lines.clear(), m_previous = qInstallMessageHandler(&ConsoleLines::handler);
        QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*.debug=true\nqml.debug=true"));
    }
    ~ConsoleLines()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
    }
    QStringList matching(const QString &part) const { return s_lines.filter(part); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A sign-in service double: a user and an identity token set by the test.
class FakeSignIn : public SignInProvider
{
public:
    std::optional<ProviderUser> user;
    std::optional<QString> token;
    int signOuts = 0;

    std::optional<ProviderUser> currentUser() const override { return user; }
    QCoro::Task<std::optional<QString>> idToken() override { co_return user ? token : std::nullopt; }
    QCoro::Task<> signOut() override
    {
        ++signOuts;
        user.reset();
        Q_EMIT authStateChanged(std::nullopt);
        co_return;
    }
    QCoro::Task<bool> signInWithPhoneCode(QString, QString) override { co_return false; }
};

// The providers' environment of a test's child process: its own network,
// credential store and sign-in double, over its store `kv`, talking to the
// fake server at `base` (plain http on loopback).
struct ChildEnvironment
{
    ChildEnvironment(KvStore &kv, const QUrl &base)
    {
        SignInProvider::setInstance(&signIn);
        CredentialStore::setInstance(&secrets);
        BaseService::Environment e;
        e.network = &network;
        e.store = &kv;
        e.secrets = &secrets;
        e.signIn = &signIn;
        e.baseUrl = base;
        e.allowPlainHttp = true;
        BaseService::setEnvironment(e);
    }
    ~ChildEnvironment()
    {
        BaseService::setEnvironment({});
        SignInProvider::setInstance(nullptr);
        CredentialStore::setInstance(nullptr);
    }
    ChildEnvironment(const ChildEnvironment &) = delete;
    ChildEnvironment &operator=(const ChildEnvironment &) = delete;

    QNetworkAccessManager network;
    CredentialStore secrets;
    FakeSignIn signIn;
};

// A fresh store, credential store, sign-in double and fake server for each
// test, wired into the providers' environment.
class ApiTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_TRUE(server.isListening());
        store = std::make_unique<KvStore>(path());
        ASSERT_TRUE(store->openAll(
            { QStringLiteral("language"), QStringLiteral("user"), QStringLiteral("account") }));
        SignInProvider::setInstance(&signIn);
        CredentialStore::setInstance(&secrets);
        BaseService::Environment e;
        e.network = &network;
        e.store = store.get();
        e.secrets = &secrets;
        e.signIn = &signIn;
        e.baseUrl = server.url(QStringLiteral("/api"));
        e.allowPlainHttp = true; // the fake server speaks plain http on loopback
        e.tokenCleared = [this] { ++tokenClears; };
        e.tokenRenewed = [this](const JsonIn &map) { renewed.append(map.toJson()); };
        e.signOut = [this] {
            ++signOuts;
            signIn.user.reset();
        };
        BaseService::setEnvironment(e);
    }
    void TearDown() override
    {
        BaseService::setEnvironment({});
        SignInProvider::setInstance(nullptr);
        CredentialStore::setInstance(nullptr);
    }

    KvContainer *box(const QString &name = KvStore::defaultName()) { return store->container(name); }
    // A session's services over this test's credential store and sign-in
    // double; usable while the fixture is still being built.
    AuthController::Dependencies sessionUses(
        ShopController *shops = nullptr, MessageService *messages = MessageService::instance())
    {
        AuthController::Dependencies uses = ::sessionUses(shops, messages);
        uses.secrets = &secrets;
        uses.signIn = &signIn;
        return uses;
    }
    void storeToken(const QString &access)
    {
        Json map = Json::object();
        map.set(u"id", Json(1));
        map.set(u"access_token", Json(access));
        secrets.write(QStringLiteral("token"), map.dump());
    }
    // Every request sent has had its answer, so the server has seen it.
    bool nothingInFlight() const { return ::nothingInFlight(network); }
    // The last request to the server's `p` (other requests of the session
    // may come between).
    FakeRequest last(const QString &p) const
    {
        FakeRequest found;
        for (const FakeRequest &r : server.requests())
            if (r.path == p)
                found = r;
        return found;
    }
    qsizetype count(const QString &p) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requests())
            n += r.path == p;
        return n;
    }

    FakeServer server;
    QNetworkAccessManager network;
    std::unique_ptr<KvStore> store;
    CredentialStore secrets;
    FakeSignIn signIn;
    int tokenClears = 0;
    int signOuts = 0;
    QList<Json> renewed;
};
