#pragma once

// The stored form of a line of a delivery.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct DeliveryProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::optional<QString> reference;
    std::optional<std::int64_t> orderId;
    std::int64_t orderProductId = 0;
    std::optional<std::int64_t> deliveryId;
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
    std::optional<QDateTime> expirationDate;
    double unitPrice = 0;
    QString productName;
    QString productSku;

    bool operator==(const DeliveryProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::DeliveryProduct>
{
    using C = objectbox::DeliveryProduct;
    static constexpr std::uint32_t entityId = 52;
    static constexpr std::uint32_t lastPropertyId = 23;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::orderId>(4, "orderId"),
        field<&C::orderProductId>(5, "orderProductId"),
        field<&C::deliveryId>(6, "deliveryId"),
        field<&C::userId>(7, "userId"),
        field<&C::warehouseId>(8, "warehouseId"),
        field<&C::quantity>(9, "quantity"),
        field<&C::quantityLeft>(10, "quantityLeft"),
        field<&C::totalAmount>(11, "totalAmount"),
        field<&C::status>(12, "status"),
        field<&C::currencyCode>(13, "currencyCode"),
        field<&C::type>(14, "type"),
        field<&C::typeId>(15, "typeId"),
        field<&C::shopId>(16, "shopId"),
        field<&C::stockId>(17, "stockId"),
        field<&C::createdAt>(18, "createdAt"),
        field<&C::updatedAt>(19, "updatedAt"),
        field<&C::expirationDate>(20, "expirationDate"),
        field<&C::unitPrice>(21, "unitPrice"),
        field<&C::productName>(22, "productName"),
        field<&C::productSku>(23, "productSku"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct DeliveryProduct_
{
    static constexpr auto id = objectstore::queryProperty<&DeliveryProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&DeliveryProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&DeliveryProduct::reference>();
    static constexpr auto warehouseId = objectstore::queryProperty<&DeliveryProduct::warehouseId>();
    static constexpr auto type = objectstore::queryProperty<&DeliveryProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&DeliveryProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&DeliveryProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&DeliveryProduct::stockId>();
};

} // namespace objectbox
