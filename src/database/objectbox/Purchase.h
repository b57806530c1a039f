#pragma once

// The stored form of a purchase from a supplier.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Purchase
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
    std::int64_t cartId = 0;
    std::optional<std::int64_t> paymentId;
    std::int64_t status = 0;
    QString currencyCode;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    double transport_per_km_fee = 0;
    double total = 0;
    double totalAmount = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    QString supplierName;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    QString paymentPhone;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> purchaseDate;
    std::optional<QDateTime> deliveryDate;
    std::optional<std::int64_t> groupId;
    bool customAddress = false;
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
    std::int64_t supplierId = 0;
    std::int64_t receiverId = 0;
    QList<qint64> photos;
    QList<qint64> products;
    QList<qint64> batches;
    QList<qint64> points;
    QList<qint64> discounts;
    std::optional<std::int64_t> uid;
    std::int64_t warehouseId = 0;
    QString indexes;

    bool operator==(const Purchase &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Purchase>
{
    using C = objectbox::Purchase;
    static constexpr std::uint32_t entityId = 23;
    static constexpr std::uint32_t lastPropertyId = 52;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::cartId>(3, "cartId"),
        field<&C::paymentId>(4, "paymentId"),
        field<&C::status>(5, "status"),
        field<&C::currencyCode>(6, "currencyCode"),
        field<&C::deliveryType>(7, "deliveryType"),
        field<&C::transport>(8, "transport"),
        field<&C::relayFee>(9, "relayFee"),
        field<&C::distance>(10, "distance"),
        field<&C::transport_per_km_fee>(11, "transport_per_km_fee"),
        field<&C::total>(12, "total"),
        field<&C::totalAmount>(13, "totalAmount"),
        field<&C::totalWithoutReductionPrice>(14, "totalWithoutReductionPrice"),
        field<&C::reductionType>(15, "reductionType"),
        field<&C::reduction>(16, "reduction"),
        field<&C::reductionPrice>(17, "reductionPrice"),
        field<&C::description>(18, "description"),
        field<&C::supplierName>(19, "supplierName"),
        field<&C::address>(20, "address"),
        field<&C::latitude>(21, "latitude"),
        field<&C::longitude>(22, "longitude"),
        field<&C::contactPhone>(23, "contactPhone"),
        field<&C::paymentPhone>(24, "paymentPhone"),
        field<&C::paymentMethod>(25, "paymentMethod"),
        field<&C::createdAt>(26, "createdAt"),
        field<&C::purchaseDate>(27, "purchaseDate"),
        field<&C::deliveryDate>(28, "deliveryDate"),
        field<&C::groupId>(29, "groupId"),
        field<&C::customAddress>(30, "customAddress"),
        field<&C::userId>(31, "userId"),
        field<&C::creatorId>(32, "creatorId"),
        field<&C::validatorId>(33, "validatorId"),
        field<&C::processorId>(34, "processorId"),
        field<&C::shipperId>(35, "shipperId"),
        field<&C::relayId>(36, "relayId"),
        field<&C::quarterId>(37, "quarterId"),
        field<&C::cityId>(38, "cityId"),
        field<&C::rideId>(39, "rideId"),
        field<&C::streetId>(40, "streetId"),
        field<&C::deliveryAddressId>(41, "deliveryAddressId"),
        field<&C::shopId>(42, "shopId"),
        field<&C::supplierId>(43, "supplierId"),
        field<&C::receiverId>(44, "receiverId"),
        field<&C::photos>(45, "photos"),
        field<&C::products>(46, "products"),
        field<&C::batches>(47, "batches"),
        field<&C::points>(48, "points"),
        field<&C::discounts>(49, "discounts"),
        field<&C::uid>(50, "uid"),
        field<&C::warehouseId>(51, "warehouseId"),
        field<&C::indexes>(52, "indexes"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Purchase_
{
    static constexpr auto reference = objectstore::queryProperty<&Purchase::reference>();
    static constexpr auto status = objectstore::queryProperty<&Purchase::status>();
    static constexpr auto description = objectstore::queryProperty<&Purchase::description>();
    static constexpr auto supplierName = objectstore::queryProperty<&Purchase::supplierName>();
    static constexpr auto createdAt = objectstore::queryProperty<&Purchase::createdAt>();
    static constexpr auto purchaseDate = objectstore::queryProperty<&Purchase::purchaseDate>();
    static constexpr auto creatorId = objectstore::queryProperty<&Purchase::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Purchase::validatorId>();
    static constexpr auto shopId = objectstore::queryProperty<&Purchase::shopId>();
    static constexpr auto supplierId = objectstore::queryProperty<&Purchase::supplierId>();
    static constexpr auto uid = objectstore::queryProperty<&Purchase::uid>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Purchase::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&Purchase::indexes>();
};

} // namespace objectbox
