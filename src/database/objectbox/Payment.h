#pragma once

// The stored form of a payment of a payable record.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Payment>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 46, 6118704984553678974u, "Payment", 13 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 11731441863278787475u, "id", 6, 1, 0, 0u },
        { 2, 3687797385687893652u, "uid", 9, 34848, 60, 17256177646489141693u },
        { 3, 1335360139950795954u, "amount", 8, 0, 0, 0u },
        { 4, 3180514606410096671u, "tax", 8, 0, 0, 0u },
        { 5, 11238750111986669699u, "source", 9, 0, 0, 0u },
        { 6, 3344422815747677054u, "operator", 9, 0, 0, 0u },
        { 7, 10924706728144972094u, "phone", 9, 0, 0, 0u },
        { 8, 909424422020743028u, "currencyCode", 9, 0, 0, 0u },
        { 9, 3559335668556745791u, "shopId", 6, 0, 0, 0u },
        { 10, 2516749132790947229u, "payableId", 6, 0, 0, 0u },
        { 11, 3855365146819668232u, "payableType", 9, 0, 0, 0u },
        { 12, 18151893558342972991u, "createdAt", 10, 0, 0, 0u },
        { 13, 17238689769878770672u, "status", 6, 0, 0, 0u },
    };
    // clang-format on
};
