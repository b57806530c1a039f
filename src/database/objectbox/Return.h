#pragma once

// The stored form of goods returned against an order.
// Property id 17 is retired: its slot stays empty and is never read.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Return>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 44, 11936191460879088918u, "Return", 24 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 11909283726094879735u, "id", 6, 1, 0, 0u },
        { 2, 16030952463714379517u, "paymentId", 6, 0, 0, 0u },
        { 3, 7794731656589459012u, "status", 6, 0, 0, 0u },
        { 4, 162295302451956340u, "total", 8, 0, 0, 0u },
        { 5, 5036704664114547992u, "totalAmount", 8, 0, 0, 0u },
        { 6, 3965741877099180380u, "description", 9, 0, 0, 0u },
        { 7, 8675016325771580038u, "indexes", 9, 0, 0, 0u },
        { 8, 3014687571823338913u, "paymentMethod", 9, 0, 0, 0u },
        { 9, 934652571676098907u, "createdAt", 10, 0, 0, 0u },
        { 10, 4341703050460937544u, "userId", 6, 8, 58, 17257143017698521726u },
        { 11, 8550830719932778651u, "creatorId", 6, 0, 0, 0u },
        { 12, 7404239340429020717u, "validatorId", 6, 0, 0, 0u },
        { 13, 13937862698791480931u, "processorId", 6, 0, 0, 0u },
        { 14, 14743887677070124746u, "shipperId", 6, 0, 0, 0u },
        { 15, 3132776568934718899u, "reasonId", 6, 0, 0, 0u },
        { 16, 1567653341623384389u, "actionId", 6, 0, 0, 0u },
        { 18, 14005977347860887452u, "warehouseId", 6, 0, 0, 0u },
        { 19, 8226087683395996491u, "shopId", 6, 8, 59, 17257144117210149937u },
        { 20, 12562734569030704447u, "orderId", 6, 0, 0, 0u },
        { 21, 8748856608363800830u, "products", 27, 0, 0, 0u },
        { 22, 2985306240083650467u, "photos", 27, 0, 0, 0u },
        { 23, 17044346783762128072u, "uid", 9, 0, 0, 0u },
        { 24, 7254835814309608951u, "customerId", 6, 0, 0, 0u },
    };
    // clang-format on
};
