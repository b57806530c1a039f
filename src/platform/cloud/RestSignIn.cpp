#include "platform/cloud/RestSignIn.h"

#include "platform/Log.h"
#include "platform/cloud/CredentialStore.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

const QString kSessionKey = QStringLiteral("sign_in");

// Renewed this long before the service's expiry, so that a request does not
// leave with a token about to run out.
constexpr qint64 kExpiryMarginMs = 60 * 1000;

qint64 expiryOf(const QJsonValue &expiresIn)
{
    // The service writes the lifetime in seconds, as text.
    bool ok = false;
    const qint64 seconds
        = expiresIn.isString() ? expiresIn.toString().toLongLong(&ok) : qint64(expiresIn.toDouble(-1));
    if (expiresIn.isString() ? !ok : seconds < 0)
        return 0;
    return QDateTime::currentMSecsSinceEpoch() + seconds * 1000;
}

ProviderUser userOf(const QJsonObject &session)
{
    return ProviderUser { .uid = session.value(QLatin1String("localId")).toString(),
        .phoneNumber = session.value(QLatin1String("phoneNumber")).toString(),
        .email = session.value(QLatin1String("email")).toString(),
        .displayName = session.value(QLatin1String("displayName")).toString() };
}

} // namespace

RestSignInProvider::RestSignInProvider(QNetworkAccessManager *network, QUrl endpoint, QString apiKey,
    CredentialStore *secrets, QUrl refreshUrl, QObject *parent)
    : CredentialSignInProvider(parent)
    , m_network(network)
    , m_endpoint(std::move(endpoint))
    , m_apiKey(std::move(apiKey))
    , m_secrets(secrets)
    , m_refreshUrl(std::move(refreshUrl))
{
    if (!m_secrets)
        return;
    const QJsonObject kept = QJsonDocument::fromJson(m_secrets->read(kSessionKey)).object();
    if (!kept.value(QLatin1String("localId")).toString().isEmpty()) {
        m_user = userOf(kept);
        m_idToken = kept.value(QLatin1String("idToken")).toString();
        m_refreshToken = kept.value(QLatin1String("refreshToken")).toString();
        m_expiresAt = qint64(kept.value(QLatin1String("expiresAt")).toDouble(0));
    }
}

RestSignInProvider::~RestSignInProvider() = default;

QCoro::Task<std::optional<QString>> RestSignInProvider::idToken()
{
    if (!m_user || m_idToken.isEmpty())
        co_return std::nullopt;
    const bool expired
        = m_expiresAt > 0 && QDateTime::currentMSecsSinceEpoch() >= m_expiresAt - kExpiryMarginMs;
    if (expired && !m_refreshUrl.isEmpty() && !m_refreshToken.isEmpty()) {
        QPointer<RestSignInProvider> self(this);
        auto renewing = refresh();
        const bool renewed = co_await renewing;
        if (!self)
            co_return std::nullopt;
        if (!renewed) {
            // The service no longer knows this identity.
            auto ending = signOut();
            co_await ending;
            co_return std::nullopt;
        }
    }
    // A copy: g++ 12 moves from a member named in co_return after a co_await.
    const QString token = m_idToken;
    co_return token;
}

QCoro::Task<bool> RestSignInProvider::refresh()
{
    if (!m_network)
        co_return true;
    QPointer<RestSignInProvider> self(this);
    QUrl url = m_refreshUrl;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("key"), m_apiKey);
    url.setQuery(query);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("refresh_token"), m_refreshToken);
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(60000);
    QNetworkReply *reply = m_network->post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    co_await qCoro(reply).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    if (!self)
        co_return true;
    if (status == 0 || status >= 500) {
        // No answer: the old token goes out and the next request tries again.
        co_return true;
    }
    const QString idToken = answer.value(QLatin1String("id_token")).toString();
    if (status < 200 || status > 299 || idToken.isEmpty()) {
        qCDebug(lcPlatform).noquote()
            << QStringLiteral("The sign-in service refused to renew the identity (status %1)").arg(status);
        co_return false;
    }
    m_idToken = idToken;
    const QString refreshToken = answer.value(QLatin1String("refresh_token")).toString();
    if (!refreshToken.isEmpty())
        m_refreshToken = refreshToken;
    m_expiresAt = expiryOf(answer.value(QLatin1String("expires_in")));
    store();
    co_return true;
}

QCoro::Task<> RestSignInProvider::signOut()
{
    m_user.reset();
    m_idToken.clear();
    if (m_secrets)
        m_secrets->remove(kSessionKey);
    Q_EMIT authStateChanged(std::nullopt);
    co_return;
}

QCoro::Task<bool> RestSignInProvider::signInWithPhoneCode(QString verificationId, QString code)
{
    if (verificationId.isEmpty() || code.isEmpty())
        co_return false;
    QJsonObject body { { QStringLiteral("sessionInfo"), verificationId }, { QStringLiteral("code"), code } };
    co_return co_await signIn(QStringLiteral("accounts:signInWithPhoneNumber"), std::move(body));
}

QCoro::Task<bool> RestSignInProvider::signInWithAccountCredential(
    std::optional<QString> accessToken, std::optional<QString> idToken)
{
    if ((!accessToken || accessToken->isEmpty()) && (!idToken || idToken->isEmpty()))
        co_return false;
    QUrlQuery post;
    if (idToken && !idToken->isEmpty())
        post.addQueryItem(QStringLiteral("id_token"), *idToken);
    if (accessToken && !accessToken->isEmpty())
        post.addQueryItem(QStringLiteral("access_token"), *accessToken);
    post.addQueryItem(QStringLiteral("providerId"), QStringLiteral("google.com"));
    QJsonObject body { { QStringLiteral("postBody"), post.toString(QUrl::FullyEncoded) },
        { QStringLiteral("requestUri"), QStringLiteral("http://localhost") },
        { QStringLiteral("returnSecureToken"), true } };
    co_return co_await signIn(QStringLiteral("accounts:signInWithIdp"), std::move(body));
}

QCoro::Task<bool> RestSignInProvider::signIn(QString operation, QJsonObject body)
{
    if (!m_network)
        co_return false;
    QPointer<RestSignInProvider> self(this);
    QString base = m_endpoint.toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QLatin1Char('/') + operation);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), m_apiKey);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(60000);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    co_await qCoro(reply).waitForFinished();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    if (!self)
        co_return false;
    if (status < 200 || status > 299 || answer.value(QLatin1String("localId")).toString().isEmpty()
        || answer.value(QLatin1String("idToken")).toString().isEmpty()) {
        // Only the status: the reply may echo what was sent.
        qCDebug(lcPlatform).noquote()
            << QStringLiteral("The sign-in service refused the credential (status %1)").arg(status);
        co_return false;
    }
    keep(answer);
    Q_EMIT authStateChanged(m_user);
    co_return true;
}

void RestSignInProvider::keep(const QJsonObject &answer)
{
    m_user = userOf(answer);
    m_idToken = answer.value(QLatin1String("idToken")).toString();
    m_refreshToken = answer.value(QLatin1String("refreshToken")).toString();
    m_expiresAt = expiryOf(answer.value(QLatin1String("expiresIn")));
    store();
}

void RestSignInProvider::store() const
{
    if (!m_secrets || !m_user)
        return;
    QJsonObject kept { { QStringLiteral("localId"), m_user->uid }, { QStringLiteral("idToken"), m_idToken } };
    if (!m_user->phoneNumber.isEmpty())
        kept.insert(QStringLiteral("phoneNumber"), m_user->phoneNumber);
    if (!m_user->email.isEmpty())
        kept.insert(QStringLiteral("email"), m_user->email);
    if (!m_user->displayName.isEmpty())
        kept.insert(QStringLiteral("displayName"), m_user->displayName);
    if (!m_refreshToken.isEmpty())
        kept.insert(QStringLiteral("refreshToken"), m_refreshToken);
    if (m_expiresAt > 0)
        kept.insert(QStringLiteral("expiresAt"), double(m_expiresAt));
    m_secrets->write(kSessionKey, QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

#include "moc_RestSignIn.cpp"
