#pragma once

#include "platform/cloud/SignInProvider.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class CredentialStore;
class QNetworkAccessManager;

// A sign-in service that also takes the credential of an account chosen in
// the social sign-in's picker.
class CredentialSignInProvider : public SignInProvider
{
    Q_OBJECT

public:
    using SignInProvider::SignInProvider;

    // False when the service refuses the credential (or there is none).
    virtual QCoro::Task<bool> signInWithAccountCredential(
        std::optional<QString> accessToken, std::optional<QString> idToken)
        = 0;
};

// The identity service's REST sign-in, used where an endpoint is configured:
// phone-code and account credentials are exchanged for the service's
// identity; the state stream reports each sign-in and sign-out.
//
// The identity (its id, phone, e-mail, name) and its tokens are kept in the
// credential store under "sign_in" so that the next run starts signed in;
// nothing of it reaches a file or the console. The API key goes only into
// the request address.
//
// Identity tokens expire (the service says when); where a token address is
// configured, an expired token is renewed with the refresh token before it is
// handed out. A renewal the service refuses ends the identity; one that gets
// no answer hands out the old token (the server then asks again).
class RestSignInProvider : public CredentialSignInProvider
{
    Q_OBJECT

public:
    // `endpoint` is the base the operations are appended to (".../v1").
    // `refreshUrl` is the whole address of the token renewal; empty: tokens
    // are never renewed.
    RestSignInProvider(QNetworkAccessManager *network, QUrl endpoint, QString apiKey,
        CredentialStore *secrets, QUrl refreshUrl = {}, QObject *parent = nullptr);
    ~RestSignInProvider() override;

    std::optional<ProviderUser> currentUser() const override { return m_user; }
    QCoro::Task<std::optional<QString>> idToken() override;
    QCoro::Task<> signOut() override;
    QCoro::Task<bool> signInWithPhoneCode(QString verificationId, QString code) override;
    QCoro::Task<bool> signInWithAccountCredential(
        std::optional<QString> accessToken, std::optional<QString> idToken) override;

private:
    QCoro::Task<bool> signIn(QString operation, QJsonObject body);
    void keep(const QJsonObject &session);
    // Renews the identity token; false when the service refused it.
    QCoro::Task<bool> refresh();
    void store() const;

    QNetworkAccessManager *m_network;
    QUrl m_endpoint;
    QString m_apiKey;
    QPointer<CredentialStore> m_secrets;
    QUrl m_refreshUrl;
    std::optional<ProviderUser> m_user;
    QString m_idToken;
    QString m_refreshToken;
    qint64 m_expiresAt = 0; // ms since the epoch; 0: not known
};
