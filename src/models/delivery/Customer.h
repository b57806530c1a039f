#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Quarter.h"
#include "models/procurement/Warehouse.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class JsonIn;
namespace objectbox {
struct Customer;
}
namespace objectstore {
class Store;
}
struct Guest;
struct Photo;
struct Shop;
struct User;

// A customer's statuses, as stored and sent.
namespace CustomerStatus {
Q_NAMESPACE
enum Status : int {
    Suspended = -1,
    Lead = 0,
    Prospect = 1,
    Customer = 2,
};
Q_ENUM_NS(Status)
} // namespace CustomerStatus

// One customer of a shop: a person or a business that buys from it, with contacts, delivery
// addresses, a place, the branch it belongs to, a commercial status and the server's count and
// total of its orders. It may be linked to an account of the service: a user, a guest or another
// shop, told by `type` and `typeId`.
struct Customer
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double ordersSum MEMBER ordersSum)
    Q_PROPERTY(qint64 ordersCount MEMBER ordersCount)

public:
    qint64 id = 0; // 0 until the server has stored the customer
    QString name;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString type; // "user", "guest" or "shop": the kind of linked account
    qint64 typeId = 0;
    qint64 countryId = 0; // set by the customer form; never read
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
    // The customer's own shop (type "shop"). Of `user`, `guest` and `business`, the one that
    // `type` names is the linked account (what the forms call the customerable).
    Nullable<Shop> business;
    Nullable<Photo> photo;
    Nullable<Country> country;
    Nullable<City> city;
    Nullable<Quarter> quarter;
    QList<Address> addresses;
    double ordersSum = 0;
    qint64 ordersCount = 0;
    // As received (normally an ISO 8601 text), or the stored time as text; null when none.
    Json createdAt;
    Json updatedAt;
    // No reader fills these.
    Json leadedAt;
    Json prospectedAt;
    Json customeredAt;
    Json suspendedAt;
    // The key a customer not yet on the server is kept under here, given at
    // its first save and never changed: it is sent as "uid" with every
    // attempt, so the server knows a re-sent customer as the same one.
    QString localKey;

    RECORD_VALUE_MEMBERS(Customer);

    static Customer fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form posted to "/customers".
    Json toServerJson() const;

    // Writes the customer, then its addresses, city, quarter, country and own shop. A customer
    // not yet on the server gets a key of its own. Fails with a JsonFormatError, before anything
    // is written, when a held time does not parse.
    objectbox::Customer toObjectBox(objectstore::Store &store) const;
    // Writes the customer as an order carries it, keeping the count and sum of its orders stored.
    void putAsPart(objectstore::Store &store) const;
    static Customer fromObjectBox(objectstore::Store &store, const objectbox::Customer &entity);
    // Takes the customer kept under the local key `localKey`, and the
    // addresses kept with it, out of the store.
    static void forgetStored(objectstore::Store &store, const QString &localKey);

    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QString getStatusText() const;
    static QString getStatusTextByStatus(qint64 status);
    // Light green for a prospect, green for a customer, orange for a lead,
    // red for a suspended one, black otherwise.
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE bool canChat() const;
};
