#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/procurement/ExpenseCategory.h"
#include "models/procurement/Supplier.h"
#include "models/support/RecordValue.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Expense;
}
namespace objectstore {
class Store;
}
struct Photo;
struct Shop;
struct User;

// An expense's workflow statuses, as stored and sent.
namespace ExpenseStatus {
Q_NAMESPACE
enum Status : int {
    Cancelled = -1,
    Created = 0,
    Validated = 1,
};
Q_ENUM_NS(Status)
} // namespace ExpenseStatus

// Money a shop paid on a date, in a currency, under an expense category, perhaps to a supplier,
// with receipt photos and the reference number the server gives it. Staff create it, then
// validate or cancel it.
struct Expense
{
    Q_GADGET
    Q_PROPERTY(QString reference_number MEMBER reference_number)
    Q_PROPERTY(QString currencyCode MEMBER currencyCode)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString paymentMethod MEMBER paymentMethod)

public:
    std::optional<qint64> id; // none until the server has stored the expense
    QString reference_number;
    QString currencyCode;
    qint64 status = 0; // 0 created, 1 validated, -1 canceled
    qint64 userId = 0;
    QString description;
    QString paymentMethod;
    std::optional<QList<Photo>> photos;
    double amount = 0;
    // As received (normally an ISO 8601 text), or the stored time as text; null when none.
    Json createdAt;
    Json date;
    qint64 shopId = 0;
    qint64 supplierId = 0;
    // The staff users who created, validated and canceled it.
    qint64 creatorId = 0;
    qint64 validatorId = 0;
    qint64 rejectorId = 0;
    qint64 categoryId = 0;
    Nullable<Shop> shop;
    Nullable<Supplier> supplier;
    Nullable<ExpenseCategory> category;
    Nullable<User> creator;
    Nullable<User> validator;
    Nullable<User> rejector;

    RECORD_VALUE_MEMBERS(Expense);

    static Expense fromJson(const JsonIn &in);
    Json toJson() const;
    // The text fields of the expense form's multipart save.
    Json toServerJson() const;

    // Stored under its reference number (an expense without one under a key of its own), then its
    // photos, category and supplier. Fails with a JsonFormatError, before anything is written,
    // when a held time does not parse.
    objectbox::Expense toObjectBox(objectstore::Store &store) const;
    static Expense fromObjectBox(objectstore::Store &store, const objectbox::Expense &entity);

    Q_INVOKABLE QString getPhoto() const;
    Q_INVOKABLE QString getTitle() const;
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime datePassed() const;
    Q_INVOKABLE QString getStatusText() const;
    Q_INVOKABLE QString getStatusColor() const;
    static QString getStatusTextByStatus(qint64 status);
    static QString getStatusColorByStatus(qint64 status);
    // The next step of the workflow: validating a created expense.
    Q_INVOKABLE QString getActionText() const;
    Q_INVOKABLE QString getActionTextDescription() const;
    Q_INVOKABLE QString getActionUrl() const;
};
