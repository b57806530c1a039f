#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Zone;
}
namespace objectstore {
class Store;
}

// A market zone of a city, with its coordinates; a shop is placed in one.
struct Zone
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(int zoneId READ zoneId)

public:
    int zoneId() const { return int(id.value_or(0)); }
    std::optional<qint64> id;
    std::optional<qint64> divisionId; // never read: the server's forms do not send it
    std::optional<qint64> cityId;
    std::optional<qint64> countryId;
    QString code;
    QString name;
    QString thumbnail;
    // JSON floats only: a coordinate sent as an integer fails the read.
    std::optional<double> latitude;
    std::optional<double> longitude;

    static Zone fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its server id with everything but the division; a zone without an id gets a
    // key of its own.
    objectbox::Zone toObjectBox(objectstore::Store &store) const;
    static Zone fromObjectBox(const objectbox::Zone &entity);

    bool operator==(const Zone &) const = default;
};
