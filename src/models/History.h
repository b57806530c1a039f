#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/Stock.h"

#include <QDateTime>
#include <QString>

#include <optional>

class JsonIn;
struct Shop;

// One stock movement: units that came in or went out of a stock, with the
// levels before and after, the price, and whether it was a transfer between
// branches.
struct History
{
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
    QDateTime updatedDate() const;

    bool operator==(const History &) const = default;
};
