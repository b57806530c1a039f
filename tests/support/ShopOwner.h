#pragma once

// The owner of a shop (user 77, "Amina", unless another is given) signed in
// on a started program, as a password sign-in leaves the session: a shop
// account, a server token (so the sign-in provider's first state, which has
// no identity, keeps the session signed in) and the shop current. With
// `asAdmin`, the owner's staff record too, which gives every right of the
// shop. A buyer is a user signed in the same way, with no shop.

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "models/people/Account.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"

inline User shopOwnerAmina()
{
    User owner;
    owner.id = 77;
    owner.name = QStringLiteral("Amina");
    return owner;
}

inline void signInAsBuyer(const User &user)
{
    AuthController *auth = AuthController::instance();
    auth->setUser(user);
    auth->setAccount(AuthController::userAccount(user));
    Token token;
    token.accessToken = QStringLiteral("user-token");
    auth->setToken(token);
    auth->setLogged(true);
    auth->notifyListeners();
}

inline void signInAsShopOwner(const Shop &shop, bool asAdmin = false, const User &owner = shopOwnerAmina())
{
    AuthController *auth = AuthController::instance();
    auth->setUser(owner);
    Account account;
    account.id = 1;
    account.type = QStringLiteral("shop");
    account.typeId = shop.id;
    account.shop = shop;
    auth->setAccount(account);
    Token token;
    token.accessToken = QStringLiteral("owner-token");
    auth->setToken(token);
    auth->setLogged(true);
    ShopController::instance()->setCurrentShop(shop);
    if (!asAdmin)
        return;
    Administrator member;
    member.id = 12;
    member.shopId = shop.id;
    member.userId = owner.id;
    member.userRolesNames = { QStringLiteral("shop_admin") };
    DataController::instance()->addAdministrator(member);
    ShopController::instance()->setCurrentAdministrator(member);
}
