#pragma once

// The stored form of a payment of a payable record.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Payment
{
    std::int64_t id = 0; // 0 until stored
    QString uid; // unique key: a second object with it replaces the first
    double amount = 0;
    double tax = 0;
    QString source;
    QString operator_;
    QString phone;
    QString currencyCode;
    std::int64_t shopId = 0;
    std::int64_t payableId = 0;
    QString payableType;
    std::optional<QDateTime> createdAt;
    std::int64_t status = 0;

    bool operator==(const Payment &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Payment>
{
    using C = objectbox::Payment;
    static constexpr std::uint32_t entityId = 46;
    static constexpr std::uint32_t lastPropertyId = 13;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::amount>(3, "amount"),
        field<&C::tax>(4, "tax"),
        field<&C::source>(5, "source"),
        field<&C::operator_>(6, "operator"),
        field<&C::phone>(7, "phone"),
        field<&C::currencyCode>(8, "currencyCode"),
        field<&C::shopId>(9, "shopId"),
        field<&C::payableId>(10, "payableId"),
        field<&C::payableType>(11, "payableType"),
        field<&C::createdAt>(12, "createdAt"),
        field<&C::status>(13, "status"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Payment_
{
    static constexpr auto uid = objectstore::queryProperty<&Payment::uid>();
};

} // namespace objectbox
