#pragma once

// The stored form of a zone of a city.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Zone>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 37, 7149256646416411638u, "Zone", 10 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 6832981609832356959u, "id", 6, 1, 0, 0u },
        { 2, 5333011365216992352u, "uid", 9, 34848, 36, 17251506921093447490u },
        { 3, 9666646030423358536u, "divisionId", 6, 0, 0, 0u },
        { 4, 4670127647661200512u, "cityId", 6, 0, 0, 0u },
        { 5, 16096546302090023493u, "countryId", 6, 0, 0, 0u },
        { 6, 17645062801328330623u, "code", 9, 0, 0, 0u },
        { 7, 7329055870368705369u, "name", 9, 0, 0, 0u },
        { 8, 9771295298509366074u, "thumbnail", 9, 0, 0, 0u },
        { 9, 2201123298933155138u, "latitude", 8, 0, 0, 0u },
        { 10, 2005098272734857879u, "longitude", 8, 0, 0, 0u },
    };
    // clang-format on
};
