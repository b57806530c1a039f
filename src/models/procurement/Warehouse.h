#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"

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
// the server computes for it. Its contacts, country and city are filled by the branch form: its
// save sends them beside the JSON form, a reply's are read, and the store keeps them (the country
// and city by their ids, found again among the stored places).
struct Warehouse
{
    Q_GADGET
    // Numbers the views can type (0 for none).
    Q_PROPERTY(double id READ idNumber)
    Q_PROPERTY(double shopId READ shopIdNumber)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl)
    Q_PROPERTY(double ordersSum MEMBER ordersSum)
    Q_PROPERTY(double stocksSum MEMBER stocksSum)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString cityName READ cityName)
    Q_PROPERTY(Country countryRecord READ countryRecord)
    Q_PROPERTY(bool saved READ saved)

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
    // The key a branch not yet on the server is stored under here, so that
    // storing it again replaces that copy and the copy can be dropped once
    // the server has the branch. Given at its first save; the branch's save
    // sends it as "uid", so the server knows a re-sent branch again.
    QString localKey;

    static Warehouse fromJson(const JsonIn &in);
    // The eight keys "id", "code", "name", "shop_id", "address", "thumbnail", "latitude" and
    // "longitude", in that order.
    Json toJson() const;
    // The body of the branch form's save: the JSON form, then "phone", "whatsapp", "email",
    // "country_id" and "city_id" (null for none).
    Json toServerJson() const;

    // Stored under its server id with its figures, and nothing in cascade. A branch not yet on the
    // server is stored under its local key, or a new one when it has none, so that two such
    // branches are both kept; the returned entity's uid is that key.
    objectbox::Warehouse toObjectBox(objectstore::Store &store) const;
    static Warehouse fromObjectBox(const objectbox::Warehouse &entity);
    // As above, with the country and the city found again among the stored places.
    static Warehouse fromObjectBox(objectstore::Store &store, const objectbox::Warehouse &entity);

    // 0 for a branch without one.
    qint64 idValue() const { return id.value_or(0); }
    qint64 shopIdValue() const { return shopId.value_or(0); }
    double idNumber() const { return double(idValue()); }
    double shopIdNumber() const { return double(shopIdValue()); }
    QString thumbnailUrl() const { return thumbnail.value_or(QString()); }
    QString cityName() const;
    Country countryRecord() const { return country ? *country : Country {}; }
    // Whether the server holds the branch.
    bool saved() const { return id.has_value() && *id != 0; }

    // Defined where the country and city compare, so that the views' type
    // registrations need not.
    bool operator==(const Warehouse &) const;
};
