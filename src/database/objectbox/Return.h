#pragma once

// The stored form of goods returned against an order.
// Property id 17 is retired: its slot stays empty and is never read.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Return
{
    std::optional<std::int64_t> id; // none until the store gives one
    std::optional<std::int64_t> paymentId;
    std::int64_t status = 0;
    double total = 0;
    double totalAmount = 0;
    QString description;
    QString indexes;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t processorId = 0;
    std::int64_t shipperId = 0;
    std::int64_t reasonId = 0;
    std::int64_t actionId = 0;
    std::int64_t warehouseId = 0;
    std::int64_t shopId = 0;
    std::int64_t orderId = 0;
    QList<qint64> products;
    QList<qint64> photos;
    QString uid;
    std::int64_t customerId = 0;

    bool operator==(const Return &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Return>
{
    using C = objectbox::Return;
    static constexpr std::uint32_t entityId = 44;
    static constexpr std::uint32_t lastPropertyId = 24;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::paymentId>(2, "paymentId"),
        field<&C::status>(3, "status"),
        field<&C::total>(4, "total"),
        field<&C::totalAmount>(5, "totalAmount"),
        field<&C::description>(6, "description"),
        field<&C::indexes>(7, "indexes"),
        field<&C::paymentMethod>(8, "paymentMethod"),
        field<&C::createdAt>(9, "createdAt"),
        field<&C::userId>(10, "userId"),
        field<&C::creatorId>(11, "creatorId"),
        field<&C::validatorId>(12, "validatorId"),
        field<&C::processorId>(13, "processorId"),
        field<&C::shipperId>(14, "shipperId"),
        field<&C::reasonId>(15, "reasonId"),
        field<&C::actionId>(16, "actionId"),
        field<&C::warehouseId>(18, "warehouseId"),
        field<&C::shopId>(19, "shopId"),
        field<&C::orderId>(20, "orderId"),
        field<&C::products>(21, "products"),
        field<&C::photos>(22, "photos"),
        field<&C::uid>(23, "uid"),
        field<&C::customerId>(24, "customerId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Return_
{
    static constexpr auto status = objectstore::queryProperty<&Return::status>();
    static constexpr auto description = objectstore::queryProperty<&Return::description>();
    static constexpr auto indexes = objectstore::queryProperty<&Return::indexes>();
    static constexpr auto createdAt = objectstore::queryProperty<&Return::createdAt>();
    static constexpr auto creatorId = objectstore::queryProperty<&Return::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Return::validatorId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Return::warehouseId>();
    static constexpr auto shopId = objectstore::queryProperty<&Return::shopId>();
    static constexpr auto uid = objectstore::queryProperty<&Return::uid>();
    static constexpr auto customerId = objectstore::queryProperty<&Return::customerId>();
};

} // namespace objectbox
