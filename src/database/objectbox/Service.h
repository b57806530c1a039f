#pragma once

// The stored form of a service that a user offers.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Service>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 30, 16702254437710568355u, "Service", 5 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 10599353438598635500u, "id", 6, 1, 0, 0u },
        { 2, 7047439255113653913u, "uid", 9, 34848, 29, 17252359042605121790u },
        { 3, 7860118316005822338u, "name", 9, 0, 0, 0u },
        { 4, 13893447504255156957u, "description", 9, 0, 0, 0u },
        { 5, 11689843322101990699u, "status", 6, 0, 0, 0u },
    };
    // clang-format on
};
