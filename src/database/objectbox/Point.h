#pragma once

// The stored form of a route point.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Point>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 18, 9942115341492240486u, "Point", 7 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 2352138828885945679u, "id", 6, 1, 0, 0u },
        { 2, 240970263612265552u, "uid", 9, 34848, 17, 17253337607954040355u },
        { 3, 7485851893904871634u, "latitude", 8, 0, 0, 0u },
        { 4, 2101522051383971367u, "longitude", 8, 0, 0, 0u },
        { 5, 15568730801910051979u, "pid", 9, 0, 0, 0u },
        { 6, 10693361123966311905u, "pointableId", 6, 0, 0, 0u },
        { 7, 17410432532833217828u, "pointableType", 9, 0, 0, 0u },
    };
    // clang-format on
};
