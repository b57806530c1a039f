#pragma once

// The stored form of a route point.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Point
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    double latitude = 0;
    double longitude = 0;
    QString pid;
    std::int64_t pointableId = 0;
    QString pointableType;

    bool operator==(const Point &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Point>
{
    using C = objectbox::Point;
    static constexpr std::uint32_t entityId = 18;
    static constexpr std::uint32_t lastPropertyId = 7;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::latitude>(3, "latitude"),
        field<&C::longitude>(4, "longitude"),
        field<&C::pid>(5, "pid"),
        field<&C::pointableId>(6, "pointableId"),
        field<&C::pointableType>(7, "pointableType"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Point_
{
    static constexpr auto uid = objectstore::queryProperty<&Point::uid>();
};

} // namespace objectbox
