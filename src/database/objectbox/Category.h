#pragma once

// The stored form of a product category.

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
