#pragma once

// The stored form of a guest identity.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Guest
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString token;
    QString name;
    QString username;
    QString tel;
    QString email;
    QString whatsapp;

    bool operator==(const Guest &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Guest>
{
    using C = objectbox::Guest;
    static constexpr std::uint32_t entityId = 14;
    static constexpr std::uint32_t lastPropertyId = 8;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::token>(3, "token"),
        field<&C::name>(4, "name"),
        field<&C::username>(5, "username"),
        field<&C::tel>(6, "tel"),
        field<&C::email>(7, "email"),
        field<&C::whatsapp>(8, "whatsapp"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Guest_
{
    static constexpr auto uid = objectstore::queryProperty<&Guest::uid>();
};

} // namespace objectbox
