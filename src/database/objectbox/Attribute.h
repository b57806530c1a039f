#pragma once

// The stored form of an attribute (or a product's attribute with its price).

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
