#pragma once

// The stored form of a quarter (district) of a city.

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Quarter
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString code;
    QString name;
    std::optional<QString> thumbnail;
    std::int64_t homeDeliveries = 0;
    std::optional<std::int64_t> cityId; // never filled by this program; read when a record holds it
    std::optional<std::int64_t> countryId; // never filled by this program; read when a record holds it
    QList<qint64> relays;
    QList<qint64> zones;

    bool operator==(const Quarter &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Quarter>
{
    using C = objectbox::Quarter;
    static constexpr std::uint32_t entityId = 25;
    static constexpr std::uint32_t lastPropertyId = 10;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::code>(3, "code"),
        field<&C::name>(4, "name"),
        field<&C::thumbnail>(5, "thumbnail"),
        field<&C::homeDeliveries>(6, "homeDeliveries"),
        field<&C::cityId>(7, "cityId"),
        field<&C::countryId>(8, "countryId"),
        field<&C::relays>(9, "relays"),
        field<&C::zones>(10, "zones"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Quarter_
{
    static constexpr auto uid = objectstore::queryProperty<&Quarter::uid>();
};

} // namespace objectbox
