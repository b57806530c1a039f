#pragma once

// The stored form of a view event.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct View
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> typeId;
    std::optional<QString> type;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QDateTime> createdAt;

    bool operator==(const View &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::View>
{
    using C = objectbox::View;
    static constexpr std::uint32_t entityId = 54;
    static constexpr std::uint32_t lastPropertyId = 10;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::divisionId>(3, "divisionId"),
        field<&C::cityId>(4, "cityId"),
        field<&C::countryId>(5, "countryId"),
        field<&C::typeId>(6, "typeId"),
        field<&C::type>(7, "type"),
        field<&C::latitude>(8, "latitude"),
        field<&C::longitude>(9, "longitude"),
        field<&C::createdAt>(10, "createdAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct View_
{
    static constexpr auto uid = objectstore::queryProperty<&View::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::View>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 54, 5428226127855623745u, "View", 10 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 3742772448275860022u, "id", 6, 1, 0, 0u },
        { 2, 13270206569962046663u, "uid", 9, 34848, 73, 17255329923023980237u },
        { 3, 13938467769224438321u, "divisionId", 6, 0, 0, 0u },
        { 4, 3898722674783814425u, "cityId", 6, 0, 0, 0u },
        { 5, 10237756139203845550u, "countryId", 6, 0, 0, 0u },
        { 6, 9571632386790949646u, "typeId", 6, 0, 0, 0u },
        { 7, 7876024539821281251u, "type", 9, 0, 0, 0u },
        { 8, 6557342627682903979u, "latitude", 8, 0, 0, 0u },
        { 9, 2311863342787379340u, "longitude", 8, 0, 0, 0u },
        { 10, 13139900878019042464u, "createdAt", 10, 0, 0, 0u },
    };
    // clang-format on
};
