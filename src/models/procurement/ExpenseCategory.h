#pragma once

#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct ExpenseCategory;
}
namespace objectstore {
class Store;
}

// A heading under which a shop files its expenses (rent, transport, salaries…). A category without
// a shop is offered to every shop. Its name and description are shown through the two-language
// label and info.
struct ExpenseCategory
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 expensesCount MEMBER expensesCount)

public:
    std::optional<qint64> id;
    std::optional<qint64> shopId;
    QString name;
    QString photo;
    QString description;
    qint64 status = 0;
    qint64 expensesCount = 0; // counted by the server
    Json label; // {"en": ..., "fr": ...}; null when absent
    Json info;

    RECORD_VALUE_MEMBERS(ExpenseCategory);

    // Offered to the shop `shop`: its own, or one every shop shares; shop 0
    // is offered every category.
    bool offeredTo(qint64 shop) const { return shop == 0 || shopId.value_or(0) == 0 || shopId == shop; }

    static ExpenseCategory fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its server id (a category without one under a new local key of its own); a
    // category without a shop is stored as shop 0, the one every shop shares.
    objectbox::ExpenseCategory toObjectBox(objectstore::Store &store) const;
    static ExpenseCategory fromObjectBox(const objectbox::ExpenseCategory &entity);
};
