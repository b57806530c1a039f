#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One request to pay the user's balance out to a phone.
struct Withdraw
{
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double tax MEMBER tax)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double idValue READ idValue)

public:
    std::optional<qint64> id;
    qint64 userId = 0;
    // 1 pending, 2 processed, -1 cancelled.
    qint64 status = 0;
    double amount = 0;
    double tax = 0;
    QString currencyCode;
    QString tel;
    QString email;
    QString type;
    // Local time.
    MicroDateTime createdAt;

    bool operator==(const Withdraw &) const = default;

    // The id as a view reads it (0 while none).
    double idValue() const { return double(id.value_or(0)); }
    Q_INVOKABLE QDateTime createdDate() const { return createdAt.dateTime; }

    static Withdraw fromJson(const JsonIn &in);
    Json toJson() const;
};
