#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/sales/Cart.h"
#include "models/sales/Order.h"
#include "models/sales/PaymentMethod.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
struct Address;
struct City;
struct Relay;

// A group order's workflow statuses, as stored and sent.
namespace GroupStatus {
Q_NAMESPACE
enum Status : int {
    Placed = -2,
    Cancelled = -1,
    Unpaid = 0,
    PaymentConfirmation = 1,
    Paid = 2,
    Validated = 3,
    Delivered = 4,
};
Q_ENUM_NS(Status)
} // namespace GroupStatus

// A group checkout: the buyer's carts from several shops and the orders made from them, with one
// delivery choice, one payment choice, the fees and the totals.
struct Group
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double transport MEMBER transport)
    Q_PROPERTY(double relayFee MEMBER relayFee)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(double groupTotal MEMBER groupTotal)
    Q_PROPERTY(QString deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString deliverySpeed MEMBER deliverySpeed)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)
    Q_PROPERTY(QString paymentType MEMBER paymentType)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString paymentPhone MEMBER paymentPhone)
    Q_PROPERTY(QString contactPhone MEMBER contactPhone)
    Q_PROPERTY(QString whatsapp MEMBER whatsapp)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(double expressFee MEMBER expressFee)
    Q_PROPERTY(double premiumFee MEMBER premiumFee)
    Q_PROPERTY(double normalFee MEMBER normalFee)
    Q_PROPERTY(int groupId READ groupId)

public:
    std::optional<qint64> id;
    QString reference;
    qint64 userId = 0;
    qint64 guestId = 0;
    qint64 paymentId = 0;
    qint64 status = 0;
    double transport = 0;
    double expressFee = 0;
    double premiumFee = 0;
    double normalFee = 0;
    double relayFee = 0;
    double advance = 0;
    // The orders' amounts due.
    double total = 0;
    // total + transport + relayFee.
    double groupTotal = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    qint64 relayId = 0;
    qint64 cityId = 0;
    qint64 quarterId = 0;
    qint64 streetId = 0;
    // "home", "relay" or "site".
    QString deliveryType;
    // "EXPRESS", "PREMIUM" or "NORMAL".
    QString deliverySpeed;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString whatsapp;
    QString customerName;
    QString contactPhone;
    QString paymentPhone;
    QString accountPhone;
    QString name;
    bool createAccount = false;
    QString paymentMethod;
    // "COD" for payment on delivery; empty for payment before delivery.
    QString paymentType;
    QString currencyCode;
    Nullable<Address> deliveryAddress;
    Nullable<City> city;
    Nullable<Relay> relay;
    Json createdAt;
    QList<Order> orders;
    QList<Cart> carts;

    RECORD_VALUE_MEMBERS(Group);

    static Group fromJson(const JsonIn &in);
    int groupId() const { return int(id.value_or(0)); }
    Json toJson() const;

    Q_INVOKABLE QString getStatusText() const;
    MicroDateTime createdDate() const;
    Q_INVOKABLE static QString getDeliverySpeed(const QString &code);

    // The carts' amounts due, each cart recomputed first.
    double getCartsTotal();
    // The group's totals from its orders; nothing changes without orders.
    void calculateOrders();
    Q_INVOKABLE bool canCOD() const;
    // The methods the buyer may pick; drops a payment on delivery the delivery type cannot take.
    QList<PaymentMethod> getPaymentMethods();
};
