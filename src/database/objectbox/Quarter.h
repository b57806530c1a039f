#pragma once

// The stored form of a quarter (district) of a city.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Quarter>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 25, 7637351566520591044u, "Quarter", 10 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 13960838824905033045u, "id", 6, 1, 0, 0u },
        { 2, 1968369299850249866u, "uid", 9, 34848, 24, 17252355744070237157u },
        { 3, 16516972397326957549u, "code", 9, 0, 0, 0u },
        { 4, 6781106815641600971u, "name", 9, 0, 0, 0u },
        { 5, 10593157609362151428u, "thumbnail", 9, 0, 0, 0u },
        { 6, 7264438163399939559u, "homeDeliveries", 6, 0, 0, 0u },
        { 7, 10533594837322092154u, "cityId", 6, 0, 0, 0u },
        { 8, 12231444516615145487u, "countryId", 6, 0, 0, 0u },
        { 9, 1143329917298284998u, "relays", 27, 0, 0, 0u },
        { 10, 265933125055774199u, "zones", 27, 0, 0, 0u },
    };
    // clang-format on
};
