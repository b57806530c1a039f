#pragma once

// The stored form of a published offer (listing).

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
