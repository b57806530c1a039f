#pragma once

// The stored form of a discount proposal.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Discount
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString reductionType;
    QString currencyCode;
    double reduction = 0;
    double price = 0;
    double originalPrice = 0;
    std::int64_t typeId = 0;
    QString type;
    QString comment;
    std::int64_t status = 0;
    std::int64_t userId = 0;
    std::int64_t shopId = 0;

    bool operator==(const Discount &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Discount>
{
    using C = objectbox::Discount;
    static constexpr std::uint32_t entityId = 11;
    static constexpr std::uint32_t lastPropertyId = 13;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reductionType>(3, "reductionType"),
        field<&C::currencyCode>(4, "currencyCode"),
        field<&C::reduction>(5, "reduction"),
        field<&C::price>(6, "price"),
        field<&C::originalPrice>(7, "originalPrice"),
        field<&C::typeId>(8, "typeId"),
        field<&C::type>(9, "type"),
        field<&C::comment>(10, "comment"),
        field<&C::status>(11, "status"),
        field<&C::userId>(12, "userId"),
        field<&C::shopId>(13, "shopId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Discount_
{
    static constexpr auto uid = objectstore::queryProperty<&Discount::uid>();
};

} // namespace objectbox
