#pragma once

// The stored form of a shop type.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ShopType>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 32, 14813717684118478356u, "ShopType", 11 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 16360463900287297473u, "id", 6, 1, 0, 0u },
        { 2, 13009512399470172310u, "uid", 9, 34848, 31, 17251501423535306435u },
        { 3, 3887584205443083847u, "name", 9, 0, 0, 0u },
        { 4, 12428462507547730656u, "photo", 9, 0, 0, 0u },
        { 5, 13396978239014056486u, "description", 9, 0, 0, 0u },
        { 6, 7862232320235374262u, "status", 6, 0, 0, 0u },
        { 7, 4186985268268972192u, "sellsCount", 6, 0, 0, 0u },
        { 8, 2522355890478642010u, "childrenCount", 6, 0, 0, 0u },
        { 9, 13476460982055928637u, "shopId", 6, 8, 47, 17258122682559068502u },
        { 10, 8077128879093521018u, "label", 9, 0, 0, 0u },
        { 11, 10660599028470865808u, "info", 9, 0, 0, 0u },
    };
    // clang-format on
};
