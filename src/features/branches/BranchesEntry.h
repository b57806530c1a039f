/*
 * Describes the branches feature to the program and builds its controller. branchesEntry returns
 * the description as plain data with two callbacks, and wireBranches, the first of them, creates
 * the WarehouseController from what the wiring hands it. The controller receives raw pointers to
 * services and containers, so these have to outlive it.
 */
#pragma once

#include "features/branches/controllers/WarehouseController.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/UploadProvider.h"
#include "providers/WarehouseProvider.h"
#include "utils/FeatureEntry.h"
#include "utils/Permissions.h"

// The shop's branches, kept in "warehouses", their places in "location".
inline void wireBranches(const FeatureWiring &w)
{
    // The initializers follow the order in which Dependencies declares its fields, as C++ demands.
    // `now` is left out and stays empty, so the controller reads the system clock.
    w.put(std::make_unique<WarehouseController>(WarehouseController::Dependencies { .data = w.hub,
        .shops = w.shops,
        .container = w.store->container(QStringLiteral("warehouses")),
        .messages = w.messages,
        .can = [](const QString &action, const QString &resource) { return can(action, resource); },
        .location = w.store->container(QStringLiteral("location")),
        .outbox = w.store->container(QStringLiteral("outbox")),
        .branches = &w.services->need<WarehouseProvider>(),
        .uploads = &w.services->need<UploadProvider>() }));
}

// The entry of the shop's branches (warehouses): its routes, the containers its state is kept in, its wiring
// and its services.
inline FeatureEntry branchesEntry()
{
    using namespace entry;
    // The form page serves two routes: with `:warehouseId` it edits, without it makes a new
    // branch.
    FeatureEntry e { QStringLiteral("branches"),
        {
            route("/businesses/:shop_id/warehouses", "Warehouses", "Warehouses/Warehouses.qml")
                .opensFor("view", "Branch"),
            route("/new_warehouse", "WarehouseFormPage", "Warehouses/WarehouseFormPage.qml")
                .opensFor("create", "Warehouse"),
            route("/businesses/:shop_id/edit_warehouse/:warehouseId", "WarehouseFormPage",
                "Warehouses/WarehouseFormPage.qml")
                .opensFor("view", "Branch")
                .opensFor("create", "Warehouse"),
        },
        { QStringLiteral("warehouses") } };
    // Only the function's address is stored here; no controller exists until the wiring is run.
    e.wire = &wireBranches;
    e.services = [](ProgramServices &set) {
        set.putInstances<UploadProvider, WarehouseController, WarehouseProvider>();
    };
    return e;
}
