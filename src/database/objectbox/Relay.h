#pragma once

// The stored form of a relay point for parcels.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Relay
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> cityId;
    QString currencyCode;
    QString code;
    QString name;
    QString description;
    QString address;
    std::optional<QString> thumbnail;
    double latitude = 0;
    double longitude = 0;
    double price = 0;

    bool operator==(const Relay &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Relay>
{
    using C = objectbox::Relay;
    static constexpr std::uint32_t entityId = 26;
    static constexpr std::uint32_t lastPropertyId = 13;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::divisionId>(3, "divisionId"),
        field<&C::cityId>(4, "cityId"),
        field<&C::currencyCode>(5, "currencyCode"),
        field<&C::code>(6, "code"),
        field<&C::name>(7, "name"),
        field<&C::description>(8, "description"),
        field<&C::address>(9, "address"),
        field<&C::thumbnail>(10, "thumbnail"),
        field<&C::latitude>(11, "latitude"),
        field<&C::longitude>(12, "longitude"),
        field<&C::price>(13, "price"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Relay_
{
    static constexpr auto uid = objectstore::queryProperty<&Relay::uid>();
};

} // namespace objectbox
