#pragma once

#include "core/Nullable.h"
#include "models/people/User.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// A row of a card's information panel: a label at the left, a bold value at
// the right, and what a tap on it does: `key` "user" opens the person
// `userId`, "phone" and "whatsapp" reach the customer, empty nothing.
struct CardInfoRow
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(double userId MEMBER userId)

public:
    bool operator==(const CardInfoRow &) const = default;
    QString label = {};
    QString value = {};
    QString key = {};
    double userId = 0;
};
Q_DECLARE_METATYPE(CardInfoRow)

namespace cardrows {

// One row as the views take it.
QVariant row(const QString &label, const QString &value, const QString &key = {}, qint64 userId = 0);

// The rows of a record's people, in this order and each only when set:
// "Cashier" (who wrote it), "Validator", "Processor" and "Shipper", each the
// person's first name ("-" without one); a tap opens the person.
void appendStaff(QVariantList &rows, const Nullable<User> &creator, const Nullable<User> &validator,
    const Nullable<User> &processor, const Nullable<User> &shipper);

template<class Record> void appendStaffOf(QVariantList &rows, const Record &record)
{
    appendStaff(rows, record.creator, record.validator, record.processor, record.shipper);
}

// The person of a staff row of `record`, for their card; an empty user when
// the record carries nobody of that id.
template<class Record> User staffMemberOf(const Record &record, double userId)
{
    for (const Nullable<User> *person :
        { &record.creator, &record.validator, &record.processor, &record.shipper })
        if (*person && double((*person)->id) == userId)
            return **person;
    return User();
}

} // namespace cardrows
