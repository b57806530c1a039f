#pragma once

// The stored form of the link of a product (or variant) to an attribute value, with its price.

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
