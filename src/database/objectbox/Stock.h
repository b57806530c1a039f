#pragma once

// The stored form of the stock of one item in one branch. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Stock>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 33, 18231445229747430606u, "Stock", 31 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 5487144732261270023u, "id", 6, 129, 0, 0u },
        { 2, 17097483776171010264u, "uid", 9, 34848, 32, 17251502523046934646u },
        { 3, 17072561166712200892u, "stockableType", 9, 0, 0, 0u },
        { 4, 12757156644862054617u, "stockableId", 6, 0, 0, 0u },
        { 5, 16856118944601269684u, "status", 6, 0, 0, 0u },
        { 6, 8198734954105606664u, "level", 6, 0, 0, 0u },
        { 7, 11933953699951138310u, "amount", 6, 0, 0, 0u },
        { 8, 15999444132204554094u, "alertLevel", 6, 0, 0, 0u },
        { 9, 5614034651431664028u, "minLevel", 6, 0, 0, 0u },
        { 10, 9229089308005642050u, "maxLevel", 6, 0, 0, 0u },
        { 11, 5575685608139994083u, "stockIn", 6, 0, 0, 0u },
        { 12, 15993286042135897808u, "stockOut", 6, 0, 0, 0u },
        { 13, 7461127784291905456u, "locationCode", 9, 0, 0, 0u },
        { 14, 4386268677847825696u, "warehouseCode", 9, 0, 0, 0u },
        { 15, 13472942595225732703u, "sku", 9, 2048, 78, 8435068386211703487u },
        { 16, 14730264418649200421u, "stockValue", 8, 0, 0, 0u },
        { 17, 2230456204435384209u, "unitCost", 8, 0, 0, 0u },
        { 18, 13688804705957181243u, "fifoUnitCost", 8, 0, 0, 0u },
        { 19, 11868597698993836653u, "lifoUnitCost", 8, 0, 0, 0u },
        { 20, 14633177678852041756u, "wacUnitCost", 8, 0, 0, 0u },
        { 21, 18214884706228868606u, "sales", 8, 0, 0, 0u },
        { 22, 321295130705793179u, "shopId", 6, 8, 48, 17258134777186978823u },
        { 23, 17568090600846201771u, "createdAt", 10, 0, 0, 0u },
        { 24, 18420861161800745512u, "updatedAt", 10, 0, 0, 0u },
        { 25, 1636870526762937400u, "unsaved", 6, 0, 0, 0u },
        { 26, 8877153355725548306u, "batchItems", 27, 0, 0, 0u },
        { 27, 1426276270552532364u, "warehouseId", 6, 0, 0, 0u },
        { 28, 17180747547940865974u, "indexes", 9, 0, 0, 0u },
        { 29, 1888482087713292813u, "levelState", 9, 0, 0, 0u },
        { 30, 194911846852059207u, "code", 9, 2048, 77, 17625648676995654885u },
        { 31, 7346496186940590670u, "trackables", 27, 0, 0, 0u },
    };
    // clang-format on
};
