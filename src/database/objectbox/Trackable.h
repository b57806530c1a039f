#pragma once

// The stored form of an individually tracked unit of a stock.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Trackable
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> stockId;
    QString code;
    QString identifier;
    std::optional<std::int64_t> warehouseId;
    std::optional<std::int64_t> shopId;
    std::int64_t status = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QString description;

    bool operator==(const Trackable &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Trackable>
{
    using C = objectbox::Trackable;
    static constexpr std::uint32_t entityId = 50;
    static constexpr std::uint32_t lastPropertyId = 11;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::stockId>(3, "stockId"),
        field<&C::code>(4, "code"),
        field<&C::identifier>(5, "identifier"),
        field<&C::warehouseId>(6, "warehouseId"),
        field<&C::shopId>(7, "shopId"),
        field<&C::status>(8, "status"),
        field<&C::createdAt>(9, "createdAt"),
        field<&C::updatedAt>(10, "updatedAt"),
        field<&C::description>(11, "description"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Trackable_
{
    static constexpr auto uid = objectstore::queryProperty<&Trackable::uid>();
    static constexpr auto stockId = objectstore::queryProperty<&Trackable::stockId>();
    static constexpr auto code = objectstore::queryProperty<&Trackable::code>();
    static constexpr auto identifier = objectstore::queryProperty<&Trackable::identifier>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Trackable::warehouseId>();
    static constexpr auto shopId = objectstore::queryProperty<&Trackable::shopId>();
    static constexpr auto status = objectstore::queryProperty<&Trackable::status>();
    static constexpr auto updatedAt = objectstore::queryProperty<&Trackable::updatedAt>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Trackable>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 50, 16027695192430946707u, "Trackable", 11 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 1243374050922720996u, "id", 6, 1, 0, 0u },
        { 2, 15318889195363277665u, "uid", 9, 34848, 64, 17256173248442628849u },
        { 3, 12617937074797319388u, "stockId", 6, 8, 66, 17256171049419372427u },
        { 4, 15933935775365046296u, "code", 9, 0, 0, 0u },
        { 5, 973976197555386298u, "identifier", 9, 0, 0, 0u },
        { 6, 2084774516113984397u, "warehouseId", 6, 8, 67, 17256169949907744216u },
        { 7, 11133422932809373224u, "shopId", 6, 8, 65, 17256172148931000638u },
        { 8, 10682086639138421395u, "status", 6, 0, 0, 0u },
        { 9, 5785366332007461290u, "createdAt", 10, 0, 0, 0u },
        { 10, 3991718013769873353u, "updatedAt", 10, 0, 0, 0u },
        { 11, 7782406592545650485u, "description", 9, 0, 0, 0u },
    };
    // clang-format on
};
