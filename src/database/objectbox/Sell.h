#pragma once

// The stored form of a published offer (listing).

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Sell
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString type;
    std::int64_t typeId = 0;
    std::int64_t stock = 0;
    std::int64_t status = 0;
    std::int64_t unsaved = 0;
    double price = 0;
    double reduction = 0;
    double costPrice = 0;
    QString reductionType;
    QString currencyCode;
    QString description;
    std::int64_t userId = 0;
    std::int64_t shopId = 0;
    QString indexes;

    bool operator==(const Sell &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Sell>
{
    using C = objectbox::Sell;
    static constexpr std::uint32_t entityId = 29;
    static constexpr std::uint32_t lastPropertyId = 16;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::type>(3, "type"),
        field<&C::typeId>(4, "typeId"),
        field<&C::stock>(5, "stock"),
        field<&C::status>(6, "status"),
        field<&C::unsaved>(7, "unsaved"),
        field<&C::price>(8, "price"),
        field<&C::reduction>(9, "reduction"),
        field<&C::costPrice>(10, "costPrice"),
        field<&C::reductionType>(11, "reductionType"),
        field<&C::currencyCode>(12, "currencyCode"),
        field<&C::description>(13, "description"),
        field<&C::userId>(14, "userId"),
        field<&C::shopId>(15, "shopId"),
        field<&C::indexes>(16, "indexes"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Sell_
{
    static constexpr auto id = objectstore::queryProperty<&Sell::id>();
    static constexpr auto uid = objectstore::queryProperty<&Sell::uid>();
    static constexpr auto type = objectstore::queryProperty<&Sell::type>();
    static constexpr auto unsaved = objectstore::queryProperty<&Sell::unsaved>();
    static constexpr auto price = objectstore::queryProperty<&Sell::price>();
    static constexpr auto description = objectstore::queryProperty<&Sell::description>();
    static constexpr auto userId = objectstore::queryProperty<&Sell::userId>();
    static constexpr auto shopId = objectstore::queryProperty<&Sell::shopId>();
    static constexpr auto indexes = objectstore::queryProperty<&Sell::indexes>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Sell>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 29, 7047601044251303468u, "Sell", 16 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 6308924719884922941u, "id", 6, 1, 0, 0u },
        { 2, 11133907499065555266u, "uid", 9, 34848, 28, 17252360142116750001u },
        { 3, 18126967547706625448u, "type", 9, 0, 0, 0u },
        { 4, 10355180526018677877u, "typeId", 6, 0, 0, 0u },
        { 5, 5037222201267569342u, "stock", 6, 0, 0, 0u },
        { 6, 2376489974907315202u, "status", 6, 0, 0, 0u },
        { 7, 12625563360692515326u, "unsaved", 6, 0, 0, 0u },
        { 8, 2691488338066865101u, "price", 8, 0, 0, 0u },
        { 9, 13110852430915008977u, "reduction", 8, 0, 0, 0u },
        { 10, 14772465554134273114u, "costPrice", 8, 0, 0, 0u },
        { 11, 12965646440048330073u, "reductionType", 9, 0, 0, 0u },
        { 12, 13373525632022387058u, "currencyCode", 9, 0, 0, 0u },
        { 13, 12880801963572710378u, "description", 9, 0, 0, 0u },
        { 14, 8781338408325692238u, "userId", 6, 0, 0, 0u },
        { 15, 3578300642878874305u, "shopId", 6, 8, 46, 17258123782070696713u },
        { 16, 4577648119036859448u, "indexes", 9, 0, 0, 0u },
    };
    // clang-format on
};
