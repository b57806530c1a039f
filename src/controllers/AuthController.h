#pragma once

#include "core/json/Json.h"
#include "models/support/User.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The session: who is signed in, the server's access token, the guest
// identity of this device and the signed-in user's shops.
//
// The token map ("id", "access_token", "firebase_token") and the guest's
// token live in the credential store only, never in a container file; the
// user record and the guest id are kept in the default container. The token
// is never shown and never printed.
class AuthController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLogged READ isLogged NOTIFY sessionChanged)
    Q_PROPERTY(qint64 userId READ userId NOTIFY sessionChanged)
    Q_PROPERTY(bool isSigningIn READ isSigningIn NOTIFY signingInChanged)

public:
    explicit AuthController(QObject *parent = nullptr);
    ~AuthController() override;

    static AuthController *instance();
    static void setInstance(AuthController *controller);

    // Start hook, run once when the controller is registered: restores the
    // stored session and takes the server client's re-authentication hooks.
    void onInit();

    bool isLogged() const { return m_isLogged; }
    qint64 userId() const { return m_user.id; }
    const User &user() const { return m_user; }
    // The server's access token. Never shown, never printed.
    QString token() const { return m_token; }
    bool isSigningIn() const { return m_isSigningIn; }
    const QList<Json> &shops() const { return m_shops; }
    const QList<Json> &wishes() const { return m_wishes; }
    const QList<Json> &follows() const { return m_follows; }
    const QList<Json> &wills() const { return m_wills; }

    // Sets the session and stores it (the token map in the credential store).
    void setSession(const User &user, const QString &token);
    void clearSession();

    // Password sign-in through POST "/connect"; `shop` for a shop's staff.
    // True when the server accepted it; a refusal shows its message.
    QCoro::Task<bool> connectWithPassword(
        QString email, QString password, std::optional<qint64> shop = std::nullopt);

    // The login screen's sign-in: connectWithPassword, then
    // passwordSignInFinished with the shops of the reply (id, title, image).
    Q_INVOKABLE void signInWithPassword(const QString &email, const QString &password);

    // Signs out: the provider, every session value and its stored keys.
    Q_INVOKABLE void logout();
    QCoro::Task<bool> signOut();

    // Called by the server client around a re-authentication.
    void tokenCleared();
    void tokenRenewed(const Json &tokenMap);

Q_SIGNALS:
    void sessionChanged();
    void signingInChanged();
    void passwordSignInFinished(bool ok, const QVariantList &shops);
    // Sign-out is done; the shell goes to "/".
    void signedOut();

private:
    void storeToken(const Json &tokenMap);

    User m_user;
    QString m_token;
    Json m_tokenMap;
    bool m_isLogged = false;
    bool m_isSigningIn = false;
    QList<Json> m_shops;
    QList<Json> m_wishes;
    QList<Json> m_follows;
    QList<Json> m_wills;
};
