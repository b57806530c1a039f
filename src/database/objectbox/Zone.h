#pragma once

// The stored form of a zone of a city.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Zone
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> countryId;
    QString code;
    QString name;
    std::optional<QString> thumbnail;
    std::optional<double> latitude;
    std::optional<double> longitude;

    bool operator==(const Zone &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Zone>
{
    using C = objectbox::Zone;
    static constexpr std::uint32_t entityId = 37;
    static constexpr std::uint32_t lastPropertyId = 10;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::divisionId>(3, "divisionId"),
        field<&C::cityId>(4, "cityId"),
        field<&C::countryId>(5, "countryId"),
        field<&C::code>(6, "code"),
        field<&C::name>(7, "name"),
        field<&C::thumbnail>(8, "thumbnail"),
        field<&C::latitude>(9, "latitude"),
        field<&C::longitude>(10, "longitude"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Zone_
{
    static constexpr auto uid = objectstore::queryProperty<&Zone::uid>();
};

} // namespace objectbox
