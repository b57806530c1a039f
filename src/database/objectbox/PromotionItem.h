#pragma once

// The stored form of one promoted item.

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
