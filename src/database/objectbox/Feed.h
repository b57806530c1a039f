#pragma once

// The stored form of a timeline item.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Feed>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 55, 9128524242611710636u, "Feed", 18 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 3134616486548585453u, "id", 6, 1, 0, 0u },
        { 2, 972227403184546418u, "uid", 9, 34848, 74, 17255322226442582760u },
        { 3, 14550748143671301176u, "type", 9, 0, 0, 0u },
        { 4, 6888982448085918469u, "typeId", 6, 0, 0, 0u },
        { 5, 18220466118832296142u, "stock", 6, 0, 0, 0u },
        { 6, 15751799795788817490u, "status", 6, 0, 0, 0u },
        { 7, 9869636874377604078u, "unsaved", 6, 0, 0, 0u },
        { 8, 15874661886887386397u, "price", 8, 0, 0, 0u },
        { 9, 10932745558654118337u, "reduction", 8, 0, 0, 0u },
        { 10, 14786960252178906474u, "costPrice", 8, 0, 0, 0u },
        { 11, 12726010420284285353u, "reductionType", 9, 0, 0, 0u },
        { 12, 11443006959840877986u, "currencyCode", 9, 0, 0, 0u },
        { 13, 11373884093718096058u, "description", 9, 0, 0, 0u },
        { 14, 14999422196180727752u, "indexes", 9, 0, 0, 0u },
        { 15, 15915475250495236446u, "userId", 6, 0, 0, 0u },
        { 16, 6021629950363251313u, "shopId", 6, 8, 75, 17255323325954210971u },
        { 17, 9642182953864613797u, "viewsCount", 6, 0, 0, 0u },
        { 18, 7385410461698800431u, "likesCount", 6, 0, 0, 0u },
    };
    // clang-format on
};
