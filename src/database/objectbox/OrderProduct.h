#pragma once

// The stored form of a line of an order.

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct OrderProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::int64_t userId = 0;
    std::int64_t cartProductId = 0;
    std::int64_t cartId = 0;
    std::optional<std::int64_t> orderId;
    std::optional<QString> reference;
    std::int64_t quantity = 0;
    std::int64_t day = 0;
    double price = 0;
    double totalPrice = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    bool buy = false;
    std::int64_t status = 0;
    std::optional<std::int64_t> groupId;
    QString type;
    std::int64_t typeId = 0;
    std::optional<std::int64_t> productId;
    std::optional<std::int64_t> variantId;
    std::optional<std::int64_t> collectionId;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> stockId;
    std::optional<std::int64_t> sellId;
    QList<qint64> products;
    std::int64_t warehouseId = 0;
    std::int64_t promotionId = 0;
    std::int64_t promotionItemId = 0;
    std::int64_t mediumId = 0;
    std::int64_t sourceId = 0;
    std::int64_t campaignId = 0;
    QList<qint64> trackables;
    std::int64_t stockLevel = 0;
    QString productName;
    QString productSku;
    std::int64_t deliveryProductsCount = 0;

    bool operator==(const OrderProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::OrderProduct>
{
    using C = objectbox::OrderProduct;
    static constexpr std::uint32_t entityId = 16;
    static constexpr std::uint32_t lastPropertyId = 38;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::userId>(3, "userId"),
        field<&C::cartProductId>(4, "cartProductId"),
        field<&C::cartId>(5, "cartId"),
        field<&C::orderId>(6, "orderId"),
        field<&C::reference>(7, "reference"),
        field<&C::quantity>(8, "quantity"),
        field<&C::day>(9, "day"),
        field<&C::price>(10, "price"),
        field<&C::totalPrice>(11, "totalPrice"),
        field<&C::totalWithoutReductionPrice>(12, "totalWithoutReductionPrice"),
        field<&C::reductionType>(13, "reductionType"),
        field<&C::reduction>(14, "reduction"),
        field<&C::reductionPrice>(15, "reductionPrice"),
        field<&C::buy>(16, "buy"),
        field<&C::status>(17, "status"),
        field<&C::groupId>(18, "groupId"),
        field<&C::type>(19, "type"),
        field<&C::typeId>(20, "typeId"),
        field<&C::productId>(21, "productId"),
        field<&C::variantId>(22, "variantId"),
        field<&C::collectionId>(23, "collectionId"),
        field<&C::shopId>(24, "shopId"),
        field<&C::stockId>(25, "stockId"),
        field<&C::sellId>(26, "sellId"),
        field<&C::products>(27, "products"),
        field<&C::warehouseId>(28, "warehouseId"),
        field<&C::promotionId>(29, "promotionId"),
        field<&C::promotionItemId>(30, "promotionItemId"),
        field<&C::mediumId>(31, "mediumId"),
        field<&C::sourceId>(32, "sourceId"),
        field<&C::campaignId>(33, "campaignId"),
        field<&C::trackables>(34, "trackables"),
        field<&C::stockLevel>(35, "stockLevel"),
        field<&C::productName>(36, "productName"),
        field<&C::productSku>(37, "productSku"),
        field<&C::deliveryProductsCount>(38, "deliveryProductsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct OrderProduct_
{
    static constexpr auto id = objectstore::queryProperty<&OrderProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&OrderProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&OrderProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&OrderProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&OrderProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&OrderProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&OrderProduct::stockId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&OrderProduct::warehouseId>();
};

} // namespace objectbox
