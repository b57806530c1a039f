/*
 * Describes one purchase line to the object store as a plain struct, a compile-time list of its
 * properties and the matching model rows, with query handles beside them. The list and the rows
 * must agree on ids and names, and both skip the retired id. No code here links a line to its
 * purchase or works out its amounts; callers set those values themselves.
 */
#pragma once

// The stored form of a line of a purchase.
// Property id 23 is retired: its slot stays empty and is never read.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct PurchaseProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    // Not a unique key here: its model row has no flags and no index, so a second line with the
    // same uid does not replace the first on that account.
    QString uid;
    std::optional<QString> reference;
    std::int64_t userId = 0;
    std::int64_t quantity = 0;
    std::int64_t day = 0;
    double unitPrice = 0;
    // Stored as given, not computed. Raising quantity from 3 to 4 at a unitPrice of 5 leaves
    // totalAmount at 15 until the caller sets 20.
    double totalAmount = 0;
    double totalWithoutReductionPrice = 0;
    QString discountType;
    double discount = 0;
    double discountPrice = 0;
    std::int64_t status = 0;
    // Optional, so a line can exist with no purchase id, which is not the same as id 0. The model
    // stores it as a plain integer without an index.
    std::optional<std::int64_t> purchaseId;
    std::int64_t batchItemsCount = 0;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t collectionId = 0;
    std::int64_t productId = 0;
    std::int64_t variantId = 0;
    std::int64_t productAttributeValueId = 0;
    std::int64_t shopId = 0;
    std::int64_t sellId = 0;
    std::int64_t warehouseId = 0;
    // Name and SKU are held in the line itself beside productId, so they can be read without the
    // product, and a change to the product does not alter them here.
    QString productName;
    QString productSku;

    // Covers every member, id included. A missing reference is unequal to one holding an empty
    // text, and a NaN in any amount makes a line unequal even to itself.
    bool operator==(const PurchaseProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::PurchaseProduct>
{
    using C = objectbox::PurchaseProduct;
    static constexpr std::uint32_t entityId = 24;
    // The highest id in use, not the number of fields: there are 26 fields, since 23 is skipped.
    // The next new property takes 28, and the entity row must be raised with it.
    static constexpr std::uint32_t lastPropertyId = 27;
    // Ids are written out rather than taken from the position: sellId is the 23rd entry but has id
    // 24. Closing the gap by renumbering would bind the later members to the wrong stored
    // properties.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::userId>(4, "userId"),
        field<&C::quantity>(5, "quantity"),
        field<&C::day>(6, "day"),
        field<&C::unitPrice>(7, "unitPrice"),
        field<&C::totalAmount>(8, "totalAmount"),
        field<&C::totalWithoutReductionPrice>(9, "totalWithoutReductionPrice"),
        field<&C::discountType>(10, "discountType"),
        field<&C::discount>(11, "discount"),
        field<&C::discountPrice>(12, "discountPrice"),
        field<&C::status>(13, "status"),
        field<&C::purchaseId>(14, "purchaseId"),
        field<&C::batchItemsCount>(15, "batchItemsCount"),
        field<&C::type>(16, "type"),
        field<&C::typeId>(17, "typeId"),
        field<&C::collectionId>(18, "collectionId"),
        field<&C::productId>(19, "productId"),
        field<&C::variantId>(20, "variantId"),
        field<&C::productAttributeValueId>(21, "productAttributeValueId"),
        field<&C::shopId>(22, "shopId"),
        field<&C::sellId>(24, "sellId"),
        field<&C::warehouseId>(25, "warehouseId"),
        field<&C::productName>(26, "productName"),
        field<&C::productSku>(27, "productSku"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct PurchaseProduct_
{
    // The line's own id can be queried here, which Purchase_ does not offer. There is no handle
    // for purchaseId, so filtering by purchase through this struct needs one added first.
    static constexpr auto id = objectstore::queryProperty<&PurchaseProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&PurchaseProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&PurchaseProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&PurchaseProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&PurchaseProduct::typeId>();
    // Neither shopId nor warehouseId is indexed for lines, although both are for purchases.
    static constexpr auto shopId = objectstore::queryProperty<&PurchaseProduct::shopId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&PurchaseProduct::warehouseId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::PurchaseProduct>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 24, 14960523602502991458u, "PurchaseProduct", 27 };
    // These rows mirror the field list, including the jump from 22 to 24. All index ids are 0, so
    // no property here has an index; adding one means giving its row an index id and index uid not
    // used elsewhere in the model.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 397074172542832035u, "id", 6, 1, 0, 0u },
        { 2, 15724996958743671204u, "uid", 9, 0, 0, 0u },
        { 3, 8746049835334107755u, "reference", 9, 0, 0, 0u },
        { 4, 9591446908163253860u, "userId", 6, 0, 0, 0u },
        { 5, 1799464634545637863u, "quantity", 6, 0, 0, 0u },
        { 6, 6634890130455375020u, "day", 6, 0, 0, 0u },
        { 7, 9342376262392319733u, "unitPrice", 8, 0, 0, 0u },
        { 8, 14612002778849570764u, "totalAmount", 8, 0, 0, 0u },
        { 9, 8976356579274818634u, "totalWithoutReductionPrice", 8, 0, 0, 0u },
        { 10, 11684617803522333793u, "discountType", 9, 0, 0, 0u },
        { 11, 15265263379627510441u, "discount", 8, 0, 0, 0u },
        { 12, 1749992086887963182u, "discountPrice", 8, 0, 0, 0u },
        { 13, 16442088539696625312u, "status", 6, 0, 0, 0u },
        { 14, 11327186728882316160u, "purchaseId", 6, 0, 0, 0u },
        { 15, 12387485257539206437u, "batchItemsCount", 6, 0, 0, 0u },
        { 16, 9717451222876408798u, "type", 9, 0, 0, 0u },
        { 17, 17141476058617945219u, "typeId", 6, 0, 0, 0u },
        { 18, 7655548147097802859u, "collectionId", 6, 0, 0, 0u },
        { 19, 10067575280007516848u, "productId", 6, 0, 0, 0u },
        { 20, 3576666056011601458u, "variantId", 6, 0, 0, 0u },
        { 21, 12726263094824321689u, "productAttributeValueId", 6, 0, 0, 0u },
        { 22, 10477687909474361807u, "shopId", 6, 0, 0, 0u },
        { 24, 15647557968239323963u, "sellId", 6, 0, 0, 0u },
        { 25, 16245136776864282296u, "warehouseId", 6, 0, 0, 0u },
        { 26, 79134731860569270u, "productName", 9, 0, 0, 0u },
        { 27, 469985074870783210u, "productSku", 9, 0, 0, 0u },
    };
    // clang-format on
};
