/*
 * Defines a plain value struct and tells the object store about it in two constexpr tables: a
 * field list that ties members to property ids and names, and model rows that add the lasting
 * uids, type codes and flags. Both tables repeat the same 20 ids and names, so a new member
 * belongs in the struct and in both tables, with the last property id raised in each.
 * BatchProduct_ gives typed handles for the eight members that queries use.
 */
#pragma once

// The stored form of a line of a supply.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct BatchProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    // The model row for this uid has no flags and no index, unlike the uid of Collection or
    // Customer, so it is not declared as a unique key.
    QString uid;
    std::optional<QString> reference;
    // An empty optional is distinct from 0. The plain integers, such as purchaseItemId, cannot
    // express that and start at 0.
    std::optional<std::int64_t> purchaseId;
    std::int64_t purchaseItemId = 0;
    std::optional<std::int64_t> batchId;
    std::int64_t userId = 0;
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
    std::int64_t warehouseId = 0;

    // Compares all members, id included, so a record without an id differs from the same data once
    // the store has given it one.
    bool operator==(const BatchProduct &) const = default;
};

} // namespace objectbox

// Sits outside namespace objectbox because a specialization must be declared in a namespace that
// encloses its template.
template<> struct objectstore::EntityDescription<objectbox::BatchProduct>
{
    using C = objectbox::BatchProduct;
    static constexpr std::uint32_t entityId = 5;
    // Equals the highest id in fields and the last number of the entity row below. Adding property
    // 21 means raising both numbers to 21.
    static constexpr std::uint32_t lastPropertyId = 20;
    // Members are bound by pointer, so renaming one breaks the build here, while the quoted name
    // stays as it was.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::purchaseId>(4, "purchaseId"),
        field<&C::purchaseItemId>(5, "purchaseItemId"),
        field<&C::batchId>(6, "batchId"),
        field<&C::userId>(7, "userId"),
        field<&C::quantity>(8, "quantity"),
        field<&C::quantityLeft>(9, "quantityLeft"),
        field<&C::totalAmount>(10, "totalAmount"),
        field<&C::status>(11, "status"),
        field<&C::currencyCode>(12, "currencyCode"),
        field<&C::type>(13, "type"),
        field<&C::typeId>(14, "typeId"),
        field<&C::shopId>(15, "shopId"),
        field<&C::stockId>(16, "stockId"),
        field<&C::createdAt>(17, "createdAt"),
        field<&C::updatedAt>(18, "updatedAt"),
        field<&C::expirationDate>(19, "expirationDate"),
        field<&C::warehouseId>(20, "warehouseId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct BatchProduct_
{
    static constexpr auto id = objectstore::queryProperty<&BatchProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&BatchProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&BatchProduct::reference>();
    static constexpr auto type = objectstore::queryProperty<&BatchProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&BatchProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&BatchProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&BatchProduct::stockId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&BatchProduct::warehouseId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::BatchProduct>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 5, 9047364893503096663u, "BatchProduct", 20 };
    // The type code follows the member's C++ type, optional or not: 6 for 64-bit integers, 8 for
    // double, 9 for QString, 10 for QDateTime. So quantity has 6 and totalAmount has 8.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 6340153062764654488u, "id", 6, 1, 0, 0u },
        { 2, 16203036965248653397u, "uid", 9, 0, 0, 0u },
        { 3, 8876215715905470914u, "reference", 9, 0, 0, 0u },
        { 4, 2963384012152548151u, "purchaseId", 6, 0, 0, 0u },
        { 5, 5227626773902294116u, "purchaseItemId", 6, 0, 0, 0u },
        { 6, 16018947054833548814u, "batchId", 6, 0, 0, 0u },
        { 7, 14846240245024490103u, "userId", 6, 0, 0, 0u },
        { 8, 11211883692028170768u, "quantity", 6, 0, 0, 0u },
        { 9, 15101213097851923857u, "quantityLeft", 6, 0, 0, 0u },
        { 10, 11673306698209082809u, "totalAmount", 8, 0, 0, 0u },
        { 11, 15793979524115920343u, "status", 6, 0, 0, 0u },
        { 12, 11528673840451103811u, "currencyCode", 9, 0, 0, 0u },
        { 13, 14313001019589003525u, "type", 9, 0, 0, 0u },
        { 14, 106671640464593088u, "typeId", 6, 0, 0, 0u },
        { 15, 2857945834234589988u, "shopId", 6, 0, 0, 0u },
        { 16, 13792937273051038584u, "stockId", 6, 0, 0, 0u },
        { 17, 1417272253807904038u, "createdAt", 10, 0, 0, 0u },
        { 18, 10888741944026046701u, "updatedAt", 10, 0, 0, 0u },
        { 19, 7859178296697901460u, "expirationDate", 10, 0, 0, 0u },
        { 20, 13860093374586357649u, "warehouseId", 6, 0, 0, 0u },
    };
    // clang-format on
};
