#pragma once

#include "models/Quarter.h"

#include <QObject>
#include <QString>

// A quarter of a city as the views read it: the rows of the delivery
// address's quarter picker and the quarter a tap hands back, the record
// itself carried whole.
struct QuarterRow
{
    Q_GADGET
    Q_PROPERTY(double quarterId READ quarterId)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString code READ code)
    Q_PROPERTY(double cityId READ cityId)
    Q_PROPERTY(double deliveriesCount READ deliveriesCount)

public:
    Quarter record = {};
    double quarterId() const { return double(record.id.value_or(0)); }
    QString name() const { return record.name; }
    QString code() const { return record.code; }
    double cityId() const { return double(record.cityId.value_or(0)); }
    double deliveriesCount() const { return double(record.deliveriesCount); }
    bool operator==(const QuarterRow &) const = default;
};
