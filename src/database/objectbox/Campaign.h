#pragma once

// The stored form of a marketing campaign.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Campaign
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid;
    QString title;
    QString photo;
    QString description;
    QString path;
    QString to;
    QString url;
    std::int64_t status = 0;
    std::int64_t ordersCount = 0;
    std::int64_t ordersProductCount = 0;
    std::int64_t ordersTotal = 0;
    std::int64_t ordersProductTotal = 0;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> fileId;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}

    bool operator==(const Campaign &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Campaign>
{
    using C = objectbox::Campaign;
    static constexpr std::uint32_t entityId = 49;
    static constexpr std::uint32_t lastPropertyId = 17;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::title>(3, "title"),
        field<&C::photo>(4, "photo"),
        field<&C::description>(5, "description"),
        field<&C::path>(6, "path"),
        field<&C::to>(7, "to"),
        field<&C::url>(8, "url"),
        field<&C::status>(9, "status"),
        field<&C::ordersCount>(10, "ordersCount"),
        field<&C::ordersProductCount>(11, "ordersProductCount"),
        field<&C::ordersTotal>(12, "ordersTotal"),
        field<&C::ordersProductTotal>(13, "ordersProductTotal"),
        field<&C::shopId>(14, "shopId"),
        field<&C::fileId>(15, "fileId"),
        field<&C::label>(16, "label"),
        field<&C::info>(17, "info"),
    };
};

namespace objectbox {

// The campaign properties that the store's queries filter by.
struct Campaign_
{
    static constexpr auto uid = objectstore::queryProperty<&Campaign::uid>();
    static constexpr auto title = objectstore::queryProperty<&Campaign::title>();
    static constexpr auto description = objectstore::queryProperty<&Campaign::description>();
    static constexpr auto shopId = objectstore::queryProperty<&Campaign::shopId>();
};

} // namespace objectbox
