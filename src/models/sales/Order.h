#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/delivery/Delivery.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Discount.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/Payment.h"
#include "models/support/HeldDate.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct SaleOrder;
}
namespace objectstore {
class Store;
}
struct Address;
struct Campaign;
struct City;
struct Customer;
struct Medium;
struct Point;
struct Promotion;
struct Quarter;
struct Relay;
struct Return;
struct ReturnProduct;
struct Ride;
struct Shop;
struct Source;
struct Stock;
struct Trackable;
struct User;

// An order's workflow statuses, as stored and sent.
namespace OrderStatus {
Q_NAMESPACE
enum Status : int {
    Placed = -2,
    Cancelled = -1,
    Unpaid = 0,
    PaymentConfirmation = 1,
    Paid = 2,
    Validated = 3,
    Processed = 4,
    Sent = 5,
    Delivered = 6,
    Completed = 7,
};
Q_ENUM_NS(Status)
} // namespace OrderStatus

// One sale: who buys from which shop and branch, how it is delivered and paid, what it costs, and
// its lines, payments, discount proposals, returns, deliveries and route points.
struct Order
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString deliverySpeed MEMBER deliverySpeed)
    Q_PROPERTY(double transport MEMBER transport)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double orderTotal MEMBER orderTotal)
    Q_PROPERTY(double cashReceived MEMBER cashReceived)
    Q_PROPERTY(double cashReturned MEMBER cashReturned)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString reductionType MEMBER reductionType)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString paymentPhone MEMBER paymentPhone)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)

public:
    // None until the server has the order.
    std::optional<qint64> id;
    // Unique per order; the order's key in the local store.
    QString reference;
    qint64 userId = 0;
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 processorId = 0;
    qint64 shipperId = 0;
    qint64 cartId = 0;
    qint64 warehouseId = 0;
    std::optional<qint64> paymentId = 0;
    qint64 relayId = 0;
    qint64 status = 0;
    QString currencyCode;
    // "home", "site" or "relay".
    QString deliveryType;
    QString deliverySpeed;
    double transport = 0;
    double expressFee = 0;
    double premiumFee = 0;
    double normalFee = 0;
    double relayFee = 0;
    // Route length in kilometres.
    double distance = 0;
    double transport_per_km_fee = 100;
    // The sum of the lines' totals.
    double total = 0;
    // The amount due, transport included.
    double orderTotal = 0;
    double cashReceived = 0;
    double cashReturned = 0;
    double totalWithoutReductionPrice = 0;
    // "amount" for money; any other type is a percentage.
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    qint64 quarterId = 0;
    qint64 cityId = 0;
    qint64 streetId = 0;
    QString customerName;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    QString paymentPhone;
    QString paymentMethod;
    Nullable<Address> deliveryAddress;
    Nullable<Relay> relay;
    Nullable<Ride> ride;
    HeldDate createdAt;
    std::optional<QList<OrderProduct>> products;
    QList<Payment> payments;
    std::optional<QList<Return>> returns;
    std::optional<QList<ReturnProduct>> returnProducts;
    QList<Delivery> deliveries;
    qint64 shopId = 0;
    qint64 customerId = 0;
    qint64 receiverId = 0;
    qint64 promotionId = 0;
    qint64 campaignId = 0;
    qint64 sourceId = 0;
    qint64 mediumId = 0;
    Nullable<Promotion> promotion;
    Nullable<Source> source;
    Nullable<Medium> medium;
    Nullable<Campaign> campaign;
    Nullable<Shop> shop;
    Nullable<City> city;
    // Set only when rebuilt from the store.
    Nullable<Quarter> quarter;
    Nullable<Customer> customer;
    Nullable<User> user;
    Nullable<User> receiver;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> processor;
    Nullable<User> shipper;
    Nullable<Warehouse> warehouse;
    std::optional<qint64> groupId;
    std::optional<bool> customAddress = false;
    bool paymentCompleted = false;
    bool advanced = false;
    std::optional<QList<Point>> points;
    std::optional<QList<Discount>> discounts;
    // The entity last written for this order; printing asks whether an unsaved order was stored.
    Nullable<objectbox::SaleOrder> saleOrder;

    RECORD_VALUE_MEMBERS(Order);

    static Order fromJson(const JsonIn &in);
    Json toJson() const;
    // Posted to "/orders": ids in place of nested records, no returns or deliveries.
    Json toServerJson() const;

    // Writes the order, then its nested records, to the store, replacing the order stored under
    // the same reference. An order without a reference gets a local one first, so that orders not
    // yet on the server never replace one another; free lines without a uid get one the same way.
    objectbox::SaleOrder toObjectBox(objectstore::Store &store);
    // A delivery rebuilds its order without the order's deliveries, which would rebuild the
    // order again.
    enum class NestedDeliveries { Restore, Skip };
    static Order fromObjectBox(objectstore::Store &store, const objectbox::SaleOrder &entity,
        NestedDeliveries deliveries = NestedDeliveries::Restore);
    // The search text of the order lists.
    Q_INVOKABLE QString getIndexes() const;

    // Totals and lines.
    Q_INVOKABLE double getTotal() const;
    Q_INVOKABLE double getTotalPayments() const;
    void calculateTotal();
    void calculateTotals(qint64 cityId = 0);
    Q_INVOKABLE bool isAdmin() const;
    bool addStock(const Stock &stock, const std::optional<Trackable> &trackable = std::nullopt);
    void addStockProduct(const OrderProduct &line);
    void newOrderProduct(const QString &text);
    Q_INVOKABLE bool canCOD(qint64 cityId) const;
    // Lines can be changed at statuses -1 to 2.
    bool isEditable() const { return status >= OrderStatus::Cancelled && status <= OrderStatus::Paid; }

    // Status, next step and display texts; colours as "#AARRGGBB".
    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE static QString getStatusTextByStatus(qint64 status);
    Q_INVOKABLE QString getStatusColor() const;
    Q_INVOKABLE static QString getStatusColorByStatus(qint64 status);
    Q_INVOKABLE QString getStatusDescription() const;
    // True when the status has a next step; the texts and path below are "-" otherwise.
    Q_INVOKABLE bool hasAction() const;
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    Q_INVOKABLE QString getActionUrl() const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getSubTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getAddress() const;
    Q_INVOKABLE QString getDeliveryType() const;
    Q_INVOKABLE QString getPaymentMethod() const;
    Q_INVOKABLE static QString getPaymentMethodFromCode(const QString &code);
    MicroDateTime createdDate() const;

private:
    bool isOwnPurchase() const;
    QString buyerLabel() const;
};
