#pragma once

// The stored form of an attribute (or a product's attribute with its price).

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Attribute
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> productAttributeId;
    std::optional<std::int64_t> attributeId;
    QString name;
    QString description;
    QString type;
    std::int64_t quantity = 0;
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString profitType;
    double reduction = 0;
    QString reductionType;
    QString currencyCode;
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t shopId = 0;
    std::int64_t valueId = 0;
    std::int64_t fileId = 0;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    QList<qint64> values;

    bool operator==(const Attribute &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Attribute>
{
    using C = objectbox::Attribute;
    static constexpr std::uint32_t entityId = 2;
    static constexpr std::uint32_t lastPropertyId = 24;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::productAttributeId>(3, "productAttributeId"),
        field<&C::attributeId>(4, "attributeId"),
        field<&C::name>(5, "name"),
        field<&C::description>(6, "description"),
        field<&C::type>(7, "type"),
        field<&C::quantity>(8, "quantity"),
        field<&C::price>(9, "price"),
        field<&C::costPrice>(10, "costPrice"),
        field<&C::originalPrice>(11, "originalPrice"),
        field<&C::profit>(12, "profit"),
        field<&C::profitType>(13, "profitType"),
        field<&C::reduction>(14, "reduction"),
        field<&C::reductionType>(15, "reductionType"),
        field<&C::currencyCode>(16, "currencyCode"),
        field<&C::productId>(17, "productId"),
        field<&C::variantId>(18, "variantId"),
        field<&C::shopId>(19, "shopId"),
        field<&C::valueId>(20, "valueId"),
        field<&C::fileId>(21, "fileId"),
        field<&C::label>(22, "label"),
        field<&C::info>(23, "info"),
        field<&C::values>(24, "values"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Attribute_
{
    static constexpr auto uid = objectstore::queryProperty<&Attribute::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Attribute::shopId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Attribute>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 2, 6288922779474012400u, "Attribute", 24 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 12532652927798781017u, "id", 6, 1, 0, 0u },
        { 2, 5526224704360921182u, "uid", 9, 34848, 2, 10735606154203123763u },
        { 3, 6491759344295896228u, "productAttributeId", 6, 0, 0, 0u },
        { 4, 7120413102879661369u, "attributeId", 6, 0, 0, 0u },
        { 5, 3006863819381220367u, "name", 9, 0, 0, 0u },
        { 6, 6159072004144580030u, "description", 9, 0, 0, 0u },
        { 7, 4068406166802808380u, "type", 9, 0, 0, 0u },
        { 8, 14187925301389727497u, "quantity", 6, 0, 0, 0u },
        { 9, 12558783253125166465u, "price", 8, 0, 0, 0u },
        { 10, 14799870872626233582u, "costPrice", 8, 0, 0, 0u },
        { 11, 10424462315912646012u, "originalPrice", 8, 0, 0, 0u },
        { 12, 5781164907112899318u, "profit", 8, 0, 0, 0u },
        { 13, 18214916797303510374u, "profitType", 9, 0, 0, 0u },
        { 14, 6646583328757796717u, "reduction", 8, 0, 0, 0u },
        { 15, 3131716431624120005u, "reductionType", 9, 0, 0, 0u },
        { 16, 2985771869632421430u, "currencyCode", 9, 0, 0, 0u },
        { 17, 9249350165968595014u, "productId", 6, 0, 0, 0u },
        { 18, 17578228446661659712u, "variantId", 6, 0, 0, 0u },
        { 19, 16732754101380205941u, "shopId", 6, 0, 0, 0u },
        { 20, 17224595954658288088u, "valueId", 6, 0, 0, 0u },
        { 21, 9567966317486290639u, "fileId", 6, 0, 0, 0u },
        { 22, 6878693837631090706u, "label", 9, 0, 0, 0u },
        { 23, 16728756941633250056u, "info", 9, 0, 0, 0u },
        { 24, 7147371192996032634u, "values", 27, 0, 0, 0u },
    };
    // clang-format on
};
