#pragma once

// The stored form of a shop's staff member. Its store id is the member's server id, so storing a member again
// replaces it; password holds only a salted hash (PasswordHash.h).

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Administrator>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 38, 2698024517427065869u, "Administrator", 12 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 2575921160920339906u, "id", 6, 129, 0, 0u },
        { 2, 6721835814985616575u, "userRolesNames", 30, 0, 0, 0u },
        { 3, 2530432483059713976u, "roles", 27, 0, 0, 0u },
        { 4, 15247354295354151801u, "status", 6, 0, 0, 0u },
        { 5, 11499322208348952209u, "userId", 6, 0, 0, 0u },
        { 6, 10536384394725491502u, "shopId", 6, 8, 38, 17251509120116703912u },
        { 7, 2824978685034899502u, "productsCount", 6, 0, 0, 0u },
        { 8, 9014192038398221843u, "uid", 6, 0, 0, 0u },
        { 9, 2533842347264094711u, "warehouseId", 6, 0, 0, 0u },
        { 10, 17668925459082374777u, "permissions", 30, 0, 0, 0u },
        { 11, 1273470134994529783u, "username", 9, 0, 0, 0u },
        { 12, 15584271942218937318u, "password", 9, 0, 0, 0u },
    };
    // clang-format on
};
