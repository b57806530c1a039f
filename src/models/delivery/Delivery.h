#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/DeliveryProduct.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Receiver.h"
#include "models/delivery/Relay.h"
#include "models/procurement/Warehouse.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Delivery;
}
namespace objectstore {
class Store;
}
struct Order;
struct OrderProduct;
struct Payment;
struct Photo;
struct Shop;
struct User;

// A delivery's workflow statuses, as stored and sent; Upcoming is a filter's, no delivery's.
namespace DeliveryStatus {
Q_NAMESPACE
enum Status : int {
    Upcoming = -11,
    Placed = -2,
    Cancelled = -1,
    Pending = 0,
    Processed = 1,
    Shipped = 2,
    Delivered = 3,
    Completed = 4,
};
Q_ENUM_NS(Status)
} // namespace DeliveryStatus

// One shipment of goods from a shop's branch to a receiver, with its lines, its route, its
// transport figures and a small workflow of its own: 0 pending, 1 processed, 2 shipped,
// 3 delivered, 4 completed, -1 cancelled. The workflow runs on the server; the delivery only tells
// the next step and its path.
struct Delivery
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double transport MEMBER transport)
    Q_PROPERTY(double relayFee MEMBER relayFee)
    Q_PROPERTY(double reduction MEMBER reduction)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString deliveryType MEMBER deliveryType)
    Q_PROPERTY(bool advanced MEMBER advanced)

public:
    std::optional<qint64> id; // the server id
    QString reference; // the tracking code, and the key in the store
    qint64 userId = 0; // the receiving user, when the receiver is one
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 processorId = 0;
    qint64 shipperId = 0;
    qint64 deliveryAgentId = 0;
    std::optional<qint64> paymentId = 0;
    qint64 status = 0;
    double total = 0; // the server's figure, only carried
    double totalAmount = 0; // what the receiver is to pay
    QString description;
    QString currencyCode;
    double reduction = 0; // always 0: answered to pages that read orders and deliveries alike
    QString paymentMethod;
    // As received; a date picked in the form, or a stored date, as its local text. Null when none.
    Json createdAt;
    Json deliveredDate;
    Json expectedDeliveryDate;
    std::optional<QList<Photo>> photos;
    std::optional<QList<DeliveryProduct>> products;
    qint64 warehouseId = 0;
    qint64 orderId = 0; // the order's server id
    // The order the delivery ships. Read and written in the full form only; not stored with the
    // delivery, but found again by `orderId` when that order is stored.
    Nullable<Order> order;
    qint64 shopId = 0;
    qint64 receiverId = 0;
    Nullable<Shop> shop;
    Nullable<Receiver> receiver;
    Nullable<User> user;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> processor;
    Nullable<User> shipper;
    Nullable<User> deliveryAgent;
    Nullable<Warehouse> warehouse;
    qint64 cartId = 0; // always 0
    qint64 relayId = 0;
    QString deliveryType; // "home": to an address; otherwise to a relay point
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    double transport_per_km_fee = 100;
    qint64 quarterId = 0;
    qint64 cityId = 0;
    qint64 countryId = 0;
    qint64 streetId = 0;
    QString customerName;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    Nullable<Address> deliveryAddress;
    Nullable<Relay> relay;
    Nullable<City> city;
    Nullable<Quarter> quarter;
    Nullable<Country> country;
    std::optional<qint64> groupId;
    bool customAddress = false;
    bool paymentCompleted = false;
    bool advanced = false; // the delivery takes payments
    std::optional<QList<Point>> points;
    QList<Payment> payments; // read and stored, never written

    RECORD_VALUE_MEMBERS(Delivery);

    static Delivery fromJson(const JsonIn &in);
    Json toJson() const;
    // The flat form whose values the save posts as form fields.
    Json toServerJson() const;

    // Writes the delivery under its reference (replacing the one stored there), then its lines,
    // receiver, branch, route points, payments and delivery address. The lines stored under the reference
    // become exactly the delivery's lines. A delivery without a reference gets a key of its own. Fails with a
    // JsonFormatError, before anything is written, when a date does not parse.
    objectbox::Delivery toObjectBox(objectstore::Store &store) const;
    static Delivery fromObjectBox(objectstore::Store &store, const objectbox::Delivery &entity);
    // The search text: reference, its order's reference, validator, creator, receiver name and phone,
    // and the lines' titles; "null" for what is missing.
    QString getIndexes() const;

    // Lines built in the delivery form: ticking a line of the delivered order adds the rest of it
    // to deliver, or takes it off again.
    void addOrderProduct(const OrderProduct &orderLine);
    // A line taken from an order line ships what is left of it, at least one,
    // and costs that many at the order line's unit price: the order line's
    // whole total would charge for units already delivered.
    static void takeFromOrderLine(DeliveryProduct &line, const OrderProduct &orderLine);
    void newOrderProduct();
    void addStockProduct(const DeliveryProduct &line);
    void calculateTotal() const;

    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    // The next workflow step: none ("-") past shipping.
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    Q_INVOKABLE QString getActionUrl() const;
    Q_INVOKABLE bool hasNextAction() const;

    Q_INVOKABLE QString getAddress() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime deliveredAtDate() const;
    Q_INVOKABLE QDateTime expectedDeliveryAtDate() const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    // The sum of the paid payments.
    Q_INVOKABLE double getTotalPayments() const;
    Q_INVOKABLE bool isAdmin() const;
};
