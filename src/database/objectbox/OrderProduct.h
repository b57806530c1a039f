/*
 * Ties one plain value type to the object store by way of three tables that must agree. The struct
 * holds the data, the field list pairs each member with a property id and a stored name, and the
 * model rows repeat those ids and names with type codes and index data. Query handles are built
 * from the same member pointers, so a filter names a C++ member and not a text. Nothing here runs
 * on its own: it is compile-time data beside a struct with no behaviour but comparison. A new
 * property touches the struct, the field list, both last-id values and the model rows together.
 */
#pragma once

// The stored form of a line of an order.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// An aggregate, so designated initializers must follow the order of declaration. The stored ids
// come from the field list and not from this order, so moving a member leaves the stored layout
// alone but can break such initializers.
struct OrderProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::int64_t userId = 0;
    std::int64_t cartProductId = 0;
    std::int64_t cartId = 0;
    // None and 0 are different values here, while cartId above is a plain number that starts at 0
    // and cannot say "absent".
    std::optional<std::int64_t> orderId;
    // Tells a missing reference from an empty one. The plain QString members cannot do that in a
    // comparison, since Qt holds a null string equal to an empty one.
    std::optional<QString> reference;
    std::int64_t quantity = 0;
    std::int64_t day = 0;
    double price = 0;
    double totalPrice = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    bool buy = false;
    std::int64_t status = 0;
    std::optional<std::int64_t> groupId;
    QString type;
    std::int64_t typeId = 0;
    std::optional<std::int64_t> productId;
    std::optional<std::int64_t> variantId;
    std::optional<std::int64_t> collectionId;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> stockId;
    std::optional<std::int64_t> sellId;
    // Qt's qint64 and std::int64_t have the same width but can be distinct C++ types, so a list
    // like this does not simply pass as a range of the store's integers; storeIds() copies such
    // lists element by element.
    QList<qint64> products;
    std::int64_t warehouseId = 0;
    std::int64_t promotionId = 0;
    std::int64_t promotionItemId = 0;
    std::int64_t mediumId = 0;
    std::int64_t sourceId = 0;
    std::int64_t campaignId = 0;
    QList<qint64> trackables;
    std::int64_t stockLevel = 0;
    QString productName;
    QString productSku;
    std::int64_t deliveryProductsCount = 0;

    // Compares every member, id included: an object not yet stored differs from its stored copy
    // even when all else matches. Doubles are compared exactly, so a totalPrice summed as 0.1 +
    // 0.2 is not equal to one set to 0.3, and lists are equal only with the same order.
    bool operator==(const OrderProduct &) const = default;
};

} // namespace objectbox

// C++ requires a specialisation to be declared before anything instantiates the template for this
// type, so keep it ahead of code that stores or queries the struct.
template<> struct objectstore::EntityDescription<objectbox::OrderProduct>
{
    using C = objectbox::OrderProduct;
    // Written again as the first value of the model's entity row; the two must agree.
    static constexpr std::uint32_t entityId = 16;
    // The highest id in the list below, and also the last value of the entity row. A property
    // added next would take 39 and raise both.
    static constexpr std::uint32_t lastPropertyId = 38;
    // The member is bound by pointer and the stored name by text. Renaming a member therefore
    // stops the build here until the pointer is changed, while the text must stay as it is to go
    // on matching the model row with the same id.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::userId>(3, "userId"),
        field<&C::cartProductId>(4, "cartProductId"),
        field<&C::cartId>(5, "cartId"),
        field<&C::orderId>(6, "orderId"),
        field<&C::reference>(7, "reference"),
        field<&C::quantity>(8, "quantity"),
        field<&C::day>(9, "day"),
        field<&C::price>(10, "price"),
        field<&C::totalPrice>(11, "totalPrice"),
        field<&C::totalWithoutReductionPrice>(12, "totalWithoutReductionPrice"),
        field<&C::reductionType>(13, "reductionType"),
        field<&C::reduction>(14, "reduction"),
        field<&C::reductionPrice>(15, "reductionPrice"),
        field<&C::buy>(16, "buy"),
        field<&C::status>(17, "status"),
        field<&C::groupId>(18, "groupId"),
        field<&C::type>(19, "type"),
        field<&C::typeId>(20, "typeId"),
        field<&C::productId>(21, "productId"),
        field<&C::variantId>(22, "variantId"),
        field<&C::collectionId>(23, "collectionId"),
        field<&C::shopId>(24, "shopId"),
        field<&C::stockId>(25, "stockId"),
        field<&C::sellId>(26, "sellId"),
        field<&C::products>(27, "products"),
        field<&C::warehouseId>(28, "warehouseId"),
        field<&C::promotionId>(29, "promotionId"),
        field<&C::promotionItemId>(30, "promotionItemId"),
        field<&C::mediumId>(31, "mediumId"),
        field<&C::sourceId>(32, "sourceId"),
        field<&C::campaignId>(33, "campaignId"),
        field<&C::trackables>(34, "trackables"),
        field<&C::stockLevel>(35, "stockLevel"),
        field<&C::productName>(36, "productName"),
        field<&C::productSku>(37, "productSku"),
        field<&C::deliveryProductsCount>(38, "deliveryProductsCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct OrderProduct_
{
    static constexpr auto id = objectstore::queryProperty<&OrderProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&OrderProduct::uid>();
    // Of the properties offered here, the one whose model row names an index.
    static constexpr auto reference = objectstore::queryProperty<&OrderProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&OrderProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&OrderProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&OrderProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&OrderProduct::stockId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&OrderProduct::warehouseId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::OrderProduct>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 16, 16558039063506753367u, "OrderProduct", 38 };
    // One row for each entry of the field list, with the same id and name. The type code follows
    // the member's C++ type: 6 for 64-bit integers, 8 for doubles, 9 for strings, 1 for bool and
    // 27 for id lists. Being optional does not show: shopId may be absent and warehouseId may not,
    // yet both rows have code 6 and flags 0. Changing a member's type thus means checking its code
    // here too.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 16065883101999850516u, "id", 6, 1, 0, 0u },
        { 2, 16909687126030754257u, "uid", 9, 0, 0, 0u },
        { 3, 17014311627632275731u, "userId", 6, 0, 0, 0u },
        { 4, 9720430570303511911u, "cartProductId", 6, 0, 0, 0u },
        { 5, 16041436778546635102u, "cartId", 6, 0, 0, 0u },
        { 6, 3755966517829300222u, "orderId", 6, 0, 0, 0u },
        { 7, 3542325971413187198u, "reference", 9, 2048, 76, 17706171655671721593u },
        { 8, 1554796996834429252u, "quantity", 6, 0, 0, 0u },
        { 9, 7552785997818728185u, "day", 6, 0, 0, 0u },
        { 10, 8322310773806102438u, "price", 8, 0, 0, 0u },
        { 11, 10535118598799797494u, "totalPrice", 8, 0, 0, 0u },
        { 12, 17450707079390216413u, "totalWithoutReductionPrice", 8, 0, 0, 0u },
        { 13, 12196836813950774118u, "reductionType", 9, 0, 0, 0u },
        { 14, 50274091642116342u, "reduction", 8, 0, 0, 0u },
        { 15, 8955240536749868679u, "reductionPrice", 8, 0, 0, 0u },
        { 16, 6231738170029639239u, "buy", 1, 0, 0, 0u },
        { 17, 16634964633924025699u, "status", 6, 0, 0, 0u },
        { 18, 14792373389945416261u, "groupId", 6, 0, 0, 0u },
        { 19, 4498022563596035593u, "type", 9, 0, 0, 0u },
        { 20, 9690612684547420332u, "typeId", 6, 0, 0, 0u },
        { 21, 2943396405399699725u, "productId", 6, 0, 0, 0u },
        { 22, 5614743576600476671u, "variantId", 6, 0, 0, 0u },
        { 23, 10331192472308414192u, "collectionId", 6, 0, 0, 0u },
        { 24, 111892527041415896u, "shopId", 6, 0, 0, 0u },
        { 25, 7593919306689552108u, "stockId", 6, 0, 0, 0u },
        { 26, 17976756668081403404u, "sellId", 6, 0, 0, 0u },
        { 27, 12297028984606881433u, "products", 27, 0, 0, 0u },
        { 28, 7386790079554293597u, "warehouseId", 6, 0, 0, 0u },
        { 29, 8643305288620766963u, "promotionId", 6, 0, 0, 0u },
        { 30, 7884515646041052184u, "promotionItemId", 6, 0, 0, 0u },
        { 31, 5482858825838894519u, "mediumId", 6, 0, 0, 0u },
        { 32, 6893318521030660433u, "sourceId", 6, 0, 0, 0u },
        { 33, 17003601740187048954u, "campaignId", 6, 0, 0, 0u },
        { 34, 11633297945349976921u, "trackables", 27, 0, 0, 0u },
        { 35, 15683910936439585313u, "stockLevel", 6, 0, 0, 0u },
        { 36, 8681132192745735955u, "productName", 9, 0, 0, 0u },
        { 37, 12393999223159659577u, "productSku", 9, 0, 0, 0u },
        { 38, 6966683388795672040u, "deliveryProductsCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
