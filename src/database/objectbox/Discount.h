#pragma once

// The stored form of a discount proposal.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Discount>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 11, 5421987107329623755u, "Discount", 13 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 11190101244555125448u, "id", 6, 1, 0, 0u },
        { 2, 15620430179031140613u, "uid", 9, 34848, 11, 17253344205023809621u },
        { 3, 16020987628754351338u, "reductionType", 9, 0, 0, 0u },
        { 4, 1803487531576246835u, "currencyCode", 9, 0, 0, 0u },
        { 5, 12447019705099267114u, "reduction", 8, 0, 0, 0u },
        { 6, 15939690419952436930u, "price", 8, 0, 0, 0u },
        { 7, 16635731232534977467u, "originalPrice", 8, 0, 0, 0u },
        { 8, 17888957462746878288u, "typeId", 6, 0, 0, 0u },
        { 9, 935352314800212181u, "type", 9, 0, 0, 0u },
        { 10, 16767926324609191430u, "comment", 9, 0, 0, 0u },
        { 11, 16438319860482363303u, "status", 6, 0, 0, 0u },
        { 12, 9676515364525459335u, "userId", 6, 0, 0, 0u },
        { 13, 14426108492890816084u, "shopId", 6, 0, 0, 0u },
    };
    // clang-format on
};
