#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/catalogue/Photo.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/ReturnProduct.h"
#include "models/support/HeldDate.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Return;
}
namespace objectstore {
class Store;
}
struct Customer;
struct Order;
struct OrderProduct;
struct Shop;
struct User;

// A return's workflow statuses, as stored and sent.
namespace ReturnStatus {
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
} // namespace ReturnStatus

// Goods a customer gives back against an order: which lines, why, what the shop does with them,
// the money involved and the staff who move it through its workflow.
struct Return
{
    Q_GADGET
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 reasonId MEMBER reasonId)
    Q_PROPERTY(qint64 actionId MEMBER actionId)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    Q_PROPERTY(qint64 shopId MEMBER shopId)
    Q_PROPERTY(qint64 warehouseId MEMBER warehouseId)

public:
    std::optional<qint64> id;
    qint64 userId = 0;
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 processorId = 0;
    qint64 shipperId = 0;
    std::optional<qint64> paymentId = 0;
    // 1 "Wrong choice", 2 "Broken", 3 "Delayed delivery".
    qint64 reasonId = 0;
    // 1 "Exchange", 2 "Restock", 3 "Discard".
    qint64 actionId = 0;
    // 0 created, 1 validated, 2 processed, 3 delivered, 4 completed, -1 canceled, -2 placed.
    qint64 status = 0;
    // The server's figure, never computed here.
    double total = 0;
    // The sum of the lines' amounts (calculateTotal).
    double totalAmount = 0;
    QString description;
    QString paymentMethod;
    HeldDate createdAt;
    std::optional<QList<Photo>> photos;
    std::optional<QList<ReturnProduct>> products;
    qint64 warehouseId = 0;
    qint64 orderId = 0;
    qint64 shopId = 0;
    qint64 customerId = 0;
    Nullable<Order> order;
    Nullable<Shop> shop;
    Nullable<Customer> customer;
    Nullable<User> user;
    Nullable<User> receiver;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> processor;
    Nullable<User> shipper;
    Nullable<Warehouse> warehouse;

    RECORD_VALUE_MEMBERS(Return);

    static Return fromJson(const JsonIn &in);
    Json toJson() const;
    Json toServerJson() const;

    objectbox::Return toObjectBox(objectstore::Store &store) const;
    static Return fromObjectBox(objectstore::Store &store, const objectbox::Return &entity);
    // As fromObjectBox, without its order (an order rebuilding its own returns).
    static Return fromObjectBoxWithoutOrder(objectstore::Store &store, const objectbox::Return &entity);
    Q_INVOKABLE QString getIndexes() const;

    void calculateTotal();
    void addStockProduct(const ReturnProduct &line);
    void addOrderProduct(const OrderProduct &line);
    MicroDateTime createdDate() const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE bool isAdmin() const;

    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    // True when the status has a next step to post; the path below is "-" otherwise.
    Q_INVOKABLE bool hasAction() const;
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    Q_INVOKABLE QString getActionUrl() const;

private:
    static Return rebuild(objectstore::Store &store, const objectbox::Return &entity, bool withOrder);
};
