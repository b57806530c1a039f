#pragma once

// The stored form of a shop type.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ShopType
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString photo;
    QString description;
    std::int64_t status = 0;
    std::int64_t sellsCount = 0;
    std::int64_t childrenCount = 0;
    std::optional<std::int64_t> shopId;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}

    bool operator==(const ShopType &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ShopType>
{
    using C = objectbox::ShopType;
    static constexpr std::uint32_t entityId = 32;
    static constexpr std::uint32_t lastPropertyId = 11;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::photo>(4, "photo"),
        field<&C::description>(5, "description"),
        field<&C::status>(6, "status"),
        field<&C::sellsCount>(7, "sellsCount"),
        field<&C::childrenCount>(8, "childrenCount"),
        field<&C::shopId>(9, "shopId"),
        field<&C::label>(10, "label"),
        field<&C::info>(11, "info"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ShopType_
{
    static constexpr auto uid = objectstore::queryProperty<&ShopType::uid>();
};

} // namespace objectbox
