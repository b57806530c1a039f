#pragma once

#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/cart/providers/CartProvider.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the basket, payments and groups: its routes, the containers its state is kept in, its endpoint
// rows and its services.
inline FeatureEntry cartEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("cart"),
        {
            route("/cart", "CartsPage", "Carts/CartsPage.qml", F),
            route("/payments", "PaymentsPage", "Carts/PaymentsPage.qml", F),
            route("/payments/:paymentId", "PaymentPage", "Carts/PaymentPage.qml", F),
            route("/groups", "GroupsPage", "Carts/GroupsPage.qml", F),
            route("/groups/:groupId", "GroupPage", "Carts/GroupPage.qml", G),
        },
        { QStringLiteral("carts"), QStringLiteral("groups"), QStringLiteral("payments") }, cartEndpoints() };
    e.services = [](ProgramServices &set) {
        set.putInstances<CartController, GroupController, PaymentController, CartProvider>();
    };
    return e;
}
