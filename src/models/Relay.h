#pragma once

#include "core/json/Json.h"

#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Relay;
}
namespace objectstore {
class Store;
}

// A pick-up relay point in a city, where a buyer collects goods, with its price.
struct Relay
{
    std::optional<qint64> id;
    std::optional<qint64> divisionId; // never read, never stored
    std::optional<qint64> cityId;
    QString currencyCode;
    QString code;
    QString name;
    QString description; // never read: always empty
    QString address;
    QString thumbnail;
    double latitude = 0;
    double longitude = 0;
    double price = 0;

    static Relay fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its server id, replacing the relay stored there; a relay without an id gets a
    // key of its own.
    objectbox::Relay toObjectBox(objectstore::Store &store) const;
    static Relay fromObjectBox(const objectbox::Relay &entity);

    bool operator==(const Relay &) const = default;
};
