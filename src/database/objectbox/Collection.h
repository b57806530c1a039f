/*
 * Maps a value struct of 36 properties to the object store: text, amounts, counters, flags and
 * lists of 64-bit numbers. The struct carries the data, EntityDescription binds its members to
 * property ids at compile time, and StoredModel gives the same ids their permanent uids, type
 * codes and indexes. The two properties with an index, uid and shopId, are also the two that
 * Collection_ offers to queries. Collection is one of the types in CatalogueKinds, through which
 * bindCatalogueKinds passes it on for binding.
 */
#pragma once

// The stored form of a collection (bundle or wish list).

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Collection
{
    std::optional<std::int64_t> id; // none until the store gives one
    // Starts as a null string, which Qt compares equal to an empty one, so two collections left
    // without a uid hold equal keys.
    QString uid; // unique key: a second object with it replaces the first
    QString title;
    QString photo;
    QString description;
    QString currencyCode;
    // Amounts are doubles and compare exactly: a price computed as 0.1 + 0.2 does not equal one
    // set to 0.3.
    double price = 0;
    double costPrice = 0;
    double originalPrice = 0;
    double profit = 0;
    // Stored apart from profit, as reductionType is from reduction. Nothing in the struct keeps a
    // number and its type text in step, so set them together.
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
    // An integer, not a bool: its type code in the model is 6, where home and canBuy have 1.
    std::int64_t wish = 0;
    double rating = 0;
    std::int64_t reviewsCount = 0;
    std::int64_t orderProductsCount = 0;
    // The struct keeps the JSON as one string and neither parses nor checks it. No value and an
    // empty string are different states and compare unequal.
    std::optional<QString> name; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    // These lists hold bare 64-bit numbers, type code 27 in the model, and declare no link to
    // other records. Order and duplicates count in comparisons, so {1, 2} differs from {2, 1}.
    QList<qint64> products;
    QList<qint64> suggestedProducts;
    QList<qint64> photos;
    QList<qint64> categories;
    QList<qint64> variants;
    QList<qint64> attributes;
    // Declaration order follows property id order: attributes is 32 and sku is 33. A new member
    // goes last, with id 37.
    QString sku;
    std::int64_t productsCount = 0;
    QList<qint64> stocks;
    std::int64_t viewsCount = 0;

    // Members are compared in declaration order up to the first difference, so collections with
    // different ids are told apart before any list is walked.
    bool operator==(const Collection &) const = default;
};

} // namespace objectbox

// Has to be declared before any code that would instantiate the description for Collection, since
// C++ does not allow a specialization after such a use.
template<> struct objectstore::EntityDescription<objectbox::Collection>
{
    using C = objectbox::Collection;
    // The same 8 opens the entity row below, and the two have to agree.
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
    // Backed by index 41 in the model, while the shopId of Category has no index.
    static constexpr auto shopId = objectstore::queryProperty<&Collection::shopId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Collection>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 8, 5016722868882491148u, "Collection", 36 };
    // Only uid and shopId have a non-zero index id and index uid, and their flags differ too:
    // 34848 on uid, the unique key, and 8 on shopId, where many collections may share a value.
    // Change flags, index id and index uid together, as one without the others leaves the row
    // inconsistent.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 18373064928757415821u, "id", 6, 1, 0, 0u },
        { 2, 6614565738473299602u, "uid", 9, 34848, 8, 10735617149319405873u },
        { 3, 7148915455704699078u, "title", 9, 0, 0, 0u },
        { 4, 7137501054340077332u, "photo", 9, 0, 0, 0u },
        { 5, 4892881099936764122u, "description", 9, 0, 0, 0u },
        { 6, 6027660588376593794u, "currencyCode", 9, 0, 0, 0u },
        { 7, 17934846335464804925u, "price", 8, 0, 0, 0u },
        { 8, 4861113543475782986u, "costPrice", 8, 0, 0, 0u },
        { 9, 17849133958530161976u, "originalPrice", 8, 0, 0, 0u },
        { 10, 2463070614055388122u, "profit", 8, 0, 0, 0u },
        { 11, 9275173679833595194u, "profitType", 9, 0, 0, 0u },
        { 12, 10266635254381617121u, "reduction", 8, 0, 0, 0u },
        { 13, 12731559239320464265u, "reductionType", 9, 0, 0, 0u },
        { 14, 6498494329618452722u, "status", 6, 0, 0, 0u },
        { 15, 1833906493700163054u, "stock", 6, 0, 0, 0u },
        { 16, 8559438945062013479u, "home", 1, 0, 0, 0u },
        { 17, 4664771760636567106u, "canBuy", 1, 0, 0, 0u },
        { 18, 6740129186451467070u, "userId", 6, 0, 0, 0u },
        { 19, 3203114739305061841u, "shopId", 6, 8, 41, 17258124881582324924u },
        { 20, 12476321140464998390u, "wishesCount", 6, 0, 0, 0u },
        { 21, 17396713561966022599u, "wish", 6, 0, 0, 0u },
        { 22, 12183810379737759797u, "rating", 8, 0, 0, 0u },
        { 23, 16994739556538481636u, "reviewsCount", 6, 0, 0, 0u },
        { 24, 10874247319056452563u, "orderProductsCount", 6, 0, 0, 0u },
        { 25, 2080419553556416915u, "name", 9, 0, 0, 0u },
        { 26, 13965767335787441996u, "info", 9, 0, 0, 0u },
        { 27, 1675107023229321188u, "products", 27, 0, 0, 0u },
        { 28, 16082328254738464115u, "suggestedProducts", 27, 0, 0, 0u },
        { 29, 4217303157075559429u, "photos", 27, 0, 0, 0u },
        { 30, 17961403014023242236u, "categories", 27, 0, 0, 0u },
        { 31, 7965031549379881334u, "variants", 27, 0, 0, 0u },
        { 32, 11249563736593537337u, "attributes", 27, 0, 0, 0u },
        { 33, 5307043003220185017u, "sku", 9, 0, 0, 0u },
        { 34, 17186849600501734875u, "productsCount", 6, 0, 0, 0u },
        { 35, 9711041960490617287u, "stocks", 27, 0, 0, 0u },
        { 36, 12552771190260782213u, "viewsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
