#pragma once

// The stored form of a shop's staff member. Its store id is the member's server id, so storing a member again
// replaces it; password holds only a salted hash (PasswordHash.h).

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Administrator
{
    std::optional<std::int64_t> id;
    QStringList userRolesNames;
    QList<qint64> roles;
    std::int64_t status = 0;
    std::int64_t userId = 0;
    std::int64_t shopId = 0;
    std::int64_t productsCount = 0;
    std::optional<std::int64_t> uid;
    std::int64_t warehouseId = 0;
    QStringList permissions;
    QString username;
    QString password;

    bool operator==(const Administrator &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Administrator>
{
    using C = objectbox::Administrator;
    static constexpr std::uint32_t entityId = 38;
    static constexpr std::uint32_t lastPropertyId = 12;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::userRolesNames>(2, "userRolesNames"),
        field<&C::roles>(3, "roles"),
        field<&C::status>(4, "status"),
        field<&C::userId>(5, "userId"),
        field<&C::shopId>(6, "shopId"),
        field<&C::productsCount>(7, "productsCount"),
        field<&C::uid>(8, "uid"),
        field<&C::warehouseId>(9, "warehouseId"),
        field<&C::permissions>(10, "permissions"),
        field<&C::username>(11, "username"),
        field<&C::password>(12, "password"),
    };
};

namespace objectbox {

// The staff properties that the store's queries filter by.
struct Administrator_
{
    static constexpr auto id = objectstore::queryProperty<&Administrator::id>();
    static constexpr auto shopId = objectstore::queryProperty<&Administrator::shopId>();
    static constexpr auto userId = objectstore::queryProperty<&Administrator::userId>();
    static constexpr auto username = objectstore::queryProperty<&Administrator::username>();
};

} // namespace objectbox
