#pragma once

// The stored form of one value of a feature.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::FeatureValue>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 13, 16673038751670374175u, "FeatureValue", 7 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 1784666686088314144u, "id", 6, 1, 0, 0u },
        { 2, 18111889469324156173u, "uid", 9, 34848, 13, 17253342006000553199u },
        { 3, 15723072699719246054u, "name", 9, 0, 0, 0u },
        { 4, 282516979414352074u, "value", 9, 0, 0, 0u },
        { 5, 462013994363969576u, "featureId", 6, 0, 0, 0u },
        { 6, 14300630201624773836u, "shopId", 6, 0, 0, 0u },
        { 7, 1694676196537179677u, "label", 9, 0, 0, 0u },
    };
    // clang-format on
};
