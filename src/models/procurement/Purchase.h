#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Photo.h"
#include "models/procurement/Batch.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Purchase;
}
namespace objectstore {
class Store;
}
struct Address;
struct City;
struct Product;
struct Relay;
struct Ride;
struct Sell;
struct Shop;
struct Supplier;
struct User;
struct Variant;
struct Warehouse;

// A purchase's workflow statuses, as stored and sent.
namespace PurchaseStatus {
Q_NAMESPACE
enum Status : int {
    Cancelled = -1,
    Created = 0,
    Validated = 1,
    Delivered = 2,
    Completed = 4,
};
Q_ENUM_NS(Status)
} // namespace PurchaseStatus

// A purchase order a shop places with a supplier: its lines, receipt photos, the supplies received
// against it, money and delivery fields, dates, the supplier, the receiving branch and the people
// involved. Created, then validated, then delivered, each step taken by the server.
struct Purchase
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString supplierName MEMBER supplierName)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 supplierId MEMBER supplierId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)

public:
    std::optional<qint64> id;
    QString reference; // given by the purchase pages; the purchase's identity on the machine
    QString currencyCode;
    qint64 cartId = 0;
    std::optional<qint64> groupId;
    bool customAddress = false;
    qint64 status = 0; // 0 created, 1 validated, 2 delivered, 4 completed, -1 canceled
    qint64 userId = 0;
    qint64 receiverId = 0;
    std::optional<qint64> paymentId = 0;
    qint64 supplierId = 0;
    qint64 warehouseId = 0;
    qint64 relayId = 0;
    QString deliveryType;
    std::optional<QList<PurchaseProduct>> products;
    std::optional<QList<Photo>> photos;
    std::optional<QList<Batch>> batches;
    double total = 0;
    double distance = 0;
    double transport_per_km_fee = 100;
    double transport = 0;
    double relayFee = 0;
    double totalAmount = 0;
    QString reductionType = QStringLiteral("percentage");
    double totalWithoutReductionPrice = 0;
    double reduction = 0;
    double reductionPrice = 0;
    std::optional<double> latitude;
    std::optional<double> longitude;
    qint64 quarterId = 0;
    qint64 streetId = 0;
    QString address;
    QString description;
    QString paymentMethod;
    QString paymentPhone;
    std::optional<QString> contactPhone;
    QString supplierName; // a supplier typed in by name
    // As received, or a date-time as text (from the form's pickers or the store); null when none.
    Json createdAt;
    Json purchaseDate;
    Json deliveryDate;
    Nullable<Address> deliveryAddress;
    qint64 shopId = 0;
    Nullable<Shop> shop;
    qint64 cityId = 0;
    Nullable<City> city;
    Nullable<Relay> relay;
    Nullable<User> user;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> processor;
    Nullable<User> shipper;
    Nullable<User> receiver;
    Nullable<Ride> ride;
    Nullable<Supplier> supplier;
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 processorId = 0;
    qint64 shipperId = 0;
    Nullable<Warehouse> warehouse;

    RECORD_VALUE_MEMBERS(Purchase);

    static Purchase fromJson(const JsonIn &in);
    // The full form; a supply embeds it.
    Json toJson() const;
    // The flat form of a purchase save.
    Json toServerJson() const;

    // Stored under its reference, then its photos, supplies, lines, branch, supplier, people, ride
    // and delivery address. Fails with a JsonFormatError, before anything is written, when a date
    // does not parse.
    objectbox::Purchase toObjectBox(objectstore::Store &store) const;
    static Purchase fromObjectBox(objectstore::Store &store, const objectbox::Purchase &entity);

    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    // The server path of the next action, or "-".
    Q_INVOKABLE QString getActionUrl() const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getSubTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    // The search text kept with the stored purchase.
    Q_INVOKABLE QString getIndexes() const;
    Q_INVOKABLE double getTotal() const { return total; }
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime deliveryAtDate() const;
    // True when the purchase belongs to one of the signed-in user's shops.
    Q_INVOKABLE bool isAdmin() const;

    // Takes the variant in as a line, or out again when it is in.
    void addVariant(const Variant &variant, const Product &product);
    // Takes the offer in as a line, or out again when it is in.
    void addSell(const Sell &sell);
    // Puts an edited line back in place of the line of the same item, or appends it.
    void addSellProduct(const PurchaseProduct &line);
    void removeItem(const PurchaseProduct &line);
    // Appends a line typed in by name, with a key of its own.
    void newPurchaseProduct(const QString &name);
    // The sum of the lines, then the amount due.
    void calculateTotal();
    // The amount due follows the total until the purchase is validated.
    void calculateTotals();
};
