#pragma once

// The stored form of a line of a return.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ReturnProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::optional<QString> reference;
    QString condition;
    std::optional<std::int64_t> orderId;
    std::int64_t orderItemId = 0;
    std::optional<std::int64_t> returnId;
    std::int64_t userId = 0;
    std::int64_t warehouseId = 0;
    std::int64_t quantity = 0;
    std::int64_t quantityLeft = 0;
    double totalAmount = 0;
    std::int64_t status = 0;
    QString currencyCode;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t shopId = 0;
    std::int64_t stockId = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const ReturnProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ReturnProduct>
{
    using C = objectbox::ReturnProduct;
    static constexpr std::uint32_t entityId = 45;
    static constexpr std::uint32_t lastPropertyId = 20;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::condition>(4, "condition"),
        field<&C::orderId>(5, "orderId"),
        field<&C::orderItemId>(6, "orderItemId"),
        field<&C::returnId>(7, "returnId"),
        field<&C::userId>(8, "userId"),
        field<&C::warehouseId>(9, "warehouseId"),
        field<&C::quantity>(10, "quantity"),
        field<&C::quantityLeft>(11, "quantityLeft"),
        field<&C::totalAmount>(12, "totalAmount"),
        field<&C::status>(13, "status"),
        field<&C::currencyCode>(14, "currencyCode"),
        field<&C::type>(15, "type"),
        field<&C::typeId>(16, "typeId"),
        field<&C::shopId>(17, "shopId"),
        field<&C::stockId>(18, "stockId"),
        field<&C::createdAt>(19, "createdAt"),
        field<&C::updatedAt>(20, "updatedAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ReturnProduct_
{
    static constexpr auto id = objectstore::queryProperty<&ReturnProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&ReturnProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&ReturnProduct::reference>();
    static constexpr auto warehouseId = objectstore::queryProperty<&ReturnProduct::warehouseId>();
    static constexpr auto type = objectstore::queryProperty<&ReturnProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&ReturnProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&ReturnProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&ReturnProduct::stockId>();
};

} // namespace objectbox
