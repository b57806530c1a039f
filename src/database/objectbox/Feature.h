#pragma once

// The stored form of a product feature. Its ids may be chosen by the program.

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
