#pragma once

#include "core/json/Json.h"
#include "models/shop/Division.h"

#include <QString>

#include <optional>

class JsonIn;

// The price of transport from one division to another; kept in the location container.
struct Tariff
{
    std::optional<qint64> id;
    std::optional<qint64> sourceId;
    std::optional<qint64> destinationId;
    std::optional<QString> type;
    double price = 0;
    // Always two divisions: an empty one when the server sends none.
    Division source;
    Division destination;

    static Tariff fromJson(const JsonIn &in);
    // The price as a JSON number.
    Json toJson() const;

    bool operator==(const Tariff &) const = default;
};
