#pragma once

// The stored form of a product variant.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Variant>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 36, 18378962402191587489u, "Variant", 22 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 12828876897582012566u, "id", 6, 1, 0, 0u },
        { 2, 18173251662011189159u, "uid", 9, 34848, 35, 17251505821581819279u },
        { 3, 4503826113313628032u, "name", 9, 0, 0, 0u },
        { 4, 16906250246121230143u, "description", 9, 0, 0, 0u },
        { 5, 4358263882675292199u, "stock", 6, 0, 0, 0u },
        { 6, 16649132286782623940u, "price", 8, 0, 0, 0u },
        { 7, 18035888104861595299u, "costPrice", 8, 0, 0, 0u },
        { 8, 2418483833005899917u, "originalPrice", 8, 0, 0, 0u },
        { 9, 15272307682595714385u, "profit", 8, 0, 0, 0u },
        { 10, 10616160293884246233u, "profitType", 9, 0, 0, 0u },
        { 11, 1947735526837366868u, "reduction", 8, 0, 0, 0u },
        { 12, 6259957858024938076u, "reductionType", 9, 0, 0, 0u },
        { 13, 15194048233889625869u, "currencyCode", 9, 0, 0, 0u },
        { 14, 12505295232059779443u, "label", 9, 0, 0, 0u },
        { 15, 18044112674808874431u, "info", 9, 0, 0, 0u },
        { 16, 13610784226634172127u, "productId", 6, 8, 50, 17257134221605496038u },
        { 17, 7589876023716426410u, "shopId", 6, 8, 51, 17257135321117124249u },
        { 18, 9332075707230734128u, "fileId", 6, 0, 0, 0u },
        { 19, 3796725750085748534u, "attributes", 27, 0, 0, 0u },
        { 20, 6600157107695730260u, "features", 27, 0, 0, 0u },
        { 21, 14307748109744642804u, "sku", 9, 0, 0, 0u },
        { 22, 912553910132647612u, "stocks", 27, 0, 0, 0u },
    };
    // clang-format on
};
