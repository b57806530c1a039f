#pragma once

// The stored form of a country. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Country
{
    std::optional<std::int64_t> id; // none until the store gives one
    std::int64_t uid = 0; // unique key: a second object with it replaces the first
    QString code;
    QString name;
    QString currency;
    QString call;
    QString flag;
    QStringList timezones;
    QList<qint64> cities;
    QList<qint64> quarters;
    QList<qint64> zones;
    QList<qint64> relays;

    bool operator==(const Country &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Country>
{
    using C = objectbox::Country;
    static constexpr std::uint32_t entityId = 9;
    static constexpr std::uint32_t lastPropertyId = 12;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::code>(3, "code"),
        field<&C::name>(4, "name"),
        field<&C::currency>(5, "currency"),
        field<&C::call>(6, "call"),
        field<&C::flag>(7, "flag"),
        field<&C::timezones>(8, "timezones"),
        field<&C::cities>(9, "cities"),
        field<&C::quarters>(10, "quarters"),
        field<&C::zones>(11, "zones"),
        field<&C::relays>(12, "relays"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Country_
{
    static constexpr auto uid = objectstore::queryProperty<&Country::uid>();
    static constexpr auto code = objectstore::queryProperty<&Country::code>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Country>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 9, 273391941008022666u, "Country", 12 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 15586536752438365971u, "id", 6, 129, 0, 0u },
        { 2, 16399356633657305364u, "uid", 6, 32808, 9, 10735616049807777662u },
        { 3, 12823579744222488851u, "code", 9, 0, 0, 0u },
        { 4, 10605228807811600493u, "name", 9, 0, 0, 0u },
        { 5, 14269365627499792933u, "currency", 9, 0, 0, 0u },
        { 6, 11521679911434909970u, "call", 9, 0, 0, 0u },
        { 7, 7340313977537201760u, "flag", 9, 0, 0, 0u },
        { 8, 9423255574891549570u, "timezones", 30, 0, 0, 0u },
        { 9, 7331702338056915589u, "cities", 27, 0, 0, 0u },
        { 10, 9434763297474812743u, "quarters", 27, 0, 0, 0u },
        { 11, 13504243822004378409u, "zones", 27, 0, 0, 0u },
        { 12, 16086559387956544268u, "relays", 27, 0, 0, 0u },
    };
    // clang-format on
};
