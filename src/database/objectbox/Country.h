#pragma once

// The stored form of a country. Its ids may be chosen by the program.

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
