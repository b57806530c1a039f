#pragma once

#include "core/json/Json.h"

#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Quarter;
}
namespace objectstore {
class Store;
}

// A district of a city, the finest level of the place tree; it names its city by id.
struct Quarter
{
    std::optional<qint64> id;
    std::optional<qint64> divisionId; // never read: the server's forms do not send it
    std::optional<qint64> cityId;
    qint64 deliveriesCount = 0;
    QString code;
    QString name;
    QString thumbnail;

    static Quarter fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its server id with its code, name and picture only; a quarter without an id
    // gets a key of its own.
    objectbox::Quarter toObjectBox(objectstore::Store &store) const;
    static Quarter fromObjectBox(const objectbox::Quarter &entity);

    bool operator==(const Quarter &) const = default;
};
