#pragma once

#include "core/json/Json.h"
#include "core/json/JsonDate.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Payment;
}
namespace objectstore {
class Store;
}

// A payment's statuses, as stored and sent.
namespace PaymentStatus {
Q_NAMESPACE
enum Status : int {
    Cancelled = -1,
    Unpaid = 0,
    Confirmation = 1,
    Paid = 2,
};
Q_ENUM_NS(Status)
} // namespace PaymentStatus

// One payment of an order, a group checkout or a wallet top-up. The server decides its status;
// the program reads, keeps and shows it.
struct Payment
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double tax MEMBER tax)
    Q_PROPERTY(QString operator MEMBER operator_)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    double amount = 0;
    double tax = 0;
    QString source;
    // "MTNMOMO", "ORANGEMONEY", "CASH" or "QUORMONEY" (the credit wallet).
    QString operator_;
    QString phone;
    QString currencyCode;
    qint64 payableId = 0;
    // The server's class name of the paid record ("App\Models\Order", ...), carried unchanged.
    QString payableType;
    // Local time; none when the server gave no date.
    std::optional<MicroDateTime> createdAt;
    // 0 unpaid, 1 waiting for confirmation, 2 paid, -1 cancelled.
    qint64 status = 0;

    bool operator==(const Payment &) const = default;

    static Payment fromJson(const JsonIn &in);
    // Also the body of a wallet top-up.
    Json toJson() const;

    // Stored under the server id; a payment without a date is stored with the time of writing.
    objectbox::Payment toObjectBox(objectstore::Store &store) const;
    static Payment fromObjectBox(const objectbox::Payment &entity);

    MicroDateTime createdDate() const;
    Q_INVOKABLE QString getPaymentMethod() const;
    Q_INVOKABLE QString getStatusText() const;
    // The paid payments are the only ones an order or a delivery counts.
    bool isPaid() const { return status == PaymentStatus::Paid; }
};
