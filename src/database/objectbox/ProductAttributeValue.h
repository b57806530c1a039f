#pragma once

// The stored form of the link of a product (or variant) to an attribute value, with its price.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ProductAttributeValue
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::int64_t shopId = 0;
    std::int64_t fileId = 0;
    std::int64_t quantity = 0;
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString currencyCode;
    QString profitType;
    double reduction = 0;
    QString reductionType;
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t attributeId = 0;
    std::int64_t valueId = 0;

    bool operator==(const ProductAttributeValue &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ProductAttributeValue>
{
    using C = objectbox::ProductAttributeValue;
    static constexpr std::uint32_t entityId = 20;
    static constexpr std::uint32_t lastPropertyId = 17;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::shopId>(3, "shopId"),
        field<&C::fileId>(4, "fileId"),
        field<&C::quantity>(5, "quantity"),
        field<&C::price>(6, "price"),
        field<&C::costPrice>(7, "costPrice"),
        field<&C::originalPrice>(8, "originalPrice"),
        field<&C::profit>(9, "profit"),
        field<&C::currencyCode>(10, "currencyCode"),
        field<&C::profitType>(11, "profitType"),
        field<&C::reduction>(12, "reduction"),
        field<&C::reductionType>(13, "reductionType"),
        field<&C::productId>(14, "productId"),
        field<&C::variantId>(15, "variantId"),
        field<&C::attributeId>(16, "attributeId"),
        field<&C::valueId>(17, "valueId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ProductAttributeValue_
{
    static constexpr auto uid = objectstore::queryProperty<&ProductAttributeValue::uid>();
    static constexpr auto productId = objectstore::queryProperty<&ProductAttributeValue::productId>();
    static constexpr auto variantId = objectstore::queryProperty<&ProductAttributeValue::variantId>();
    static constexpr auto attributeId = objectstore::queryProperty<&ProductAttributeValue::attributeId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ProductAttributeValue>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 20, 3134147937738323930u, "ProductAttributeValue", 17 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 9570025951295356203u, "id", 6, 1, 0, 0u },
        { 2, 17702912208492123004u, "uid", 9, 34848, 19, 17253353001116835309u },
        { 3, 17916554643596969943u, "shopId", 6, 0, 0, 0u },
        { 4, 11587107531472958925u, "fileId", 6, 0, 0, 0u },
        { 5, 8296505378752390511u, "quantity", 6, 0, 0, 0u },
        { 6, 11205195760508017863u, "price", 8, 0, 0, 0u },
        { 7, 5207365319002300608u, "costPrice", 8, 0, 0, 0u },
        { 8, 12456345472782194514u, "originalPrice", 8, 0, 0, 0u },
        { 9, 11907909910460037764u, "profit", 8, 0, 0, 0u },
        { 10, 9332689516472962092u, "currencyCode", 9, 0, 0, 0u },
        { 11, 14245973722761196844u, "profitType", 9, 0, 0, 0u },
        { 12, 14379254363769958059u, "reduction", 8, 0, 0, 0u },
        { 13, 8477302304506671251u, "reductionType", 9, 0, 0, 0u },
        { 14, 10536960647067756376u, "productId", 6, 0, 0, 0u },
        { 15, 7615963425365981898u, "variantId", 6, 0, 0, 0u },
        { 16, 5222004663558331567u, "attributeId", 6, 0, 0, 0u },
        { 17, 7678150859244487194u, "valueId", 6, 0, 0, 0u },
    };
    // clang-format on
};
