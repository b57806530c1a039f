#pragma once

// The stored form of a city.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::City>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 7, 5777596427410645055u, "City", 11 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 14017618078822792168u, "id", 6, 1, 0, 0u },
        { 2, 8699942666805863589u, "uid", 9, 34848, 7, 10735609452738008396u },
        { 3, 4117904121157370828u, "countryId", 6, 0, 0, 0u },
        { 4, 6688169624700691868u, "code", 9, 0, 0, 0u },
        { 5, 2471152895745922654u, "name", 9, 0, 0, 0u },
        { 6, 15465657608817362784u, "countryCode", 9, 0, 0, 0u },
        { 7, 17932129375109617087u, "thumbnail", 9, 0, 0, 0u },
        { 8, 11142236381782103838u, "homeDeliveries", 6, 0, 0, 0u },
        { 9, 6565507397899272436u, "quarters", 27, 0, 0, 0u },
        { 10, 12074666430762157236u, "zones", 27, 0, 0, 0u },
        { 11, 3061485500075506907u, "relays", 27, 0, 0, 0u },
    };
    // clang-format on
};
