#pragma once

// The stored form of a supply received into a branch.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Batch>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 4, 2727609901069500232u, "Batch", 23 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 9770010099411200601u, "id", 6, 1, 0, 0u },
        { 2, 2232390770312787145u, "reference", 9, 34848, 4, 10735612751272893029u },
        { 3, 6171548692868235031u, "paymentId", 6, 0, 0, 0u },
        { 4, 6979539053202679582u, "status", 6, 0, 0, 0u },
        { 5, 14057501856641730550u, "total", 8, 0, 0, 0u },
        { 6, 15564365284500558698u, "totalAmount", 8, 0, 0, 0u },
        { 7, 18225332985949599678u, "description", 9, 0, 0, 0u },
        { 8, 17628687018824289831u, "paymentMethod", 9, 0, 0, 0u },
        { 9, 867631692980746169u, "createdAt", 10, 0, 0, 0u },
        { 10, 877466503877084093u, "arrivalDate", 10, 0, 0, 0u },
        { 11, 16819773603845309690u, "userId", 6, 8, 39, 17251510219628332123u },
        { 12, 13240187912235864553u, "creatorId", 6, 0, 0, 0u },
        { 13, 2541263499223234959u, "validatorId", 6, 0, 0, 0u },
        { 14, 4205805778420102941u, "processorId", 6, 0, 0, 0u },
        { 15, 15447845421083156168u, "shipperId", 6, 0, 0, 0u },
        { 16, 7895694835703119490u, "purchaseId", 6, 0, 0, 0u },
        { 17, 10689608293622166389u, "shopId", 6, 8, 40, 17258125981093953135u },
        { 18, 10812527711212081873u, "supplierId", 6, 0, 0, 0u },
        { 19, 9664612301340466376u, "products", 27, 0, 0, 0u },
        { 20, 5927126783820309153u, "photos", 27, 0, 0, 0u },
        { 21, 16682083204065251610u, "warehouseId", 6, 0, 0, 0u },
        { 22, 983411823227908884u, "indexes", 9, 0, 0, 0u },
        { 23, 5618420937716230411u, "serverId", 6, 0, 0, 0u },
    };
    // clang-format on
};
