#pragma once

// The stored form of a view event.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct View
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> typeId;
    std::optional<QString> type;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QDateTime> createdAt;

    bool operator==(const View &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::View>
{
    using C = objectbox::View;
    static constexpr std::uint32_t entityId = 54;
    static constexpr std::uint32_t lastPropertyId = 10;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::divisionId>(3, "divisionId"),
        field<&C::cityId>(4, "cityId"),
        field<&C::countryId>(5, "countryId"),
        field<&C::typeId>(6, "typeId"),
        field<&C::type>(7, "type"),
        field<&C::latitude>(8, "latitude"),
        field<&C::longitude>(9, "longitude"),
        field<&C::createdAt>(10, "createdAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct View_
{
    static constexpr auto uid = objectstore::queryProperty<&View::uid>();
};

} // namespace objectbox
