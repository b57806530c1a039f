#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class AuthController;

// The signed-in user's referral figures, as numbers the views can read,
// told again whenever the session's user changes.
class ReferralFigures : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(double revenue READ revenue NOTIFY changed)
    Q_PROPERTY(double balance READ balance NOTIFY changed)

public:
    explicit ReferralFigures(QObject *parent = nullptr);

    // The session read; made by QML, the one of the engine that made it.
    void setSession(AuthController *session);

    double total() const;
    double revenue() const;
    double balance() const;

    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    QPointer<AuthController> m_session;
};
