#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// The promo-code dialog's "Share": the session user's referral link goes to
// the share page, as the profile link does from the session itself.
class SessionShare : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "https://<web host>/r/<code>?&l=<language>".
    static QString referralLink(const QString &promoCode);
    // Asks the session to open the share page with the referral link of its
    // user's promo code; nothing without a session or a code.
    Q_INVOKABLE void shareReferral() const;
};
