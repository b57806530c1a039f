#pragma once

// The stored form of a product feature. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Feature
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString description;
    std::int64_t shopId = 0;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    QList<qint64> values;

    bool operator==(const Feature &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Feature>
{
    using C = objectbox::Feature;
    static constexpr std::uint32_t entityId = 12;
    static constexpr std::uint32_t lastPropertyId = 8;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::description>(4, "description"),
        field<&C::shopId>(5, "shopId"),
        field<&C::label>(6, "label"),
        field<&C::info>(7, "info"),
        field<&C::values>(8, "values"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Feature_
{
    static constexpr auto uid = objectstore::queryProperty<&Feature::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Feature::shopId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Feature>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 12, 1735897562524583198u, "Feature", 8 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 17552135256986775215u, "id", 6, 129, 0, 0u },
        { 2, 11432401012617825584u, "uid", 9, 34848, 12, 17253340906488924988u },
        { 3, 10848773135055363497u, "name", 9, 0, 0, 0u },
        { 4, 17911071081361961460u, "description", 9, 0, 0, 0u },
        { 5, 47569846905634147u, "shopId", 6, 0, 0, 0u },
        { 6, 823112313005308632u, "label", 9, 0, 0, 0u },
        { 7, 1339498342894857082u, "info", 9, 0, 0, 0u },
        { 8, 16106221283850680552u, "values", 27, 0, 0, 0u },
    };
    // clang-format on
};
