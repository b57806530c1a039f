#pragma once

// The stored form of a product variant.

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Variant
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString description;
    std::int64_t stock = 0;
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString profitType;
    double reduction = 0;
    QString reductionType;
    QString currencyCode;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    std::int64_t productId = 0;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> fileId;
    QList<qint64> attributes;
    QList<qint64> features;
    QString sku;
    QList<qint64> stocks;

    bool operator==(const Variant &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Variant>
{
    using C = objectbox::Variant;
    static constexpr std::uint32_t entityId = 36;
    static constexpr std::uint32_t lastPropertyId = 22;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::description>(4, "description"),
        field<&C::stock>(5, "stock"),
        field<&C::price>(6, "price"),
        field<&C::costPrice>(7, "costPrice"),
        field<&C::originalPrice>(8, "originalPrice"),
        field<&C::profit>(9, "profit"),
        field<&C::profitType>(10, "profitType"),
        field<&C::reduction>(11, "reduction"),
        field<&C::reductionType>(12, "reductionType"),
        field<&C::currencyCode>(13, "currencyCode"),
        field<&C::label>(14, "label"),
        field<&C::info>(15, "info"),
        field<&C::productId>(16, "productId"),
        field<&C::shopId>(17, "shopId"),
        field<&C::fileId>(18, "fileId"),
        field<&C::attributes>(19, "attributes"),
        field<&C::features>(20, "features"),
        field<&C::sku>(21, "sku"),
        field<&C::stocks>(22, "stocks"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Variant_
{
    static constexpr auto uid = objectstore::queryProperty<&Variant::uid>();
    static constexpr auto productId = objectstore::queryProperty<&Variant::productId>();
    static constexpr auto shopId = objectstore::queryProperty<&Variant::shopId>();
};

} // namespace objectbox
