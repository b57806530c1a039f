#include "platform/cloud/RestSignIn.h"

#include "platform/cloud/CredentialStore.h"

#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

const QString kSessionKey = QStringLiteral("sign_in");

ProviderUser userOf(const QJsonObject &session)
{
    return ProviderUser { .uid = session.value(QLatin1String("localId")).toString(),
        .phoneNumber = session.value(QLatin1String("phoneNumber")).toString(),
        .email = session.value(QLatin1String("email")).toString(),
        .displayName = session.value(QLatin1String("displayName")).toString() };
}

} // namespace

RestSignInProvider::RestSignInProvider(
    QNetworkAccessManager *network, QUrl endpoint, QString apiKey, CredentialStore *secrets, QObject *parent)
    : CredentialSignInProvider(parent)
    , m_network(network)
    , m_endpoint(std::move(endpoint))
    , m_apiKey(std::move(apiKey))
    , m_secrets(secrets)
{
    if (!m_secrets)
        return;
    const QJsonObject kept = QJsonDocument::fromJson(m_secrets->read(kSessionKey)).object();
    if (!kept.value(QLatin1String("localId")).toString().isEmpty()) {
        m_user = userOf(kept);
        m_idToken = kept.value(QLatin1String("idToken")).toString();
    }
}

RestSignInProvider::~RestSignInProvider() = default;

QCoro::Task<std::optional<QString>> RestSignInProvider::idToken()
{
    if (!m_user || m_idToken.isEmpty())
        co_return std::nullopt;
    co_return m_idToken;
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
        qInfo().noquote()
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
    if (!m_secrets)
        return;
    QJsonObject kept;
    for (const char *key : { "localId", "phoneNumber", "email", "displayName", "idToken", "refreshToken" })
        if (answer.contains(QLatin1String(key)))
            kept.insert(QLatin1String(key), answer.value(QLatin1String(key)));
    m_secrets->write(kSessionKey, QJsonDocument(kept).toJson(QJsonDocument::Compact));
}
