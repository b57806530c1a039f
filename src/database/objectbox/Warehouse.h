/*
 * Defines how a branch is held in memory and how each of its values is identified in the local
 * store. The struct's members are mapped to property ids 1 to 29 by the field list, and the model
 * rows repeat those ids and names with their uids, type codes, flags and index. Warehouse_ gives
 * queries two of the members to filter by. The field list and the rows have to be edited together,
 * since each states the ids on its own.
 */
#pragma once

// The stored form of a shop's branch.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

// Whether a value can be missing is decided member by member here, and the model rows do not
// record it.
struct Warehouse
{
    std::optional<std::int64_t> id;
    // Optional, unlike the uid of Supplier and User, so check for a value before reading it. No
    // value and an empty text are different and compare unequal.
    std::optional<QString> uid;
    // Separate from id and 0 until set; nothing here copies one to the other.
    std::int64_t localId = 0;
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> shopId;
    QString address;
    QString code;
    QString name;
    std::optional<QString> thumbnail;
    // The two coordinates are optional independently, so test both before using a position. Do not
    // take 0 for missing: latitude 0, longitude 0 is a real point.
    std::optional<double> latitude;
    std::optional<double> longitude;
    double ordersSum = 0;
    double stocksSum = 0;
    // Saved totals, not computed ones: nothing in this type resets them when a day, week, month or
    // year ends, so the code that writes them has to keep them current.
    double todaySales = 0;
    double weekSales = 0;
    double monthSales = 0;
    double yearSales = 0;
    QString phone;
    QString whatsapp;
    QString email;
    std::int64_t status = 0;
    double purchasesSum = 0;
    double expensesSum = 0;
    std::int64_t purchasesCount = 0;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // Includes the running totals and both timestamps, so a branch whose todaySales changed is
    // unequal to its earlier copy.
    bool operator==(const Warehouse &) const = default;
};

} // namespace objectbox

// Written outside namespace objectbox because a specialization belongs to its template's
// namespace; hence the qualified name behind C, while FieldList and field are found in objectstore
// unqualified.
template<> struct objectstore::EntityDescription<objectbox::Warehouse>
{
    using C = objectbox::Warehouse;
    static constexpr std::uint32_t entityId = 41;
    // Equals the id of updatedAt, the last entry, and the last number of the entity row. The next
    // property would be 30, in both places.
    static constexpr std::uint32_t lastPropertyId = 29;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::localId>(3, "localId"),
        field<&C::divisionId>(4, "divisionId"),
        field<&C::shopId>(5, "shopId"),
        field<&C::address>(6, "address"),
        field<&C::code>(7, "code"),
        field<&C::name>(8, "name"),
        field<&C::thumbnail>(9, "thumbnail"),
        field<&C::latitude>(10, "latitude"),
        field<&C::longitude>(11, "longitude"),
        field<&C::ordersSum>(12, "ordersSum"),
        field<&C::stocksSum>(13, "stocksSum"),
        field<&C::todaySales>(14, "todaySales"),
        field<&C::weekSales>(15, "weekSales"),
        field<&C::monthSales>(16, "monthSales"),
        field<&C::yearSales>(17, "yearSales"),
        field<&C::phone>(18, "phone"),
        field<&C::whatsapp>(19, "whatsapp"),
        field<&C::email>(20, "email"),
        field<&C::status>(21, "status"),
        field<&C::purchasesSum>(22, "purchasesSum"),
        field<&C::expensesSum>(23, "expensesSum"),
        field<&C::purchasesCount>(24, "purchasesCount"),
        field<&C::countryId>(25, "countryId"),
        field<&C::cityId>(26, "cityId"),
        field<&C::quarterId>(27, "quarterId"),
        field<&C::createdAt>(28, "createdAt"),
        field<&C::updatedAt>(29, "updatedAt"),
    };
};

namespace objectbox {

// The branch properties that the store's queries filter by.
struct Warehouse_
{
    static constexpr auto uid = objectstore::queryProperty<&Warehouse::uid>();
    // Has index id 0 in the rows below, while the shopId of Supplier is indexed.
    static constexpr auto shopId = objectstore::queryProperty<&Warehouse::shopId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Warehouse>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 41, 2581777255132683731u, "Warehouse", 29 };
    // A plain and an optional member of one type share a type code: address and thumbnail both
    // have 9, ordersSum and latitude both 8. The index on uid has id 52 because index ids count
    // over all kinds, not within this one; a new index here would take the next number free across
    // the whole model, not 53 by default.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 15992121352569574980u, "id", 6, 1, 0, 0u },
        { 2, 5317184923982737473u, "uid", 9, 34848, 52, 17257132022582239616u },
        { 3, 5075574005256827049u, "localId", 6, 0, 0, 0u },
        { 4, 610585949521090367u, "divisionId", 6, 0, 0, 0u },
        { 5, 7317735201252860616u, "shopId", 6, 0, 0, 0u },
        { 6, 22864250756391503u, "address", 9, 0, 0, 0u },
        { 7, 15963994299763950968u, "code", 9, 0, 0, 0u },
        { 8, 12640476773099795306u, "name", 9, 0, 0, 0u },
        { 9, 5205875497888140659u, "thumbnail", 9, 0, 0, 0u },
        { 10, 540662107749157569u, "latitude", 8, 0, 0, 0u },
        { 11, 235739333193489106u, "longitude", 8, 0, 0, 0u },
        { 12, 5583656895900654155u, "ordersSum", 8, 0, 0, 0u },
        { 13, 11038204118769140113u, "stocksSum", 8, 0, 0, 0u },
        { 14, 3169562364417720398u, "todaySales", 8, 0, 0, 0u },
        { 15, 1865901745901371851u, "weekSales", 8, 0, 0, 0u },
        { 16, 7758820901472092579u, "monthSales", 8, 0, 0, 0u },
        { 17, 15711564692935042712u, "yearSales", 8, 0, 0, 0u },
        { 18, 12498452552973457227u, "phone", 9, 0, 0, 0u },
        { 19, 14694362316486199939u, "whatsapp", 9, 0, 0, 0u },
        { 20, 17375369754455954403u, "email", 9, 0, 0, 0u },
        { 21, 6682877222730285555u, "status", 6, 0, 0, 0u },
        { 22, 1726883951468236930u, "purchasesSum", 8, 0, 0, 0u },
        { 23, 1224875258912255107u, "expensesSum", 8, 0, 0, 0u },
        { 24, 16868828844789891502u, "purchasesCount", 6, 0, 0, 0u },
        { 25, 13136206773078242320u, "countryId", 6, 0, 0, 0u },
        { 26, 1205448653530301819u, "cityId", 6, 0, 0, 0u },
        { 27, 13937823011914768334u, "quarterId", 6, 0, 0, 0u },
        { 28, 11585902605909607882u, "createdAt", 10, 0, 0, 0u },
        { 29, 9792535762648841961u, "updatedAt", 10, 0, 0, 0u },
    };
    // clang-format on
};
