#pragma once

// The stored form of a line of a supply.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct BatchProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::optional<QString> reference;
    std::optional<std::int64_t> purchaseId;
    std::int64_t purchaseItemId = 0;
    std::optional<std::int64_t> batchId;
    std::int64_t userId = 0;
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
    std::optional<QDateTime> expirationDate;
    std::int64_t warehouseId = 0;

    bool operator==(const BatchProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::BatchProduct>
{
    using C = objectbox::BatchProduct;
    static constexpr std::uint32_t entityId = 5;
    static constexpr std::uint32_t lastPropertyId = 20;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::purchaseId>(4, "purchaseId"),
        field<&C::purchaseItemId>(5, "purchaseItemId"),
        field<&C::batchId>(6, "batchId"),
        field<&C::userId>(7, "userId"),
        field<&C::quantity>(8, "quantity"),
        field<&C::quantityLeft>(9, "quantityLeft"),
        field<&C::totalAmount>(10, "totalAmount"),
        field<&C::status>(11, "status"),
        field<&C::currencyCode>(12, "currencyCode"),
        field<&C::type>(13, "type"),
        field<&C::typeId>(14, "typeId"),
        field<&C::shopId>(15, "shopId"),
        field<&C::stockId>(16, "stockId"),
        field<&C::createdAt>(17, "createdAt"),
        field<&C::updatedAt>(18, "updatedAt"),
        field<&C::expirationDate>(19, "expirationDate"),
        field<&C::warehouseId>(20, "warehouseId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct BatchProduct_
{
    static constexpr auto id = objectstore::queryProperty<&BatchProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&BatchProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&BatchProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&BatchProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&BatchProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&BatchProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&BatchProduct::stockId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&BatchProduct::warehouseId>();
};

} // namespace objectbox
