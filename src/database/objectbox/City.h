#pragma once

// The stored form of a city.

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct City
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> countryId;
    QString code;
    QString name;
    QString countryCode;
    std::optional<QString> thumbnail;
    std::int64_t homeDeliveries = 0;
    QList<qint64> quarters;
    QList<qint64> zones;
    QList<qint64> relays;

    bool operator==(const City &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::City>
{
    using C = objectbox::City;
    static constexpr std::uint32_t entityId = 7;
    static constexpr std::uint32_t lastPropertyId = 11;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::countryId>(3, "countryId"),
        field<&C::code>(4, "code"),
        field<&C::name>(5, "name"),
        field<&C::countryCode>(6, "countryCode"),
        field<&C::thumbnail>(7, "thumbnail"),
        field<&C::homeDeliveries>(8, "homeDeliveries"),
        field<&C::quarters>(9, "quarters"),
        field<&C::zones>(10, "zones"),
        field<&C::relays>(11, "relays"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct City_
{
    static constexpr auto uid = objectstore::queryProperty<&City::uid>();
};

} // namespace objectbox
