#pragma once

// The stored form of a guest identity.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Guest>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 14, 8961522098938641712u, "Guest", 8 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 17625046619563113945u, "id", 6, 1, 0, 0u },
        { 2, 8088146908117699806u, "uid", 9, 34848, 14, 17253338707465668566u },
        { 3, 15090577904023402417u, "token", 9, 0, 0, 0u },
        { 4, 12643746502581893519u, "name", 9, 0, 0, 0u },
        { 5, 14168449791289790036u, "username", 9, 0, 0, 0u },
        { 6, 7278326907327672009u, "tel", 9, 0, 0, 0u },
        { 7, 13968550241483368236u, "email", 9, 0, 0, 0u },
        { 8, 11529545918986685930u, "whatsapp", 9, 0, 0, 0u },
    };
    // clang-format on
};
