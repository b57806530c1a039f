#pragma once

// The stored form of a shop's branch.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Warehouse
{
    std::optional<std::int64_t> id;
    std::optional<QString> uid;
    std::int64_t localId = 0;
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> shopId;
    QString address;
    QString code;
    QString name;
    std::optional<QString> thumbnail;
    std::optional<double> latitude;
    std::optional<double> longitude;
    double ordersSum = 0;
    double stocksSum = 0;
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

    bool operator==(const Warehouse &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Warehouse>
{
    using C = objectbox::Warehouse;
    static constexpr std::uint32_t entityId = 41;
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
    static constexpr auto shopId = objectstore::queryProperty<&Warehouse::shopId>();
};

} // namespace objectbox
