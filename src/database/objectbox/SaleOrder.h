#pragma once

// The stored form of an order.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct SaleOrder
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
    std::int64_t uid = 0;
    std::int64_t status = 0;
    QString currencyCode;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    double transport_per_km_fee = 0;
    double total = 0;
    double orderTotal = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    QString customerName;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    QString paymentPhone;
    QString paymentMethod;
    std::optional<std::int64_t> groupId;
    std::optional<std::int64_t> paymentId;
    std::int64_t cartId = 0;
    bool customAddress = false;
    std::optional<QDateTime> createdAt;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t processorId = 0;
    std::int64_t shipperId = 0;
    std::int64_t relayId = 0;
    std::int64_t quarterId = 0;
    std::int64_t cityId = 0;
    std::int64_t rideId = 0;
    std::int64_t streetId = 0;
    std::int64_t deliveryAddressId = 0;
    std::int64_t shopId = 0;
    std::int64_t customerId = 0;
    std::int64_t receiverId = 0;
    QList<qint64> photos;
    QList<qint64> products;
    QList<qint64> batches;
    QList<qint64> points;
    QList<qint64> discounts;
    std::int64_t warehouseId = 0;
    double cashReceived = 0;
    double cashReturned = 0;
    QString indexes;
    std::int64_t promotionItemId = 0;
    std::int64_t promotionId = 0;
    QList<qint64> returns;
    QList<qint64> returnProducts;
    QList<qint64> payments;
    bool advanced = false;
    bool paymentCompleted = false;
    std::int64_t mediumId = 0;
    std::int64_t sourceId = 0;
    std::int64_t campaignId = 0;
    QList<qint64> deliveries;
    QString deliverySpeed;
    double expressFee = 0;
    double premiumFee = 0;
    double normalFee = 0;

    bool operator==(const SaleOrder &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::SaleOrder>
{
    using C = objectbox::SaleOrder;
    static constexpr std::uint32_t entityId = 28;
    static constexpr std::uint32_t lastPropertyId = 67;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::uid>(3, "uid"),
        field<&C::status>(4, "status"),
        field<&C::currencyCode>(5, "currencyCode"),
        field<&C::deliveryType>(6, "deliveryType"),
        field<&C::transport>(7, "transport"),
        field<&C::relayFee>(8, "relayFee"),
        field<&C::distance>(9, "distance"),
        field<&C::transport_per_km_fee>(10, "transport_per_km_fee"),
        field<&C::total>(11, "total"),
        field<&C::orderTotal>(12, "orderTotal"),
        field<&C::totalWithoutReductionPrice>(13, "totalWithoutReductionPrice"),
        field<&C::reductionType>(14, "reductionType"),
        field<&C::reduction>(15, "reduction"),
        field<&C::reductionPrice>(16, "reductionPrice"),
        field<&C::description>(17, "description"),
        field<&C::customerName>(18, "customerName"),
        field<&C::address>(19, "address"),
        field<&C::latitude>(20, "latitude"),
        field<&C::longitude>(21, "longitude"),
        field<&C::contactPhone>(22, "contactPhone"),
        field<&C::paymentPhone>(23, "paymentPhone"),
        field<&C::paymentMethod>(24, "paymentMethod"),
        field<&C::groupId>(25, "groupId"),
        field<&C::paymentId>(26, "paymentId"),
        field<&C::cartId>(27, "cartId"),
        field<&C::customAddress>(28, "customAddress"),
        field<&C::createdAt>(29, "createdAt"),
        field<&C::userId>(30, "userId"),
        field<&C::creatorId>(31, "creatorId"),
        field<&C::validatorId>(32, "validatorId"),
        field<&C::processorId>(33, "processorId"),
        field<&C::shipperId>(34, "shipperId"),
        field<&C::relayId>(35, "relayId"),
        field<&C::quarterId>(36, "quarterId"),
        field<&C::cityId>(37, "cityId"),
        field<&C::rideId>(38, "rideId"),
        field<&C::streetId>(39, "streetId"),
        field<&C::deliveryAddressId>(40, "deliveryAddressId"),
        field<&C::shopId>(41, "shopId"),
        field<&C::customerId>(42, "customerId"),
        field<&C::receiverId>(43, "receiverId"),
        field<&C::photos>(44, "photos"),
        field<&C::products>(45, "products"),
        field<&C::batches>(46, "batches"),
        field<&C::points>(47, "points"),
        field<&C::discounts>(48, "discounts"),
        field<&C::warehouseId>(49, "warehouseId"),
        field<&C::cashReceived>(50, "cashReceived"),
        field<&C::cashReturned>(51, "cashReturned"),
        field<&C::indexes>(52, "indexes"),
        field<&C::promotionItemId>(53, "promotionItemId"),
        field<&C::promotionId>(54, "promotionId"),
        field<&C::returns>(55, "returns"),
        field<&C::returnProducts>(56, "returnProducts"),
        field<&C::payments>(57, "payments"),
        field<&C::advanced>(58, "advanced"),
        field<&C::paymentCompleted>(59, "paymentCompleted"),
        field<&C::mediumId>(60, "mediumId"),
        field<&C::sourceId>(61, "sourceId"),
        field<&C::campaignId>(62, "campaignId"),
        field<&C::deliveries>(63, "deliveries"),
        field<&C::deliverySpeed>(64, "deliverySpeed"),
        field<&C::expressFee>(65, "expressFee"),
        field<&C::premiumFee>(66, "premiumFee"),
        field<&C::normalFee>(67, "normalFee"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct SaleOrder_
{
    static constexpr auto reference = objectstore::queryProperty<&SaleOrder::reference>();
    static constexpr auto uid = objectstore::queryProperty<&SaleOrder::uid>();
    static constexpr auto status = objectstore::queryProperty<&SaleOrder::status>();
    static constexpr auto transport = objectstore::queryProperty<&SaleOrder::transport>();
    static constexpr auto total = objectstore::queryProperty<&SaleOrder::total>();
    static constexpr auto orderTotal = objectstore::queryProperty<&SaleOrder::orderTotal>();
    static constexpr auto description = objectstore::queryProperty<&SaleOrder::description>();
    static constexpr auto address = objectstore::queryProperty<&SaleOrder::address>();
    static constexpr auto paymentMethod = objectstore::queryProperty<&SaleOrder::paymentMethod>();
    static constexpr auto createdAt = objectstore::queryProperty<&SaleOrder::createdAt>();
    static constexpr auto creatorId = objectstore::queryProperty<&SaleOrder::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&SaleOrder::validatorId>();
    static constexpr auto processorId = objectstore::queryProperty<&SaleOrder::processorId>();
    static constexpr auto shipperId = objectstore::queryProperty<&SaleOrder::shipperId>();
    static constexpr auto shopId = objectstore::queryProperty<&SaleOrder::shopId>();
    static constexpr auto customerId = objectstore::queryProperty<&SaleOrder::customerId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&SaleOrder::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&SaleOrder::indexes>();
    static constexpr auto promotionId = objectstore::queryProperty<&SaleOrder::promotionId>();
};

} // namespace objectbox
