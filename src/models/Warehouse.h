#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/City.h"
#include "models/Country.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Warehouse;
}
namespace objectstore {
class Store;
}

// A branch of a shop: a named, coded place with an address and coordinates where stock is held and
// to which orders, supplies, purchases, staff and suppliers belong. It carries the sales figures
// the server computes for it. Its contacts, country and city are filled by the branch form and
// live only in memory: no JSON or store form carries them.
struct Warehouse
{
    Q_GADGET
    Q_PROPERTY(qint64 id READ idValue)
    Q_PROPERTY(qint64 shopId READ shopIdValue)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)

public:
    std::optional<qint64> id;
    std::optional<qint64> shopId;
    QString code;
    QString name;
    std::optional<QString> thumbnail;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    double ordersSum = 0;
    double stocksSum = 0;
    double todaySales = 0;
    double weekSales = 0;
    double monthSales = 0;
    double yearSales = 0;
    QString phone;
    QString whatsapp;
    QString email;
    Nullable<Country> country;
    Nullable<City> city;

    static Warehouse fromJson(const JsonIn &in);
    // The eight keys "id", "code", "name", "shop_id", "address", "thumbnail", "latitude" and
    // "longitude", in that order; also the body of the branch form's save.
    Json toJson() const;

    // Stored under its server id with its figures, and nothing in cascade. A branch not yet on the
    // server gets a key of its own, so that two such branches are both kept.
    objectbox::Warehouse toObjectBox(objectstore::Store &store) const;
    static Warehouse fromObjectBox(const objectbox::Warehouse &entity);

    // 0 for a branch without one.
    qint64 idValue() const { return id.value_or(0); }
    qint64 shopIdValue() const { return shopId.value_or(0); }

    // Defined where the country and city compare, so that the views' type
    // registrations need not.
    bool operator==(const Warehouse &) const;
};
