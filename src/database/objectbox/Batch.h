#pragma once

// The stored form of a supply received into a branch.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Batch
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> paymentId;
    std::int64_t status = 0;
    double total = 0;
    double totalAmount = 0;
    QString description;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> arrivalDate;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t processorId = 0;
    std::int64_t shipperId = 0;
    std::int64_t purchaseId = 0;
    std::int64_t shopId = 0;
    std::int64_t supplierId = 0;
    QList<qint64> products;
    QList<qint64> photos;
    std::int64_t warehouseId = 0;
    QString indexes;
    // The server id: kept so that a supply read back can still take its workflow steps.
    std::optional<std::int64_t> serverId;

    bool operator==(const Batch &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Batch>
{
    using C = objectbox::Batch;
    static constexpr std::uint32_t entityId = 4;
    static constexpr std::uint32_t lastPropertyId = 23;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::paymentId>(3, "paymentId"),
        field<&C::status>(4, "status"),
        field<&C::total>(5, "total"),
        field<&C::totalAmount>(6, "totalAmount"),
        field<&C::description>(7, "description"),
        field<&C::paymentMethod>(8, "paymentMethod"),
        field<&C::createdAt>(9, "createdAt"),
        field<&C::arrivalDate>(10, "arrivalDate"),
        field<&C::userId>(11, "userId"),
        field<&C::creatorId>(12, "creatorId"),
        field<&C::validatorId>(13, "validatorId"),
        field<&C::processorId>(14, "processorId"),
        field<&C::shipperId>(15, "shipperId"),
        field<&C::purchaseId>(16, "purchaseId"),
        field<&C::shopId>(17, "shopId"),
        field<&C::supplierId>(18, "supplierId"),
        field<&C::products>(19, "products"),
        field<&C::photos>(20, "photos"),
        field<&C::warehouseId>(21, "warehouseId"),
        field<&C::indexes>(22, "indexes"),
        field<&C::serverId>(23, "serverId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Batch_
{
    static constexpr auto reference = objectstore::queryProperty<&Batch::reference>();
    static constexpr auto status = objectstore::queryProperty<&Batch::status>();
    static constexpr auto description = objectstore::queryProperty<&Batch::description>();
    static constexpr auto arrivalDate = objectstore::queryProperty<&Batch::arrivalDate>();
    static constexpr auto userId = objectstore::queryProperty<&Batch::userId>();
    static constexpr auto creatorId = objectstore::queryProperty<&Batch::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Batch::validatorId>();
    static constexpr auto shopId = objectstore::queryProperty<&Batch::shopId>();
    static constexpr auto supplierId = objectstore::queryProperty<&Batch::supplierId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Batch::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&Batch::indexes>();
};

} // namespace objectbox
