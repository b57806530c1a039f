#pragma once

#include "core/json/Json.h"
#include "models/delivery/City.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Relay.h"
#include "models/delivery/Zone.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class JsonIn;
namespace objectbox {
struct Country;
}
namespace objectstore {
class Store;
}

// The top of the place tree: a country with its cities, quarters, market zones, relay points and
// time zones.
struct Country
{
    Q_GADGET
    // 0 for a country the server has not numbered.
    Q_PROPERTY(qint64 id READ idOrZero)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString call MEMBER call)
    Q_PROPERTY(QString flag MEMBER flag)

public:
    std::optional<qint64> id;
    QString code; // the key under which a country is stored
    QString name;
    QString currency;
    QString call; // international dialling code
    QString flag;
    QList<Quarter> quarters;
    QList<Relay> relays;
    QList<Zone> zones;
    QList<City> cities;
    QStringList timezones;

    static Country fromJson(const JsonIn &in);
    // Every list as a JSON text.
    Json toJson() const;

    // Stored under its code, replacing the country stored with that code; a new country takes its
    // server id as its store id. The nested places are not stored.
    objectbox::Country toObjectBox(objectstore::Store &store) const;
    static Country fromObjectBox(objectstore::Store &store, const objectbox::Country &entity);

    qint64 idOrZero() const { return id.value_or(0); }

    bool operator==(const Country &) const = default;
};
