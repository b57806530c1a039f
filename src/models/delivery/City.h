#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Zone.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct City;
}
namespace objectstore {
class Store;
}
struct Country;

// A city of the place tree: it names its country by code (and may nest it), and holds its
// quarters, market zones and relay points.
struct City
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(int cityId READ cityId)
    Q_PROPERTY(double deliveriesCount READ deliveriesCountValue)

public:
    double deliveriesCountValue() const { return double(deliveriesCount); }
    int cityId() const { return int(id.value_or(0)); }
    std::optional<qint64> id;
    QString code;
    QString name;
    QString countryCode;
    QString thumbnail;
    qint64 homeDeliveries = 0; // 1 when home delivery is offered in the city
    // Server statistics, shown after the city's name; not stored.
    qint64 deliveriesCount = 0;
    qint64 customersCount = 0;
    qint64 suppliersCount = 0;
    QList<Quarter> quarters;
    QList<Relay> relays;
    QList<Zone> zones;
    Nullable<Country> country;

    RECORD_VALUE_MEMBERS(City);

    static City fromJson(const JsonIn &in);
    // The known city a place lies in, by the city name its look-up gives
    // (loosely, "Douala I"): the first of `cities` whose name holds it,
    // ignoring case; none for a place that names no city.
    static std::optional<City> ofPlace(const QList<City> &cities, const QString &cityName);
    // The country as an object; the three lists as JSON texts.
    Json toJson() const;

    // Stored under its server id, replacing the city stored there (a city without an id gets a
    // key of its own); with addChildren its quarters, zones and relays are stored too.
    objectbox::City toObjectBox(objectstore::Store &store, bool addChildren = false) const;
    // With its stored country (found by code) and the stored places its id lists name.
    static City fromObjectBox(objectstore::Store &store, const objectbox::City &entity);

private:
    friend struct Country;
    static City rebuild(objectstore::Store &store, const objectbox::City &entity, bool withCountry);
};
