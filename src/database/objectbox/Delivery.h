#pragma once

// The stored form of a delivery of order lines to a receiver.
// Property ids 11, 20 are retired: their slots stay empty and are never read.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Delivery
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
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
    std::int64_t orderId = 0;
    std::int64_t warehouseId = 0;
    std::int64_t shopId = 0;
    QList<qint64> products;
    QList<qint64> photos;
    std::int64_t receiverId = 0;
    QString currencyCode;
    std::optional<QDateTime> deliveredDate;
    std::optional<QDateTime> expectedDeliveryDate;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    double transport_per_km_fee = 0;
    double orderTotal = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    QString customerName;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    QString paymentPhone;
    std::optional<std::int64_t> groupId;
    std::int64_t cartId = 0;
    bool customAddress = false;
    bool advanced = false;
    std::int64_t relayId = 0;
    std::int64_t quarterId = 0;
    std::int64_t cityId = 0;
    std::int64_t countryId = 0;
    std::int64_t rideId = 0;
    std::int64_t streetId = 0;
    std::int64_t deliveryAddressId = 0;
    QList<qint64> points;
    QList<qint64> payments;
    double cashReceived = 0;
    double cashReturned = 0;
    std::int64_t deliveryAgentId = 0;
    std::optional<std::int64_t> localId;

    bool operator==(const Delivery &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Delivery>
{
    using C = objectbox::Delivery;
    static constexpr std::uint32_t entityId = 51;
    static constexpr std::uint32_t lastPropertyId = 59;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::paymentId>(3, "paymentId"),
        field<&C::status>(4, "status"),
        field<&C::total>(5, "total"),
        field<&C::totalAmount>(6, "totalAmount"),
        field<&C::description>(7, "description"),
        field<&C::indexes>(8, "indexes"),
        field<&C::paymentMethod>(9, "paymentMethod"),
        field<&C::createdAt>(10, "createdAt"),
        field<&C::userId>(12, "userId"),
        field<&C::creatorId>(13, "creatorId"),
        field<&C::validatorId>(14, "validatorId"),
        field<&C::processorId>(15, "processorId"),
        field<&C::shipperId>(16, "shipperId"),
        field<&C::orderId>(17, "orderId"),
        field<&C::warehouseId>(18, "warehouseId"),
        field<&C::shopId>(19, "shopId"),
        field<&C::products>(21, "products"),
        field<&C::photos>(22, "photos"),
        field<&C::receiverId>(23, "receiverId"),
        field<&C::currencyCode>(24, "currencyCode"),
        field<&C::deliveredDate>(25, "deliveredDate"),
        field<&C::expectedDeliveryDate>(26, "expectedDeliveryDate"),
        field<&C::deliveryType>(27, "deliveryType"),
        field<&C::transport>(28, "transport"),
        field<&C::relayFee>(29, "relayFee"),
        field<&C::distance>(30, "distance"),
        field<&C::transport_per_km_fee>(31, "transport_per_km_fee"),
        field<&C::orderTotal>(32, "orderTotal"),
        field<&C::totalWithoutReductionPrice>(33, "totalWithoutReductionPrice"),
        field<&C::reductionType>(34, "reductionType"),
        field<&C::reduction>(35, "reduction"),
        field<&C::reductionPrice>(36, "reductionPrice"),
        field<&C::customerName>(37, "customerName"),
        field<&C::address>(38, "address"),
        field<&C::latitude>(39, "latitude"),
        field<&C::longitude>(40, "longitude"),
        field<&C::contactPhone>(41, "contactPhone"),
        field<&C::paymentPhone>(42, "paymentPhone"),
        field<&C::groupId>(43, "groupId"),
        field<&C::cartId>(44, "cartId"),
        field<&C::customAddress>(45, "customAddress"),
        field<&C::advanced>(46, "advanced"),
        field<&C::relayId>(47, "relayId"),
        field<&C::quarterId>(48, "quarterId"),
        field<&C::cityId>(49, "cityId"),
        field<&C::countryId>(50, "countryId"),
        field<&C::rideId>(51, "rideId"),
        field<&C::streetId>(52, "streetId"),
        field<&C::deliveryAddressId>(53, "deliveryAddressId"),
        field<&C::points>(54, "points"),
        field<&C::payments>(55, "payments"),
        field<&C::cashReceived>(56, "cashReceived"),
        field<&C::cashReturned>(57, "cashReturned"),
        field<&C::deliveryAgentId>(58, "deliveryAgentId"),
        field<&C::localId>(59, "localId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Delivery_
{
    static constexpr auto id = objectstore::queryProperty<&Delivery::id>();
    static constexpr auto reference = objectstore::queryProperty<&Delivery::reference>();
    static constexpr auto status = objectstore::queryProperty<&Delivery::status>();
    static constexpr auto description = objectstore::queryProperty<&Delivery::description>();
    static constexpr auto indexes = objectstore::queryProperty<&Delivery::indexes>();
    static constexpr auto creatorId = objectstore::queryProperty<&Delivery::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Delivery::validatorId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Delivery::warehouseId>();
    static constexpr auto shopId = objectstore::queryProperty<&Delivery::shopId>();
    static constexpr auto receiverId = objectstore::queryProperty<&Delivery::receiverId>();
    static constexpr auto deliveredDate = objectstore::queryProperty<&Delivery::deliveredDate>();
    static constexpr auto localId = objectstore::queryProperty<&Delivery::localId>();
};

} // namespace objectbox
