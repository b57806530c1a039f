#include "database/objectbox/StaffStore.h"

#include "database/objectbox/PasswordHash.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

std::optional<Shop> getShop(objectstore::Store &store, const QString &uid)
{
    return store.box<Shop>().query(Shop_::uid.equals(uid)).findFirst();
}

std::optional<Warehouse> getWarehouse(objectstore::Store &store, const QString &uid)
{
    return store.box<Warehouse>().query(Warehouse_::uid.equals(uid)).findFirst();
}

std::optional<Administrator> getAdministratorUsingUserAndPassword(
    objectstore::Store &store, const QString &username, const QString &password, std::int64_t shopId)
{
    // Without an order the store answers in ascending id, the server id.
    const std::vector<Administrator> named
        = store.box<Administrator>().query(Administrator_::username.equals(username)).find();
    const Administrator *tried = nullptr;
    for (const Administrator &member : named) {
        if (member.password.isEmpty())
            continue;
        if (!tried)
            tried = &member;
        if (shopId != 0 && member.shopId == shopId) {
            tried = &member;
            break;
        }
    }
    if (tried && verifyPassword(password, tried->password))
        return *tried;
    return std::nullopt;
}

bool hasAdministratorNamed(objectstore::Store &store, const QString &username)
{
    return !store.box<Administrator>().query(Administrator_::username.equals(username)).find().empty();
}

std::vector<Administrator> getShopAdministrators(objectstore::Store &store, std::int64_t shopId)
{
    return store.box<Administrator>().query(Administrator_::shopId.equals(shopId)).find();
}

std::vector<Warehouse> getShopWarehouses(objectstore::Store &store, std::int64_t shopId)
{
    return store.box<Warehouse>().query(Warehouse_::shopId.equals(shopId)).find();
}

} // namespace objectbox
