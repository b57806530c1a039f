#pragma once

// The stored form of a line of a purchase.
// Property id 23 is retired: its slot stays empty and is never read.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct PurchaseProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::optional<QString> reference;
    std::int64_t userId = 0;
    std::int64_t quantity = 0;
    std::int64_t day = 0;
    double unitPrice = 0;
    double totalAmount = 0;
    double totalWithoutReductionPrice = 0;
    QString discountType;
    double discount = 0;
    double discountPrice = 0;
    std::int64_t status = 0;
    std::optional<std::int64_t> purchaseId;
    std::int64_t batchItemsCount = 0;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t collectionId = 0;
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t productAttributeValueId = 0;
    std::int64_t shopId = 0;
    std::int64_t sellId = 0;
    std::int64_t warehouseId = 0;
    QString productName;
    QString productSku;

    bool operator==(const PurchaseProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::PurchaseProduct>
{
    using C = objectbox::PurchaseProduct;
    static constexpr std::uint32_t entityId = 24;
    static constexpr std::uint32_t lastPropertyId = 27;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::userId>(4, "userId"),
        field<&C::quantity>(5, "quantity"),
        field<&C::day>(6, "day"),
        field<&C::unitPrice>(7, "unitPrice"),
        field<&C::totalAmount>(8, "totalAmount"),
        field<&C::totalWithoutReductionPrice>(9, "totalWithoutReductionPrice"),
        field<&C::discountType>(10, "discountType"),
        field<&C::discount>(11, "discount"),
        field<&C::discountPrice>(12, "discountPrice"),
        field<&C::status>(13, "status"),
        field<&C::purchaseId>(14, "purchaseId"),
        field<&C::batchItemsCount>(15, "batchItemsCount"),
        field<&C::type>(16, "type"),
        field<&C::typeId>(17, "typeId"),
        field<&C::collectionId>(18, "collectionId"),
        field<&C::productId>(19, "productId"),
        field<&C::variantId>(20, "variantId"),
        field<&C::productAttributeValueId>(21, "productAttributeValueId"),
        field<&C::shopId>(22, "shopId"),
        field<&C::sellId>(24, "sellId"),
        field<&C::warehouseId>(25, "warehouseId"),
        field<&C::productName>(26, "productName"),
        field<&C::productSku>(27, "productSku"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct PurchaseProduct_
{
    static constexpr auto id = objectstore::queryProperty<&PurchaseProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&PurchaseProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&PurchaseProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&PurchaseProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&PurchaseProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&PurchaseProduct::shopId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&PurchaseProduct::warehouseId>();
};

} // namespace objectbox
