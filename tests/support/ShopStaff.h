#pragma once

// A shop (id 2, "Boutique", XAF) and its staff member (id 12, user 5,
// password "pw") in a program's local store, so a test can sign in at the
// shop without the server.

#include "database/objectbox/Shop.h"
#include "models/staff/Administrator.h"
#include "platform/objectstore/Store.h"

#include <QStringList>

inline void putShopAndMember(objectstore::Store &store, const QString &username, const QStringList &roles,
    const QStringList &permissions = {}, std::int64_t productsCount = 0, std::int64_t branch = 0)
{
    objectbox::Shop shop;
    shop.uid = QStringLiteral("2");
    shop.title = QStringLiteral("Boutique");
    shop.currencyCode = QStringLiteral("XAF");
    shop.productsCount = productsCount;
    store.box<objectbox::Shop>().put(shop);
    Administrator member;
    member.id = 12;
    member.shopId = 2;
    member.userId = 5;
    member.username = username;
    member.password = QStringLiteral("pw");
    member.userRolesNames = roles;
    member.permissions = permissions;
    member.warehouseId = branch;
    member.toObjectBox(store);
}
