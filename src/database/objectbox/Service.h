#pragma once

// The stored form of a service that a user offers.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Service
{
    std::int64_t id = 0; // 0 until stored
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString description;
    std::int64_t status = 0;

    bool operator==(const Service &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Service>
{
    using C = objectbox::Service;
    static constexpr std::uint32_t entityId = 30;
    static constexpr std::uint32_t lastPropertyId = 5;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::description>(4, "description"),
        field<&C::status>(5, "status"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Service_
{
    static constexpr auto uid = objectstore::queryProperty<&Service::uid>();
};

} // namespace objectbox
