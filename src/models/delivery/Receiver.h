#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/procurement/Warehouse.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Receiver;
}
namespace objectstore {
class Store;
}
struct Guest;
struct Photo;
struct Shop;
struct User;

// The recipient of a shop's deliveries, with contacts, a contact person, delivery addresses, a
// place, its branch, the server's counts and sums, and perhaps a linked account of the service (a
// user, a guest or another shop, told by `type` and `typeId`).
struct Receiver
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString contactName MEMBER contactName)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(double deliveriesSum MEMBER deliveriesSum)
    Q_PROPERTY(qint64 deliveriesCount MEMBER deliveriesCount)

public:
    qint64 id = 0; // 0 until the server has stored the receiver
    QString name;
    QString contactName;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString website;
    QString notes; // read and stored, never written in a JSON form
    QString type; // "user", "guest" or "shop": the kind of linked account
    qint64 typeId = 0;
    qint64 countryId = 0; // set by the forms; never read
    qint64 cityId = 0;
    qint64 quarterId = 0;
    Nullable<User> user;
    Nullable<Guest> guest;
    qint64 status = 0;
    qint64 shopId = 0;
    qint64 photoId = 0;
    qint64 warehouseId = 0;
    Nullable<Warehouse> warehouse;
    Nullable<Shop> shop;
    Nullable<Shop> business; // the receiver's own shop (type "shop")
    Nullable<Photo> photo;
    Nullable<Country> country;
    Nullable<City> city;
    Nullable<Quarter> quarter;
    QList<Address> addresses;
    double ordersSum = 0;
    double deliveriesSum = 0;
    double expensesSum = 0;
    qint64 ordersCount = 0;
    qint64 deliveriesCount = 0;
    // As received, or the stored time as text; null when none.
    Json createdAt;
    Json updatedAt;

    RECORD_VALUE_MEMBERS(Receiver);

    static Receiver fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form sent inside a delivery's server form.
    Json toServerJson() const;

    // Writes the receiver, then its addresses, city, quarter, country and own shop. A receiver
    // not yet on the server gets a key of its own. Fails with a JsonFormatError, before anything
    // is written, when a held time does not parse.
    objectbox::Receiver toObjectBox(objectstore::Store &store) const;
    static Receiver fromObjectBox(objectstore::Store &store, const objectbox::Receiver &entity);

    Q_INVOKABLE QString getPhoto() const;
};
