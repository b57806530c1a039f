#pragma once

// The stored form of a timeline item.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Feed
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
    QString indexes;
    std::int64_t userId = 0;
    std::int64_t shopId = 0;
    std::int64_t viewsCount = 0;
    std::int64_t likesCount = 0;

    bool operator==(const Feed &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Feed>
{
    using C = objectbox::Feed;
    static constexpr std::uint32_t entityId = 55;
    static constexpr std::uint32_t lastPropertyId = 18;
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
        field<&C::indexes>(14, "indexes"),
        field<&C::userId>(15, "userId"),
        field<&C::shopId>(16, "shopId"),
        field<&C::viewsCount>(17, "viewsCount"),
        field<&C::likesCount>(18, "likesCount"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Feed_
{
    static constexpr auto uid = objectstore::queryProperty<&Feed::uid>();
    static constexpr auto shopId = objectstore::queryProperty<&Feed::shopId>();
};

} // namespace objectbox
