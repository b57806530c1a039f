#pragma once

// The stored form of a product category.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Category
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
    std::optional<std::int64_t> parentId;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    std::int64_t followsCount = 0;
    std::int64_t followed = 0;
    std::int64_t viewsCount = 0;

    bool operator==(const Category &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Category>
{
    using C = objectbox::Category;
    static constexpr std::uint32_t entityId = 6;
    static constexpr std::uint32_t lastPropertyId = 15;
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
        field<&C::parentId>(10, "parentId"),
        field<&C::label>(11, "label"),
        field<&C::info>(12, "info"),
        field<&C::followsCount>(13, "followsCount"),
        field<&C::followed>(14, "followed"),
        field<&C::viewsCount>(15, "viewsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Category_
{
    static constexpr auto uid = objectstore::queryProperty<&Category::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Category::shopId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Category>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 6, 3357491693305544104u, "Category", 15 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 13012355825492919341u, "id", 6, 1, 0, 0u },
        { 2, 12219659064803691954u, "uid", 9, 34848, 6, 10735610552249636607u },
        { 3, 2294559569047105587u, "name", 9, 0, 0, 0u },
        { 4, 17247493408113315892u, "photo", 9, 0, 0, 0u },
        { 5, 4042811949855217402u, "description", 9, 0, 0, 0u },
        { 6, 5828840196426583186u, "status", 6, 0, 0, 0u },
        { 7, 9108801237098169868u, "sellsCount", 6, 0, 0, 0u },
        { 8, 9002019177713543670u, "childrenCount", 6, 0, 0, 0u },
        { 9, 14545414424710568625u, "shopId", 6, 0, 0, 0u },
        { 10, 12274336748243005869u, "parentId", 6, 0, 0, 0u },
        { 11, 13759277831529864782u, "label", 9, 0, 0, 0u },
        { 12, 14180188826254952684u, "info", 9, 0, 0, 0u },
        { 13, 10138855619168935825u, "followsCount", 6, 0, 0, 0u },
        { 14, 9119670101905420436u, "followed", 6, 0, 0, 0u },
        { 15, 12900268402515811301u, "viewsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
