#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Photo.h"
#include "models/procurement/BatchProduct.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Batch;
}
namespace objectstore {
class Store;
}
struct Purchase;
struct PurchaseProduct;
struct Shop;
struct Supplier;
struct User;
struct Warehouse;

// A supply's workflow statuses, as stored and sent.
namespace BatchStatus {
Q_NAMESPACE
enum Status : int {
    Placed = -2,
    Cancelled = -1,
    Created = 0,
    Validated = 1,
    Processed = 2,
    Delivered = 3,
    Completed = 4,
};
Q_ENUM_NS(Status)
} // namespace BatchStatus

// A supply: goods received into a branch of a shop, usually from a supplier and often against a
// purchase, with its lines, totals, dates and the staff in their roles. Its workflow runs on the
// server: created, validated, processed, delivered.
struct Batch
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 purchaseId MEMBER purchaseId)
    Q_PROPERTY(qint64 supplierId MEMBER supplierId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)

public:
    std::optional<qint64> id; // none until the server has the supply
    QString reference; // the supply's identity in the local store
    qint64 status = 0;
    qint64 userId = 0;
    std::optional<qint64> paymentId;
    QString description;
    QString paymentMethod;
    std::optional<QList<BatchProduct>> products;
    std::optional<QList<Photo>> photos;
    double total = 0;
    double totalAmount = 0;
    // As received, or a date-time as text (from the form's picker or the store); null when none.
    Json createdAt;
    Json arrivalDate;
    qint64 shopId = 0;
    qint64 purchaseId = 0;
    qint64 supplierId = 0;
    qint64 warehouseId = 0;
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 processorId = 0;
    qint64 shipperId = 0;
    Nullable<Warehouse> warehouse;
    Nullable<Purchase> purchase;
    Nullable<Shop> shop;
    Nullable<Supplier> supplier;
    Nullable<User> user;
    Nullable<User> receiver;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> processor;
    Nullable<User> shipper;

    RECORD_VALUE_MEMBERS(Batch);

    static Batch fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form of a supply save.
    Json toServerJson() const;

    // Stored under its reference with its server id, then its photos, lines, supplier, staff and
    // branch. Fails with a JsonFormatError, before anything is written, when a date does not parse.
    objectbox::Batch toObjectBox(objectstore::Store &store) const;
    static Batch fromObjectBox(objectstore::Store &store, const objectbox::Batch &entity);
    // The search text kept with the stored supply.
    Q_INVOKABLE QString getIndexes() const;

    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    // The server path of the next action, or "-".
    Q_INVOKABLE QString getActionUrl() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime arrivalAtDate() const;
    Q_INVOKABLE QString getPhoto() const;
    // Puts an edited line back in place (matched by id, else by its purchase line), or appends it.
    void addStockProduct(const BatchProduct &line);
    // Takes the purchase line in as a supply line for the signed-in staff member's branch, or out
    // again when it is in.
    void addPurchaseProduct(const PurchaseProduct &purchaseLine);
    // The amount: the sum of the lines' amounts.
    void calculateTotal();
    // True when the supply belongs to one of the signed-in user's shops.
    Q_INVOKABLE bool isAdmin() const;
};
