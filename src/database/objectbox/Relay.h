#pragma once

// The stored form of a relay point for parcels.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Relay
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> cityId;
    QString currencyCode;
    QString code;
    QString name;
    QString description;
    QString address;
    std::optional<QString> thumbnail;
    double latitude = 0;
    double longitude = 0;
    double price = 0;

    bool operator==(const Relay &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Relay>
{
    using C = objectbox::Relay;
    static constexpr std::uint32_t entityId = 26;
    static constexpr std::uint32_t lastPropertyId = 13;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::divisionId>(3, "divisionId"),
        field<&C::cityId>(4, "cityId"),
        field<&C::currencyCode>(5, "currencyCode"),
        field<&C::code>(6, "code"),
        field<&C::name>(7, "name"),
        field<&C::description>(8, "description"),
        field<&C::address>(9, "address"),
        field<&C::thumbnail>(10, "thumbnail"),
        field<&C::latitude>(11, "latitude"),
        field<&C::longitude>(12, "longitude"),
        field<&C::price>(13, "price"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Relay_
{
    static constexpr auto uid = objectstore::queryProperty<&Relay::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Relay>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 26, 10341187298316890825u, "Relay", 13 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 10469528211250161646u, "id", 6, 1, 0, 0u },
        { 2, 14563856820240496175u, "uid", 9, 34848, 25, 17252354644558608946u },
        { 3, 15219300819276778105u, "divisionId", 6, 0, 0, 0u },
        { 4, 13840120601581245905u, "cityId", 6, 0, 0, 0u },
        { 5, 15435209955729192901u, "currencyCode", 9, 0, 0, 0u },
        { 6, 14999107687518055002u, "code", 9, 0, 0, 0u },
        { 7, 7315063388831472424u, "name", 9, 0, 0, 0u },
        { 8, 8692082164326692983u, "description", 9, 0, 0, 0u },
        { 9, 4175786643527893265u, "address", 9, 0, 0, 0u },
        { 10, 8130370216086593657u, "thumbnail", 9, 0, 0, 0u },
        { 11, 12743672864959809459u, "latitude", 8, 0, 0, 0u },
        { 12, 10512583896892136132u, "longitude", 8, 0, 0, 0u },
        { 13, 10266071609532262156u, "price", 8, 0, 0, 0u },
    };
    // clang-format on
};
