#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

class JsonIn;

// One way of paying that the service offers: a mobile-money operator, cash or the credit wallet.
struct PaymentMethod
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString terms MEMBER terms)
    Q_PROPERTY(QString website MEMBER website)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 1;
    // The same code as a payment's operator and an order's payment method.
    QString code;
    QString title;
    QString description;
    QString image;
    QString terms;
    QString website;
    qint64 status = 1;

    bool operator==(const PaymentMethod &) const = default;

    static PaymentMethod fromJson(const JsonIn &in);
    Json toJson() const;

    // The wallet's code, and the one name the wallet goes by wherever a
    // method is named ("Ostrel Credit", translated).
    static inline const QString walletCode = QStringLiteral("QUORMONEY");
    static QString walletName();
    // The name a payment row or an order gives a method's code: the
    // operators', cash, the wallet's; "-" for any other code.
    static QString nameOf(const QString &code);
    // What the method's card shows: its code, but the wallet's name for the
    // wallet, so the wallet is called one thing on every screen.
    Q_INVOKABLE QString cardText() const { return code == walletCode ? walletName() : code; }
};
