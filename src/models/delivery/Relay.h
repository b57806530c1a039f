#pragma once

#include "core/json/Json.h"

#include <QObject>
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
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(int relayId READ relayId)

public:
    int relayId() const { return int(id.value_or(0)); }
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
