#pragma once

// The stored form of a product.
// Property id 43 is retired: its slot stays empty and is never read.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Product>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 19, 1164720933322972895u, "Product", 54 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 7940903512378563660u, "id", 6, 1, 0, 0u },
        { 2, 3344117594578707065u, "uid", 9, 34848, 18, 17253351901605207098u },
        { 3, 9148342334301523461u, "title", 9, 0, 0, 0u },
        { 4, 2430979003948335549u, "description", 9, 0, 0, 0u },
        { 5, 749222844532551133u, "link", 9, 0, 0, 0u },
        { 6, 4358926482067580458u, "youtubeLink", 9, 0, 0, 0u },
        { 7, 18007938482777450371u, "phone", 9, 0, 0, 0u },
        { 8, 9778104585457595246u, "price", 8, 0, 0, 0u },
        { 9, 18140375130025601912u, "isService", 1, 0, 0, 0u },
        { 10, 11362575075304715353u, "costPrice", 8, 0, 0, 0u },
        { 11, 123167110814178327u, "originalPrice", 8, 0, 0, 0u },
        { 12, 14467072288872030579u, "profit", 8, 0, 0, 0u },
        { 13, 6213820533472237995u, "profitType", 9, 0, 0, 0u },
        { 14, 9005455518716366878u, "reduction", 8, 0, 0, 0u },
        { 15, 16482707423864746494u, "reductionType", 9, 0, 0, 0u },
        { 16, 2965550934883864143u, "currencyCode", 9, 0, 0, 0u },
        { 17, 11376684293617251644u, "quantity", 6, 0, 0, 0u },
        { 18, 352888938733390913u, "stock", 6, 0, 0, 0u },
        { 19, 13742170647412273730u, "collectionPrice", 8, 0, 0, 0u },
        { 20, 9893578453705597067u, "status", 6, 0, 0, 0u },
        { 21, 9066921776828879090u, "orderProductsCount", 6, 0, 0, 0u },
        { 22, 10528626139764841337u, "wishesCount", 6, 0, 0, 0u },
        { 23, 13557101539802499250u, "wish", 6, 0, 0, 0u },
        { 24, 7386601885026819637u, "isNew", 1, 0, 0, 0u },
        { 25, 7463443462361966329u, "hasVariants", 6, 0, 0, 0u },
        { 26, 10392285139058002402u, "name", 9, 0, 0, 0u },
        { 27, 9745933675449341329u, "info", 9, 0, 0, 0u },
        { 28, 10397686203166943612u, "rating", 8, 0, 0, 0u },
        { 29, 18027736249638065561u, "reviewsCount", 6, 0, 0, 0u },
        { 30, 10596071878427200709u, "cod", 1, 0, 0, 0u },
        { 31, 15854653180856438769u, "maxCod", 6, 0, 0, 0u },
        { 32, 16819105825383719995u, "minCod", 6, 0, 0, 0u },
        { 33, 7052794575896953131u, "userId", 6, 0, 0, 0u },
        { 34, 17257548743332541767u, "variantId", 6, 0, 0, 0u },
        { 35, 3184985237631391440u, "shopId", 6, 8, 43, 17258127080605581346u },
        { 36, 16355582734477791011u, "cityId", 6, 0, 0, 0u },
        { 37, 10489719829034273344u, "categoryId", 6, 0, 0, 0u },
        { 38, 6096402716545341074u, "shops", 27, 0, 0, 0u },
        { 39, 15309043417308157510u, "friends", 27, 0, 0, 0u },
        { 40, 10064974255989388162u, "plugs", 27, 0, 0, 0u },
        { 41, 9262752002665419316u, "vendors", 27, 0, 0, 0u },
        { 42, 17378806430604942364u, "photos", 27, 0, 0, 0u },
        { 44, 8259684715972540825u, "documents", 27, 0, 0, 0u },
        { 45, 1987380031192924441u, "categories", 27, 0, 0, 0u },
        { 46, 1987731641622846678u, "types", 27, 0, 0, 0u },
        { 47, 7746245062069910054u, "cities", 27, 0, 0, 0u },
        { 48, 9880393250588097968u, "attributes", 27, 0, 0, 0u },
        { 49, 3757213130705255978u, "collections", 27, 0, 0, 0u },
        { 50, 1385427314787534246u, "features", 27, 0, 0, 0u },
        { 51, 1363853112741039448u, "unsavedPhotos", 30, 0, 0, 0u },
        { 52, 2262353183854987166u, "sku", 9, 0, 0, 0u },
        { 53, 12727596672725252342u, "stocks", 27, 0, 0, 0u },
        { 54, 4721826139398385684u, "viewsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
