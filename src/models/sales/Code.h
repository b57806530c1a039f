#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
struct Shop;

// A shop's discount code. The server applies it; the program lists it and offers it for carts
// whose total reaches its amount.
struct Code
{
    Q_GADGET
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)

public:
    std::optional<qint64> id;
    qint64 shopId = 0;
    qint64 status = 0;
    // The least cart total the code applies to.
    double amount = 0;
    double reduction = 0;
    QString reductionType;
    QString title;
    QString description;
    Nullable<Shop> shop;
    // Held as received; the program does not test them.
    Json startDate;
    Json endDate;

    RECORD_VALUE_MEMBERS(Code);

    static Code fromJson(const JsonIn &in);
    Json toJson() const;

    // True when a cart of that total may take the code.
    Q_INVOKABLE bool appliesTo(double cartTotal) const { return amount <= cartTotal; }
};
