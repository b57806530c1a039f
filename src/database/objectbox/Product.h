#pragma once

// The stored form of a product.
// Property id 43 is retired: its slot stays empty and is never read.

#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Product
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString title;
    QString description;
    QString link;
    QString youtubeLink;
    QString phone;
    double price = 0;
    bool isService = false;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    QString profitType = QStringLiteral("amount");
    double reduction = 0;
    QString reductionType;
    QString currencyCode;
    std::int64_t quantity = 0;
    std::int64_t stock = 0;
    double collectionPrice = 0;
    std::int64_t status = 0;
    std::int64_t orderProductsCount = 0;
    std::int64_t wishesCount = 0;
    std::int64_t wish = 0;
    bool isNew = false;
    std::int64_t hasVariants = 0;
    std::optional<QString> name; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    double rating = 0;
    std::int64_t reviewsCount = 0;
    bool cod = false;
    std::int64_t maxCod = 0;
    std::int64_t minCod = 0;
    std::int64_t userId = 0;
    std::optional<std::int64_t> variantId = 0;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> categoryId;
    QList<qint64> shops;
    QList<qint64> friends;
    QList<qint64> plugs;
    QList<qint64> vendors;
    QList<qint64> photos;
    QList<qint64> documents;
    QList<qint64> categories;
    QList<qint64> types;
    QList<qint64> cities;
    QList<qint64> attributes;
    QList<qint64> collections;
    QList<qint64> features;
    QStringList unsavedPhotos;
    QString sku;
    QList<qint64> stocks;
    std::int64_t viewsCount = 0;

    bool operator==(const Product &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Product>
{
    using C = objectbox::Product;
    static constexpr std::uint32_t entityId = 19;
    static constexpr std::uint32_t lastPropertyId = 54;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::title>(3, "title"),
        field<&C::description>(4, "description"),
        field<&C::link>(5, "link"),
        field<&C::youtubeLink>(6, "youtubeLink"),
        field<&C::phone>(7, "phone"),
        field<&C::price>(8, "price"),
        field<&C::isService>(9, "isService"),
        field<&C::costPrice>(10, "costPrice"),
        field<&C::originalPrice>(11, "originalPrice"),
        field<&C::profit>(12, "profit"),
        field<&C::profitType>(13, "profitType"),
        field<&C::reduction>(14, "reduction"),
        field<&C::reductionType>(15, "reductionType"),
        field<&C::currencyCode>(16, "currencyCode"),
        field<&C::quantity>(17, "quantity"),
        field<&C::stock>(18, "stock"),
        field<&C::collectionPrice>(19, "collectionPrice"),
        field<&C::status>(20, "status"),
        field<&C::orderProductsCount>(21, "orderProductsCount"),
        field<&C::wishesCount>(22, "wishesCount"),
        field<&C::wish>(23, "wish"),
        field<&C::isNew>(24, "isNew"),
        field<&C::hasVariants>(25, "hasVariants"),
        field<&C::name>(26, "name"),
        field<&C::info>(27, "info"),
        field<&C::rating>(28, "rating"),
        field<&C::reviewsCount>(29, "reviewsCount"),
        field<&C::cod>(30, "cod"),
        field<&C::maxCod>(31, "maxCod"),
        field<&C::minCod>(32, "minCod"),
        field<&C::userId>(33, "userId"),
        field<&C::variantId>(34, "variantId"),
        field<&C::shopId>(35, "shopId"),
        field<&C::cityId>(36, "cityId"),
        field<&C::categoryId>(37, "categoryId"),
        field<&C::shops>(38, "shops"),
        field<&C::friends>(39, "friends"),
        field<&C::plugs>(40, "plugs"),
        field<&C::vendors>(41, "vendors"),
        field<&C::photos>(42, "photos"),
        field<&C::documents>(44, "documents"),
        field<&C::categories>(45, "categories"),
        field<&C::types>(46, "types"),
        field<&C::cities>(47, "cities"),
        field<&C::attributes>(48, "attributes"),
        field<&C::collections>(49, "collections"),
        field<&C::features>(50, "features"),
        field<&C::unsavedPhotos>(51, "unsavedPhotos"),
        field<&C::sku>(52, "sku"),
        field<&C::stocks>(53, "stocks"),
        field<&C::viewsCount>(54, "viewsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Product_
{
    static constexpr auto uid = objectstore::queryProperty<&Product::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Product::shopId>();
};

} // namespace objectbox
