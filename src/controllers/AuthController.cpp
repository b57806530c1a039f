#include "controllers/AuthController.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/EndpointTable.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QPointer>

namespace {
AuthController *g_instance = nullptr;

const QString kToken = QStringLiteral("token");
const QString kGuestToken = QStringLiteral("guest_token");

KvContainer *container(const QString &name = KvStore::defaultName())
{
    KvStore *store = BaseService::environment().store;
    return store ? store->container(name) : nullptr;
}

CredentialStore *secrets()
{
    if (CredentialStore *s = BaseService::environment().secrets)
        return s;
    return CredentialStore::instance();
}

QString accessTokenOf(const Json &map)
{
    const Json access = map.value(u"access_token");
    return access.isNull() ? QString() : access.textForm();
}
} // namespace

AuthController::AuthController(QObject *parent)
    : QObject(parent)
{
}

AuthController::~AuthController()
{
    if (g_instance == this)
        g_instance = nullptr;
}

AuthController *AuthController::instance()
{
    return g_instance;
}
void AuthController::setInstance(AuthController *controller)
{
    g_instance = controller;
}

void AuthController::onInit()
{
    if (CredentialStore *s = secrets()) {
        try {
            const QByteArray stored = s->read(kToken);
            if (!stored.isEmpty()) {
                m_tokenMap = Json::parse(stored);
                m_token = accessTokenOf(m_tokenMap);
            }
        } catch (const JsonError &) {
            qWarning().noquote() << QStringLiteral("The stored session cannot be read; it is dropped.");
            s->remove(kToken);
        }
    }
    if (KvContainer *box = container(); box && box->hasData(QStringLiteral("user"))) {
        try {
            m_user = readJson<User>(box->read(QStringLiteral("user")));
            m_isLogged = true;
        } catch (const JsonError &) {
            box->remove(QStringLiteral("user"));
        }
    }
    // The server client reaches the session through these hooks.
    BaseService::Environment e = BaseService::environment();
    QPointer<AuthController> self(this);
    e.tokenCleared = [self] {
        if (self)
            self->tokenCleared();
    };
    e.tokenRenewed = [self](const Json &map) {
        if (self)
            self->tokenRenewed(map);
    };
    e.signOut = [self] {
        if (self)
            self->logout();
    };
    BaseService::setEnvironment(std::move(e));
    Q_EMIT sessionChanged();
}

void AuthController::storeToken(const Json &tokenMap)
{
    m_tokenMap = tokenMap;
    m_token = accessTokenOf(tokenMap);
    if (CredentialStore *s = secrets()) {
        if (m_token.isEmpty())
            s->remove(kToken);
        else
            s->write(kToken, tokenMap.dump());
    }
}

void AuthController::setSession(const User &user, const QString &token)
{
    Json map = Json::object();
    map.set(u"id", Json(user.id));
    map.set(u"access_token", Json(token));
    map.set(u"firebase_token", Json(QString()));
    storeToken(map);
    m_user = user;
    m_isLogged = true;
    if (KvContainer *box = container())
        box->write(QStringLiteral("user"), user.toJson().dump());
    Q_EMIT sessionChanged();
}

void AuthController::clearSession()
{
    m_user = User();
    storeToken(Json::object());
    m_isLogged = false;
    Q_EMIT sessionChanged();
}

void AuthController::tokenCleared()
{
    // The server client removed the stored map already.
    m_tokenMap = Json::object();
    m_token.clear();
    Q_EMIT sessionChanged();
}

void AuthController::tokenRenewed(const Json &tokenMap)
{
    // The user stays as it was: only the token changes.
    storeToken(tokenMap);
    Q_EMIT sessionChanged();
}

QCoro::Task<bool> AuthController::connectWithPassword(
    QString email, QString password, std::optional<qint64> shop)
{
    QPointer<AuthController> self(this);
    Json body = Json::object();
    body.set(u"email", Json(email));
    body.set(u"password", Json(password));
    if (shop)
        body.set(u"shop", Json(*shop));
    m_isSigningIn = true;
    Q_EMIT signingInChanged();
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    auto provider = ApiProvider::instance();
    auto task = provider->call("UserProvider", "connect", {}, std::move(body));
    const ApiReply reply = co_await task;
    loader.close();
    if (!self)
        co_return false;
    m_isSigningIn = false;
    Q_EMIT signingInChanged();
    if (!reply.ok() || !reply.body.isObject()) {
        MessageService::instance()->showError(reply.errorMessage(QStringLiteral("Error")));
        co_return false;
    }
    Json tokenMap = Json::object();
    tokenMap.set(u"id", reply.body.value(u"id"));
    tokenMap.set(u"access_token", reply.body.value(u"access_token"));
    tokenMap.set(u"firebase_token", reply.body.value(u"firebase_token"));
    // The user record is kept in a container: it must not carry the tokens.
    Json userMap = Json::object();
    for (const QString &key : reply.body.keys())
        if (key != u"access_token" && key != u"firebase_token" && key != u"token" && key != u"refresh_token")
            userMap.set(key, reply.body.value(key));
    try {
        m_user = readJson<User>(userMap);
    } catch (const JsonError &error) {
        qWarning().noquote() << QStringLiteral("The signed-in user cannot be read:") << error.what();
        MessageService::instance()->showError(tr_("Error"));
        co_return false;
    }
    storeToken(tokenMap);
    m_isLogged = true;
    const Json shops = reply.body.value(u"shops");
    if (shops.isArray()) {
        m_shops.clear();
        for (qsizetype i = 0; i < shops.size(); ++i)
            m_shops.append(shops.at(i));
    }
    if (KvContainer *box = container())
        box->write(QStringLiteral("user"), m_user.toJson().dump());
    Q_EMIT sessionChanged();
    co_return true;
}

void AuthController::signInWithPassword(const QString &email, const QString &password)
{
    auto run = [](QPointer<AuthController> self, QString email, QString password) -> QCoro::Task<> {
        auto signIn = self->connectWithPassword(std::move(email), std::move(password));
        const bool ok = co_await signIn;
        if (!self)
            co_return;
        QVariantList shops;
        if (ok) {
            for (const Json &shop : self->shops()) {
                const Json image = shop.value(u"image");
                shops.append(QVariantMap {
                    { QStringLiteral("id"), shop.value(u"id").isNull() ? 0 : shop.value(u"id").toWhole() },
                    { QStringLiteral("title"),
                        shop.value(u"title").isString() ? shop.value(u"title").toText() : QString() },
                    { QStringLiteral("image"), image.isString() ? image.toText() : QString() },
                });
            }
        }
        Q_EMIT self->passwordSignInFinished(ok, shops);
    };
    auto task = run(QPointer<AuthController>(this), email, password);
    Q_UNUSED(task);
}

void AuthController::logout()
{
    auto task = signOut();
    Q_UNUSED(task);
}

QCoro::Task<bool> AuthController::signOut()
{
    QPointer<AuthController> self(this);
    if (SignInProvider *provider = SignInProvider::instance()) {
        auto task = provider->signOut();
        co_await task;
    }
    if (!self)
        co_return false;
    m_user = User();
    storeToken(Json::object());
    m_isLogged = false;
    m_shops.clear();
    // Everything the session set goes, the lists made in this run and the
    // guest identity included, so the next person starts clean.
    m_wishes.clear();
    m_follows.clear();
    m_wills.clear();
    if (CredentialStore *s = secrets()) {
        s->remove(kToken);
        s->remove(kGuestToken);
    }
    if (KvContainer *box = container()) {
        for (const QString &key :
            { QStringLiteral("user"), QStringLiteral("guest"), QStringLiteral("guestuser") })
            box->remove(key);
    }
    const QList<std::pair<QString, QStringList>> stored {
        { QStringLiteral("chats"), { QStringLiteral("chats"), QStringLiteral("messages") } },
        { QStringLiteral("notifications"), { QStringLiteral("notifications") } },
        { QStringLiteral("groups"), { QStringLiteral("groups") } },
        { QStringLiteral("account"), { QStringLiteral("account"), QStringLiteral("accounts") } },
        { QStringLiteral("user"), { QStringLiteral("shops"), QStringLiteral("wishes") } },
    };
    for (const auto &[name, keys] : stored)
        if (KvContainer *box = container(name))
            for (const QString &key : keys)
                box->remove(key);
    Q_EMIT sessionChanged();
    Q_EMIT signedOut();
    co_return true;
}
