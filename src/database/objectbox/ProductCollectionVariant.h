#pragma once

// The stored form of the link of a product or variant to a collection, with a quantity. Its ids may be chosen
// by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ProductCollectionVariant
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t collectionId = 0;
    std::int64_t quantity = 0;

    bool operator==(const ProductCollectionVariant &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ProductCollectionVariant>
{
    using C = objectbox::ProductCollectionVariant;
    static constexpr std::uint32_t entityId = 21;
    static constexpr std::uint32_t lastPropertyId = 6;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::productId>(3, "productId"),
        field<&C::variantId>(4, "variantId"),
        field<&C::collectionId>(5, "collectionId"),
        field<&C::quantity>(6, "quantity"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ProductCollectionVariant_
{
    static constexpr auto uid = objectstore::queryProperty<&ProductCollectionVariant::uid>();
    static constexpr auto productId = objectstore::queryProperty<&ProductCollectionVariant::productId>();
    static constexpr auto collectionId
        = objectstore::queryProperty<&ProductCollectionVariant::collectionId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ProductCollectionVariant>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 21, 5358296926121151408u, "ProductCollectionVariant", 6 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 15008756273790282753u, "id", 6, 129, 0, 0u },
        { 2, 5333865463860832982u, "uid", 9, 34848, 20, 17252351346023724313u },
        { 3, 4137644629863355406u, "productId", 6, 0, 0, 0u },
        { 4, 16433140898822598904u, "variantId", 6, 0, 0, 0u },
        { 5, 14180673168490799405u, "collectionId", 6, 0, 0, 0u },
        { 6, 7611225599019109297u, "quantity", 6, 0, 0, 0u },
    };
    // clang-format on
};
