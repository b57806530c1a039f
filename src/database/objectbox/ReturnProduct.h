#pragma once

// The stored form of a line of a return.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ReturnProduct
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    std::optional<QString> reference;
    QString condition;
    std::optional<std::int64_t> orderId;
    std::int64_t orderItemId = 0;
    std::optional<std::int64_t> returnId;
    std::int64_t userId = 0;
    std::int64_t warehouseId = 0;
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

    bool operator==(const ReturnProduct &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ReturnProduct>
{
    using C = objectbox::ReturnProduct;
    static constexpr std::uint32_t entityId = 45;
    static constexpr std::uint32_t lastPropertyId = 20;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reference>(3, "reference"),
        field<&C::condition>(4, "condition"),
        field<&C::orderId>(5, "orderId"),
        field<&C::orderItemId>(6, "orderItemId"),
        field<&C::returnId>(7, "returnId"),
        field<&C::userId>(8, "userId"),
        field<&C::warehouseId>(9, "warehouseId"),
        field<&C::quantity>(10, "quantity"),
        field<&C::quantityLeft>(11, "quantityLeft"),
        field<&C::totalAmount>(12, "totalAmount"),
        field<&C::status>(13, "status"),
        field<&C::currencyCode>(14, "currencyCode"),
        field<&C::type>(15, "type"),
        field<&C::typeId>(16, "typeId"),
        field<&C::shopId>(17, "shopId"),
        field<&C::stockId>(18, "stockId"),
        field<&C::createdAt>(19, "createdAt"),
        field<&C::updatedAt>(20, "updatedAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ReturnProduct_
{
    static constexpr auto id = objectstore::queryProperty<&ReturnProduct::id>();
    static constexpr auto uid = objectstore::queryProperty<&ReturnProduct::uid>();
    static constexpr auto reference = objectstore::queryProperty<&ReturnProduct::reference>();
    static constexpr auto warehouseId = objectstore::queryProperty<&ReturnProduct::warehouseId>();
    static constexpr auto type = objectstore::queryProperty<&ReturnProduct::type>();
    static constexpr auto typeId = objectstore::queryProperty<&ReturnProduct::typeId>();
    static constexpr auto shopId = objectstore::queryProperty<&ReturnProduct::shopId>();
    static constexpr auto stockId = objectstore::queryProperty<&ReturnProduct::stockId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ReturnProduct>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 45, 9229739920609796365u, "ReturnProduct", 20 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 13284214706017939886u, "id", 6, 1, 0, 0u },
        { 2, 16354169121212080367u, "uid", 9, 0, 0, 0u },
        { 3, 9530545673437887912u, "reference", 9, 0, 0, 0u },
        { 4, 4451964465469637124u, "condition", 9, 0, 0, 0u },
        { 5, 1438003255640782208u, "orderId", 6, 0, 0, 0u },
        { 6, 10167615585057995483u, "orderItemId", 6, 0, 0, 0u },
        { 7, 766495122566301812u, "returnId", 6, 0, 0, 0u },
        { 8, 1457401644577426141u, "userId", 6, 0, 0, 0u },
        { 9, 7555984759357608547u, "warehouseId", 6, 0, 0, 0u },
        { 10, 18161567918584143554u, "quantity", 6, 0, 0, 0u },
        { 11, 13419703061686516367u, "quantityLeft", 6, 0, 0, 0u },
        { 12, 5000894827950941991u, "totalAmount", 8, 0, 0, 0u },
        { 13, 10704428307479580149u, "status", 6, 0, 0, 0u },
        { 14, 14363341250305298309u, "currencyCode", 9, 0, 0, 0u },
        { 15, 12521921180143114523u, "type", 9, 0, 0, 0u },
        { 16, 942297780243154678u, "typeId", 6, 0, 0, 0u },
        { 17, 12976912421805136418u, "shopId", 6, 0, 0, 0u },
        { 18, 18008152815691311634u, "stockId", 6, 0, 0, 0u },
        { 19, 12720959248827165400u, "createdAt", 10, 0, 0, 0u },
        { 20, 12631940850403553959u, "updatedAt", 10, 0, 0, 0u },
    };
    // clang-format on
};
