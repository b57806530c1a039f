/*
 * Describes the staff feature to the program and builds its controller. staffEntry() returns the
 * two routes with the rights that open them, the "admin" container and the service types, and
 * hands over wireStaff as the wiring function. wireStaff fills one Dependencies value, through
 * which the controller reaches permissions and the order list as plain callbacks.
 */
#pragma once

#include "features/orders/controllers/OrderController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/AdministratorProvider.h"
#include "utils/FeatureEntry.h"
#include "utils/Permissions.h"

// The shop's staff, kept in "admin"; a member's orders are the order list
// filtered to them.
inline void wireStaff(const FeatureWiring &w)
{
    // No back callback is given here, so after a removal the controller leaves the page through
    // Navigation::back().
    w.put(std::make_unique<AdministratorController>(AdministratorController::Dependencies { .data = w.hub,
        .shops = w.shops,
        .container = w.store->container(QStringLiteral("admin")),
        .messages = w.messages,
        .can = [](const QString &action, const QString &resource) { return can(action, resource); },
        .showOrdersOf =
            [registry = w.registry](const Administrator &member) {
                // Looked up at each call, so a registry without an order controller makes the call
                // do nothing.
                if (OrderController *orders = registry.find<OrderController>()) {
                    // Replaces earlier creators instead of adding to them; the field is written
                    // directly, so the signal has to be emitted by hand.
                    orders->creators = { member };
                    Q_EMIT orders->filtersChanged();
                }
            },
        .settings = w.referenceData,
        .contacts = w.contacts,
        .staff = &w.services->need<AdministratorProvider>() }));
}

// The entry of the shop's administrators: its routes, the containers its state is kept in, its wiring and its
// services.
inline FeatureEntry staffEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("staff"),
        {
            route("/businesses/:shopId/administrators/:administratorId", "AdministratorPage",
                "Administrators/AdministratorPage.qml")
                .opensFor("edit", "Administrator")
                .blankOpensFor("administratorId", "add_admin", "Shop"),
            route("/businesses/:shop_id/administrators", "AdministratorsPage",
                "Administrators/AdministratorsPage.qml")
                .opensFor("view", "Administrator"),
        },
        { QStringLiteral("admin") } };
    e.wire = &wireStaff;
    e.services
        = [](ProgramServices &set) { set.putInstances<AdministratorController, AdministratorProvider>(); };
    return e;
}
