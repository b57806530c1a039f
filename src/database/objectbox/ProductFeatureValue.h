#pragma once

// The stored form of the link of a product (or variant) to a feature value. Its ids may be chosen by the
// program.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ProductFeatureValue
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::int64_t typeId = 0;
    QString type;
    std::int64_t fileId = 0;
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t featureId = 0;
    std::int64_t valueId = 0;

    bool operator==(const ProductFeatureValue &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ProductFeatureValue>
{
    using C = objectbox::ProductFeatureValue;
    static constexpr std::uint32_t entityId = 22;
    static constexpr std::uint32_t lastPropertyId = 9;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::typeId>(3, "typeId"),
        field<&C::type>(4, "type"),
        field<&C::fileId>(5, "fileId"),
        field<&C::productId>(6, "productId"),
        field<&C::variantId>(7, "variantId"),
        field<&C::featureId>(8, "featureId"),
        field<&C::valueId>(9, "valueId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ProductFeatureValue_
{
    static constexpr auto uid = objectstore::queryProperty<&ProductFeatureValue::uid>();
    static constexpr auto typeId = objectstore::queryProperty<&ProductFeatureValue::typeId>();
    static constexpr auto type = objectstore::queryProperty<&ProductFeatureValue::type>();
};

} // namespace objectbox
