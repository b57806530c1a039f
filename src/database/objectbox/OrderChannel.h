#pragma once

// Order sources and order media: two kinds with the same properties under the
// same ids, so one class template, one field list and one writer serve both;
// only the entity id tells them apart.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>

namespace objectbox {

template<std::uint32_t EntityId> struct OrderChannel
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString photo;
    QString description;
    std::int64_t status = 0;
    std::int64_t ordersCount = 0;
    std::int64_t ordersProductCount = 0;
    std::int64_t ordersTotal = 0;
    std::int64_t ordersProductTotal = 0;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> fileId;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}

    bool operator==(const OrderChannel &) const = default;
};

// The properties that the store's queries filter by.
template<typename C> struct OrderChannelProperties
{
    static constexpr auto uid = objectstore::queryProperty<&C::uid>();
    static constexpr auto name = objectstore::queryProperty<&C::name>();
    static constexpr auto description = objectstore::queryProperty<&C::description>();
    static constexpr auto shopId = objectstore::queryProperty<&C::shopId>();
};

} // namespace objectbox

template<std::uint32_t EntityId> struct objectstore::EntityDescription<objectbox::OrderChannel<EntityId>>
{
    using C = objectbox::OrderChannel<EntityId>;
    static constexpr std::uint32_t entityId = EntityId;
    static constexpr std::uint32_t lastPropertyId = 14;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::photo>(4, "photo"),
        field<&C::description>(5, "description"),
        field<&C::status>(6, "status"),
        field<&C::ordersCount>(7, "ordersCount"),
        field<&C::ordersProductCount>(8, "ordersProductCount"),
        field<&C::ordersTotal>(9, "ordersTotal"),
        field<&C::ordersProductTotal>(10, "ordersProductTotal"),
        field<&C::shopId>(11, "shopId"),
        field<&C::fileId>(12, "fileId"),
        field<&C::label>(13, "label"),
        field<&C::info>(14, "info"),
    };
};
