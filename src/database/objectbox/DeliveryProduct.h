/*
 * Ties a plain record of one delivery line to its property ids, model rows and query handles, with
 * the property id as the link between them. The line refers to its delivery, order, shop and stock
 * by bare numbers, and nothing here checks that such an object exists. Values go in and out
 * through the struct; the rest is constant at compile time and has to change together with it.
 */
#pragma once

// The stored form of a line of a delivery.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// Amounts, quantities and product texts are independent members. Changing quantity or unitPrice
// doesn't update totalAmount, so the code that fills a line must set them all.
struct DeliveryProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    // Not a unique key here, unlike the uid of Discount: its model row has flags 0 and no index,
    // so the model itself doesn't keep two lines from having the same uid.
    QString uid;
    // Optional and without an index, whereas the reference of Delivery is plain text and a unique
    // key.
    std::optional<QString> reference;
    std::optional<std::int64_t> orderId;
    std::int64_t orderProductId = 0;
    // None means no delivery is set, which differs from 0. There is no handle for it in
    // DeliveryProduct_, so lines can't be selected by delivery through that type.
    std::optional<std::int64_t> deliveryId;
    std::int64_t userId = 0;
    std::int64_t warehouseId = 0;
    // Whole units only, as the type is an integer. Nothing here keeps quantityLeft between 0 and
    // quantity.
    std::int64_t quantity = 0;
    std::int64_t quantityLeft = 0;
    double totalAmount = 0;
    std::int64_t status = 0;
    QString currencyCode;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t shopId = 0;
    std::int64_t stockId = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> expirationDate;
    double unitPrice = 0;
    // The name and SKU are kept as text in the line itself, so they can be read without loading
    // another object, and they stay as they are until the line is written again.
    QString productName;
    QString productSku;

    // Compares all members, id and both timestamps included, so two lines with the same product
    // and quantity are still unequal if only updatedAt differs.
    bool operator==(const DeliveryProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::DeliveryProduct>
{
    using C = objectbox::DeliveryProduct;
    static constexpr std::uint32_t entityId = 52;
    // No id is skipped here, so the last id equals the number of fields, 23. The next property
    // would take 24, here and in the entity row.
    static constexpr std::uint32_t lastPropertyId = 23;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::orderId>(4, "orderId"),
        field<&C::orderProductId>(5, "orderProductId"),
        field<&C::deliveryId>(6, "deliveryId"),
        field<&C::userId>(7, "userId"),
        field<&C::warehouseId>(8, "warehouseId"),
        field<&C::quantity>(9, "quantity"),
        field<&C::quantityLeft>(10, "quantityLeft"),
        field<&C::totalAmount>(11, "totalAmount"),
        field<&C::status>(12, "status"),
        field<&C::currencyCode>(13, "currencyCode"),
        field<&C::type>(14, "type"),
        field<&C::typeId>(15, "typeId"),
        field<&C::shopId>(16, "shopId"),
        field<&C::stockId>(17, "stockId"),
        field<&C::createdAt>(18, "createdAt"),
        field<&C::updatedAt>(19, "updatedAt"),
        field<&C::expirationDate>(20, "expirationDate"),
        field<&C::unitPrice>(21, "unitPrice"),
        field<&C::productName>(22, "productName"),
        field<&C::productSku>(23, "productSku"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct DeliveryProduct_
{
    // Each handle names its member by pointer, so a misspelt or removed member fails to compile.
    static constexpr auto id = objectstore::queryProperty<&DeliveryProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&DeliveryProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&DeliveryProduct::reference>();
    static constexpr auto warehouseId = objectstore::queryProperty<&DeliveryProduct::warehouseId>();
    static constexpr auto type = objectstore::queryProperty<&DeliveryProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&DeliveryProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&DeliveryProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&DeliveryProduct::stockId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::DeliveryProduct>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 52, 1940961113422488679u, "DeliveryProduct", 23 };
    // No row has an index: the index id and index uid are 0 throughout, even for members with a
    // query handle such as shopId and stockId. Only the id row has a flag. The type codes pair
    // with the C++ types as in Delivery, so changing a member's type, say quantity from an integer
    // (6) to a double (8), also touches its row and the data already stored under that id.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 18175503246528563980u, "id", 6, 1, 0, 0u },
        { 2, 15597659394058185785u, "uid", 9, 0, 0, 0u },
        { 3, 1995000786723675942u, "reference", 9, 0, 0, 0u },
        { 4, 2102765525880738902u, "orderId", 6, 0, 0, 0u },
        { 5, 110231547346815903u, "orderProductId", 6, 0, 0, 0u },
        { 6, 17391553143814139540u, "deliveryId", 6, 0, 0, 0u },
        { 7, 354256021965157355u, "userId", 6, 0, 0, 0u },
        { 8, 13928146279241670597u, "warehouseId", 6, 0, 0, 0u },
        { 9, 9085235738847184380u, "quantity", 6, 0, 0, 0u },
        { 10, 528267091877171821u, "quantityLeft", 6, 0, 0, 0u },
        { 11, 15749795236003816005u, "totalAmount", 8, 0, 0, 0u },
        { 12, 2805150360409876555u, "status", 6, 0, 0, 0u },
        { 13, 2971340165511296527u, "currencyCode", 9, 0, 0, 0u },
        { 14, 17420552135585401953u, "type", 9, 0, 0, 0u },
        { 15, 10754190598693080596u, "typeId", 6, 0, 0, 0u },
        { 16, 2575829612214606992u, "shopId", 6, 0, 0, 0u },
        { 17, 2118288238231684084u, "stockId", 6, 0, 0, 0u },
        { 18, 9284994651936659666u, "createdAt", 10, 0, 0, 0u },
        { 19, 17514202189938224753u, "updatedAt", 10, 0, 0, 0u },
        { 20, 1419975680424215544u, "expirationDate", 10, 0, 0, 0u },
        { 21, 7888996694295996844u, "unitPrice", 8, 0, 0, 0u },
        { 22, 6194980030360815035u, "productName", 9, 0, 0, 0u },
        { 23, 11827489223718418049u, "productSku", 9, 0, 0, 0u },
    };
    // clang-format on
};
