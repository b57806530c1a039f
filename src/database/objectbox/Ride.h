#pragma once

// The stored form of a transport ride.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Ride
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::int64_t status = 0;
    bool roundTrip = false;
    bool toSelf = false;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> packageId;
    std::optional<std::int64_t> paymentId;
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> dropDivisionId;
    double amount = 0;
    double tax = 0;
    QString title;
    double rate = 0;
    QString description;
    QString userComment;
    QString riderComment;
    QString zoneCode;
    QString pickupLocation;
    QString pickupLocationDescription;
    QString dropLocation;
    QString dropLocationDescription;
    double pickupLatitude = 0;
    double pickupLongitude = 0;
    double dropLatitude = 0;
    double dropLongitude = 0;
    QString contactName;
    QString contactPhone;
    QString passcode;
    QString type;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> dateStart;
    std::optional<QDateTime> dateEnd;
    QString paymentPhone;
    QString paymentMethod;
    double transport = 0;
    double distance = 0;
    double weight = 0;
    double transport_per_km_fee = 0;
    std::int64_t userId = 0;
    std::int64_t receiverId = 0;
    std::int64_t riderId = 0;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> dropQuarterId;
    QList<qint64> photos;
    QList<qint64> documents;
    QList<qint64> points;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> dropCityId;

    bool operator==(const Ride &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Ride>
{
    using C = objectbox::Ride;
    static constexpr std::uint32_t entityId = 27;
    static constexpr std::uint32_t lastPropertyId = 49;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::status>(3, "status"),
        field<&C::roundTrip>(4, "roundTrip"),
        field<&C::toSelf>(5, "toSelf"),
        field<&C::quantity>(6, "quantity"),
        field<&C::packageId>(7, "packageId"),
        field<&C::paymentId>(8, "paymentId"),
        field<&C::divisionId>(9, "divisionId"),
        field<&C::dropDivisionId>(10, "dropDivisionId"),
        field<&C::amount>(11, "amount"),
        field<&C::tax>(12, "tax"),
        field<&C::title>(13, "title"),
        field<&C::rate>(14, "rate"),
        field<&C::description>(15, "description"),
        field<&C::userComment>(16, "userComment"),
        field<&C::riderComment>(17, "riderComment"),
        field<&C::zoneCode>(18, "zoneCode"),
        field<&C::pickupLocation>(19, "pickupLocation"),
        field<&C::pickupLocationDescription>(20, "pickupLocationDescription"),
        field<&C::dropLocation>(21, "dropLocation"),
        field<&C::dropLocationDescription>(22, "dropLocationDescription"),
        field<&C::pickupLatitude>(23, "pickupLatitude"),
        field<&C::pickupLongitude>(24, "pickupLongitude"),
        field<&C::dropLatitude>(25, "dropLatitude"),
        field<&C::dropLongitude>(26, "dropLongitude"),
        field<&C::contactName>(27, "contactName"),
        field<&C::contactPhone>(28, "contactPhone"),
        field<&C::passcode>(29, "passcode"),
        field<&C::type>(30, "type"),
        field<&C::createdAt>(31, "createdAt"),
        field<&C::dateStart>(32, "dateStart"),
        field<&C::dateEnd>(33, "dateEnd"),
        field<&C::paymentPhone>(34, "paymentPhone"),
        field<&C::paymentMethod>(35, "paymentMethod"),
        field<&C::transport>(36, "transport"),
        field<&C::distance>(37, "distance"),
        field<&C::weight>(38, "weight"),
        field<&C::transport_per_km_fee>(39, "transport_per_km_fee"),
        field<&C::userId>(40, "userId"),
        field<&C::receiverId>(41, "receiverId"),
        field<&C::riderId>(42, "riderId"),
        field<&C::quarterId>(43, "quarterId"),
        field<&C::dropQuarterId>(44, "dropQuarterId"),
        field<&C::photos>(45, "photos"),
        field<&C::documents>(46, "documents"),
        field<&C::points>(47, "points"),
        field<&C::cityId>(48, "cityId"),
        field<&C::dropCityId>(49, "dropCityId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Ride_
{
    static constexpr auto uid = objectstore::queryProperty<&Ride::uid>();
};

} // namespace objectbox
