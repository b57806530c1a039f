#pragma once

#include "features/cart/providers/CartEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the basket, payments and groups: its routes, the containers its state is kept in and its
// endpoint rows.
inline FeatureEntry cartEntry()
{
    using namespace entry;
    return { QStringLiteral("cart"),
        {
            route("/cart", "CartsPage", "Carts/CartsPage.qml", F),
            route("/payments", "PaymentsPage", "Carts/PaymentsPage.qml", F),
            route("/payments/:paymentId", "PaymentPage", "Carts/PaymentPage.qml", F),
            route("/groups", "GroupsPage", "Carts/GroupsPage.qml", F),
            route("/groups/:groupId", "GroupPage", "Carts/GroupPage.qml", G),
        },
        { QStringLiteral("carts"), QStringLiteral("groups"), QStringLiteral("payments") }, cartEndpoints() };
}
