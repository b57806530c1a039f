#pragma once

#include "models/support/User.h"

#include <QObject>
#include <QString>

// The session as the shell needs it: who is signed in and the server token.
// Restoring, signing in and out belong to the session's own code; until it
// lands the session starts signed out and is set through setSession().
class AuthController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLogged READ isLogged NOTIFY sessionChanged)
    Q_PROPERTY(qint64 userId READ userId NOTIFY sessionChanged)

public:
    explicit AuthController(QObject *parent = nullptr);
    ~AuthController() override;

    static AuthController *instance();
    static void setInstance(AuthController *controller);

    // Start hook, run once when the controller is registered.
    void onInit();

    bool isLogged() const { return m_isLogged; }
    qint64 userId() const { return m_user.id; }
    const User &user() const { return m_user; }
    // The server's access token. Never shown, never printed.
    QString token() const { return m_token; }

    void setSession(const User &user, const QString &token);
    void clearSession();

Q_SIGNALS:
    void sessionChanged();

private:
    User m_user;
    QString m_token;
    bool m_isLogged = false;
};
