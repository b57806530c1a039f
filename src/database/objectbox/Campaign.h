#pragma once

// The stored form of a marketing campaign.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Campaign>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 49, 3971986546704748954u, "Campaign", 17 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 823008959688549979u, "id", 6, 129, 0, 0u },
        { 2, 13759561663704748588u, "uid", 9, 34848, 63, 17256174347954257060u },
        { 3, 14233787664934368784u, "title", 9, 0, 0, 0u },
        { 4, 6016963227607081902u, "photo", 9, 0, 0, 0u },
        { 5, 9526983347273233880u, "description", 9, 0, 0, 0u },
        { 6, 13236178207666000461u, "path", 9, 0, 0, 0u },
        { 7, 825816012874804987u, "to", 9, 0, 0, 0u },
        { 8, 13785468356683547095u, "url", 9, 0, 0, 0u },
        { 9, 6160728523998232936u, "status", 6, 0, 0, 0u },
        { 10, 11177736786320883982u, "ordersCount", 6, 0, 0, 0u },
        { 11, 11563068408018463317u, "ordersProductCount", 6, 0, 0, 0u },
        { 12, 16227500452154324623u, "ordersTotal", 6, 0, 0, 0u },
        { 13, 11796563997087392904u, "ordersProductTotal", 6, 0, 0, 0u },
        { 14, 657747459610646727u, "shopId", 6, 0, 0, 0u },
        { 15, 12887296773898951357u, "fileId", 6, 0, 0, 0u },
        { 16, 3710095243835283148u, "label", 9, 0, 0, 0u },
        { 17, 18049641950455773526u, "info", 9, 0, 0, 0u },
    };
    // clang-format on
};
