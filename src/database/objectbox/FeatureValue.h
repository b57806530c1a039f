#pragma once

// The stored form of one value of a feature.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct FeatureValue
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString value;
    std::int64_t featureId = 0;
    std::optional<std::int64_t> shopId;
    std::optional<QString> label; // JSON text of {"en", "fr"}

    bool operator==(const FeatureValue &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::FeatureValue>
{
    using C = objectbox::FeatureValue;
    static constexpr std::uint32_t entityId = 13;
    static constexpr std::uint32_t lastPropertyId = 7;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::value>(4, "value"),
        field<&C::featureId>(5, "featureId"),
        field<&C::shopId>(6, "shopId"),
        field<&C::label>(7, "label"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct FeatureValue_
{
    static constexpr auto uid = objectstore::queryProperty<&FeatureValue::uid>();
    static constexpr auto featureId = objectstore::queryProperty<&FeatureValue::featureId>();
};

} // namespace objectbox
