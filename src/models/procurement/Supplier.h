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
struct Supplier;
}
namespace objectstore {
class Store;
}
struct Guest;
struct Photo;
struct Shop;
struct User;

// A supplier's statuses, as stored and sent.
namespace SupplierStatus {
Q_NAMESPACE
enum Status : int {
    Suspended = -1,
    Inactive = 0,
    Active = 1,
};
Q_ENUM_NS(Status)
} // namespace SupplierStatus

// A business or person a shop buys from: contacts, addresses and a place, a status, the server's
// running figures (purchases counted and summed, expenses summed), and optionally the account of
// the service behind it: a user, a guest or a shop, told by `type` and `typeId`.
struct Supplier
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString contactName MEMBER contactName)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString website MEMBER website)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 purchasesCount MEMBER purchasesCount)
    Q_PROPERTY(double purchasesSum MEMBER purchasesSum)
    Q_PROPERTY(double expensesSum MEMBER expensesSum)

public:
    qint64 id = 0; // 0 until the server has stored the supplier
    qint64 status = 0;
    QString name;
    QString contactName;
    QString email;
    QString phone;
    QString whatsapp;
    QString address;
    QString website;
    QString notes; // kept in the store only
    QString type; // "user", "guest" or "shop": the kind of account behind the supplier
    qint64 typeId = 0;
    qint64 shopId = 0;
    qint64 countryId = 0; // set by the supplier form; never read
    qint64 cityId = 0;
    qint64 quarterId = 0;
    qint64 photoId = 0;
    qint64 warehouseId = 0;
    qint64 purchasesCount = 0;
    double purchasesSum = 0;
    double expensesSum = 0;
    QList<Address> addresses;
    // As received, or the stored time as text; null when none.
    Json createdAt;
    Json updatedAt;
    // Of `user`, `guest` and `business`, the one that `type` names is the account behind the
    // supplier (what the forms call the supplierable).
    Nullable<User> user;
    Nullable<Guest> guest;
    Nullable<Shop> business;
    Nullable<Shop> shop; // the shop that keeps the supplier
    Nullable<Warehouse> warehouse;
    Nullable<Photo> photo;
    Nullable<City> city;
    Nullable<Quarter> quarter;
    Nullable<Country> country;

    RECORD_VALUE_MEMBERS(Supplier);

    static Supplier fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form of a supplier save; purchases embed it in theirs.
    Json toServerJson() const;

    // Writes the supplier, then its addresses, city, quarter, country, photo, own shop and branch.
    // A supplier not yet on the server gets a key of its own. Fails with a JsonFormatError, before
    // anything is written, when a held time does not parse.
    objectbox::Supplier toObjectBox(objectstore::Store &store) const;
    // Writes the supplier as a purchase, a batch or an expense carries it, keeping the figures of
    // its purchases and expenses stored.
    void putAsPart(objectstore::Store &store) const;
    static Supplier fromObjectBox(objectstore::Store &store, const objectbox::Supplier &entity);

    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE bool canChat() const;
};
