#pragma once

// The stored form of an individually tracked unit of a stock.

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
