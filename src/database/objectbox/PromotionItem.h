#pragma once

// The stored form of one promoted item.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct PromotionItem
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    double reduction = 0;
    QString reductionType;
    std::int64_t promotionId = 0;
    std::optional<std::int64_t> shopId;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t quantity = 0;

    bool operator==(const PromotionItem &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::PromotionItem>
{
    using C = objectbox::PromotionItem;
    static constexpr std::uint32_t entityId = 43;
    static constexpr std::uint32_t lastPropertyId = 9;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::reduction>(3, "reduction"),
        field<&C::reductionType>(4, "reductionType"),
        field<&C::promotionId>(5, "promotionId"),
        field<&C::shopId>(6, "shopId"),
        field<&C::type>(7, "type"),
        field<&C::typeId>(8, "typeId"),
        field<&C::quantity>(9, "quantity"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct PromotionItem_
{
    static constexpr auto uid = objectstore::queryProperty<&PromotionItem::uid>();
    static constexpr auto promotionId = objectstore::queryProperty<&PromotionItem::promotionId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::PromotionItem>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 43, 3928462282773383346u, "PromotionItem", 9 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 5813394749652168431u, "id", 6, 1, 0, 0u },
        { 2, 11730123302211359600u, "uid", 9, 34848, 57, 17257137520140380671u },
        { 3, 5434624399886797407u, "reduction", 8, 0, 0, 0u },
        { 4, 7869660296515269447u, "reductionType", 9, 0, 0, 0u },
        { 5, 12637001846809662414u, "promotionId", 6, 0, 0, 0u },
        { 6, 16039984314201295523u, "shopId", 6, 0, 0, 0u },
        { 7, 17244706905085493042u, "type", 9, 0, 0, 0u },
        { 8, 4021094878950155679u, "typeId", 6, 0, 0, 0u },
        { 9, 3524068622332197003u, "quantity", 6, 0, 0, 0u },
    };
    // clang-format on
};
