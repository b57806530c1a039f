#pragma once

// The stored form of the link of a product (or variant) to a feature value. Its ids may be chosen by the
// program.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ProductFeatureValue>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 22, 15991108689590017824u, "ProductFeatureValue", 9 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 16063999066918201313u, "id", 6, 129, 0, 0u },
        { 2, 6527451640486057270u, "uid", 9, 34848, 21, 17252350246512096102u },
        { 3, 3556573252525360905u, "typeId", 6, 0, 0, 0u },
        { 4, 14438419593786885924u, "type", 9, 0, 0, 0u },
        { 5, 15148315017110050103u, "fileId", 6, 0, 0, 0u },
        { 6, 18378791890734755246u, "productId", 6, 0, 0, 0u },
        { 7, 137630865260475416u, "variantId", 6, 0, 0, 0u },
        { 8, 7884437174947514071u, "featureId", 6, 0, 0, 0u },
        { 9, 12179538909149309344u, "valueId", 6, 0, 0, 0u },
    };
    // clang-format on
};
