#pragma once

// The stored form of the stock of one item in one branch. Its ids may be chosen by the program.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Stock
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString stockableType;
    std::int64_t stockableId = 0;
    std::int64_t status = 0;
    std::int64_t level = 0;
    std::int64_t amount = 0;
    std::int64_t alertLevel = 0;
    std::int64_t minLevel = 0;
    std::int64_t maxLevel = 0;
    std::int64_t stockIn = 0;
    std::int64_t stockOut = 0;
    QString locationCode;
    QString warehouseCode;
    QString sku;
    double stockValue = 0;
    double unitCost = 0;
    double fifoUnitCost = 0;
    double lifoUnitCost = 0;
    double wacUnitCost = 0;
    double sales = 0;
    std::optional<std::int64_t> shopId;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::int64_t unsaved = 0;
    QList<qint64> batchItems;
    std::int64_t warehouseId = 0;
    QString indexes;
    QString levelState;
    QString code;
    QList<qint64> trackables;

    bool operator==(const Stock &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Stock>
{
    using C = objectbox::Stock;
    static constexpr std::uint32_t entityId = 33;
    static constexpr std::uint32_t lastPropertyId = 31;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::stockableType>(3, "stockableType"),
        field<&C::stockableId>(4, "stockableId"),
        field<&C::status>(5, "status"),
        field<&C::level>(6, "level"),
        field<&C::amount>(7, "amount"),
        field<&C::alertLevel>(8, "alertLevel"),
        field<&C::minLevel>(9, "minLevel"),
        field<&C::maxLevel>(10, "maxLevel"),
        field<&C::stockIn>(11, "stockIn"),
        field<&C::stockOut>(12, "stockOut"),
        field<&C::locationCode>(13, "locationCode"),
        field<&C::warehouseCode>(14, "warehouseCode"),
        field<&C::sku>(15, "sku"),
        field<&C::stockValue>(16, "stockValue"),
        field<&C::unitCost>(17, "unitCost"),
        field<&C::fifoUnitCost>(18, "fifoUnitCost"),
        field<&C::lifoUnitCost>(19, "lifoUnitCost"),
        field<&C::wacUnitCost>(20, "wacUnitCost"),
        field<&C::sales>(21, "sales"),
        field<&C::shopId>(22, "shopId"),
        field<&C::createdAt>(23, "createdAt"),
        field<&C::updatedAt>(24, "updatedAt"),
        field<&C::unsaved>(25, "unsaved"),
        field<&C::batchItems>(26, "batchItems"),
        field<&C::warehouseId>(27, "warehouseId"),
        field<&C::indexes>(28, "indexes"),
        field<&C::levelState>(29, "levelState"),
        field<&C::code>(30, "code"),
        field<&C::trackables>(31, "trackables"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Stock_
{
    static constexpr auto uid = objectstore::queryProperty<&Stock::uid>();
    static constexpr auto stockableType = objectstore::queryProperty<&Stock::stockableType>();
    static constexpr auto stockableId = objectstore::queryProperty<&Stock::stockableId>();
    static constexpr auto level = objectstore::queryProperty<&Stock::level>();
    static constexpr auto sku = objectstore::queryProperty<&Stock::sku>();
    static constexpr auto shopId = objectstore::queryProperty<&Stock::shopId>();
    static constexpr auto updatedAt = objectstore::queryProperty<&Stock::updatedAt>();
    static constexpr auto unsaved = objectstore::queryProperty<&Stock::unsaved>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Stock::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&Stock::indexes>();
    static constexpr auto levelState = objectstore::queryProperty<&Stock::levelState>();
    static constexpr auto code = objectstore::queryProperty<&Stock::code>();
};

} // namespace objectbox
