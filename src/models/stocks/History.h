#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;

// One stock movement: units that came in or went out of a stock, with the
// levels before and after, the price, and whether it was a transfer between
// branches.
struct History
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(double status MEMBER status)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double currentLevel MEMBER currentLevel)
    Q_PROPERTY(double previousLevel MEMBER previousLevel)
    Q_PROPERTY(double stockId MEMBER stockId)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString warehouseCode MEMBER warehouseCode)
    Q_PROPERTY(QString locationCode MEMBER locationCode)
    Q_PROPERTY(bool transfer MEMBER transfer)

public:
    qint64 id = 0;
    qint64 status = 0;
    QString type; // "IN" or "OUT"
    double quantity = 0;
    double currentLevel = 0;
    double previousLevel = 0;
    std::optional<qint64> shopId;
    qint64 stockId = 0;
    QString description;
    double unitPrice = 0;
    double totalPrice = 0;
    QString locationCode;
    QString warehouseCode;
    Nullable<Shop> shop;
    // Always there: an empty stock when the server sent none.
    Nullable<Stock> stock = Stock {};
    // As received; null when none.
    Json createdAt;
    Json updatedAt;
    bool transfer = false;

    static History fromJson(const JsonIn &in);
    Json toJson() const;
    // The last change; now when the record has no readable one.
    Q_INVOKABLE QDateTime updatedDate() const;
    // The moved stock (an empty one when the server sent none).
    Q_INVOKABLE Stock stockRecord() const;

    bool operator==(const History &) const = default;
};
