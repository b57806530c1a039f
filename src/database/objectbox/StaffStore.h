#pragma once

// The store lookups of the staff sign-in and the shop dashboard: shops,
// branches and staff members.

#include "database/objectbox/Administrator.h"
#include "database/objectbox/Shop.h"
#include "database/objectbox/Warehouse.h"
#include "platform/objectstore/Store.h"

#include <QString>

#include <optional>
#include <vector>

namespace objectbox {

// The stored shop whose uid is exactly `uid` (case and blanks count), or none.
std::optional<Shop> getShop(objectstore::Store &store, const QString &uid);
// The stored branch whose uid is exactly `uid`, or none.
std::optional<Warehouse> getWarehouse(objectstore::Store &store, const QString &uid);

// The member whose user name is exactly `username`, when `password`
// verifies its stored hash. Members stored without a password are skipped.
// Only one member is ever checked, as each check is slow on purpose: of the
// members of that name, the one of `shopId` when there is one (the shop
// chosen on this machine; 0 for none), else the first in ascending store id.
std::optional<Administrator> getAdministratorUsingUserAndPassword(
    objectstore::Store &store, const QString &username, const QString &password, std::int64_t shopId = 0);

// The staff members of one shop, in ascending store id.
std::vector<Administrator> getShopAdministrators(objectstore::Store &store, std::int64_t shopId);
// Whether a member of that user name is stored (no password is hashed).
bool hasAdministratorNamed(objectstore::Store &store, const QString &username);
// The branches of one shop, in ascending store id.
std::vector<Warehouse> getShopWarehouses(objectstore::Store &store, std::int64_t shopId);

} // namespace objectbox
