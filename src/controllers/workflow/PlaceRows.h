#pragma once

#include "models/delivery/City.h"
#include "models/delivery/Quarter.h"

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

// A city chosen for a record sent to a place (a delivery, a checkout
// group): its delivery type is to be chosen again, and a relay point of
// another city is dropped.
template<class R> void chooseCityOf(R &record, const City &city)
{
    record.deliveryType.clear();
    record.cityId = city.id.value_or(0);
    record.city = city;
    if (record.relay && record.relay->cityId.value_or(0) != record.cityId) {
        record.relayId = 0;
        record.relay.reset();
    }
}
