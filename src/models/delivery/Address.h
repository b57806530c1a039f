#pragma once

#include "core/json/Json.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Address;
}
namespace objectstore {
class Store;
}

// One located street address, with the fields of a maps place: it names its city and country by
// texts only. Orders, deliveries, customers and shops carry addresses; the user's saved addresses
// are kept in their full form.
struct Address
{
    Q_GADGET
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString cityCode MEMBER cityCode)

public:
    std::optional<qint64> id;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<QString> adrAddress;
    std::optional<QString> name;
    std::optional<QString> formattedPhoneNumber;
    std::optional<QString> internationalPhoneNumber;
    std::optional<QString> url;
    QString cityName;
    QString cityCode;
    QString sublocality;
    QString countryName;
    QString countryCode;
    QString region;
    QString administrative_area_level_2;
    QString administrative_area_level_1;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // The user who saved the address; not kept in the store.
    std::optional<qint64> userId;

    static Address fromJson(const JsonIn &in);
    // The coordinates and the user id are written as texts ("null" when absent, which reads back
    // as absent).
    Json toJson() const;

    // Stored under its server id, replacing the address stored there; an address without one gets
    // a key of its own.
    objectbox::Address toObjectBox(objectstore::Store &store) const;
    // Stored under `key` (one its owner gives an address not on the server).
    objectbox::Address toObjectBox(objectstore::Store &store, const QString &key) const;
    static Address fromObjectBox(const objectbox::Address &entity);

    // The text this place gives an order's or a checkout's address: its name
    // (a looked-up place's suburb), else the one line a map pick writes as its
    // formatted address (a device's look-up writes its point's key there),
    // else its district, city, region and country.
    QString line() const;
    // What an address text becomes once this place is picked: its line; a
    // point whose look-up names nothing keeps the text `held`; a place
    // without a point (the location field's "Remove") clears it.
    QString pickedLine(const QString &held) const;

    bool operator==(const Address &) const = default;
};
