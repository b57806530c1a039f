#pragma once

// The stored form of a collection (bundle or wish list).

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Collection
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString title;
    QString photo;
    QString description;
    QString currencyCode;
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString profitType;
    double reduction = 0;
    QString reductionType;
    std::int64_t status = 0;
    std::int64_t stock = 0;
    bool home = false;
    bool canBuy = false;
    std::int64_t userId = 0;
    std::optional<std::int64_t> shopId;
    std::int64_t wishesCount = 0;
    std::int64_t wish = 0;
    double rating = 0;
    std::int64_t reviewsCount = 0;
    std::int64_t orderProductsCount = 0;
    std::optional<QString> name; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    QList<qint64> products;
    QList<qint64> suggestedProducts;
    QList<qint64> photos;
    QList<qint64> categories;
    QList<qint64> variants;
    QList<qint64> attributes;
    QString sku;
    std::int64_t productsCount = 0;
    QList<qint64> stocks;
    std::int64_t viewsCount = 0;

    bool operator==(const Collection &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Collection>
{
    using C = objectbox::Collection;
    static constexpr std::uint32_t entityId = 8;
    static constexpr std::uint32_t lastPropertyId = 36;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::title>(3, "title"),
        field<&C::photo>(4, "photo"),
        field<&C::description>(5, "description"),
        field<&C::currencyCode>(6, "currencyCode"),
        field<&C::price>(7, "price"),
        field<&C::costPrice>(8, "costPrice"),
        field<&C::originalPrice>(9, "originalPrice"),
        field<&C::profit>(10, "profit"),
        field<&C::profitType>(11, "profitType"),
        field<&C::reduction>(12, "reduction"),
        field<&C::reductionType>(13, "reductionType"),
        field<&C::status>(14, "status"),
        field<&C::stock>(15, "stock"),
        field<&C::home>(16, "home"),
        field<&C::canBuy>(17, "canBuy"),
        field<&C::userId>(18, "userId"),
        field<&C::shopId>(19, "shopId"),
        field<&C::wishesCount>(20, "wishesCount"),
        field<&C::wish>(21, "wish"),
        field<&C::rating>(22, "rating"),
        field<&C::reviewsCount>(23, "reviewsCount"),
        field<&C::orderProductsCount>(24, "orderProductsCount"),
        field<&C::name>(25, "name"),
        field<&C::info>(26, "info"),
        field<&C::products>(27, "products"),
        field<&C::suggestedProducts>(28, "suggestedProducts"),
        field<&C::photos>(29, "photos"),
        field<&C::categories>(30, "categories"),
        field<&C::variants>(31, "variants"),
        field<&C::attributes>(32, "attributes"),
        field<&C::sku>(33, "sku"),
        field<&C::productsCount>(34, "productsCount"),
        field<&C::stocks>(35, "stocks"),
        field<&C::viewsCount>(36, "viewsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Collection_
{
    static constexpr auto uid = objectstore::queryProperty<&Collection::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Collection::shopId>();
};

} // namespace objectbox
