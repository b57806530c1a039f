#pragma once

#include "features/supplies/controllers/BatchController.h"
#include "features/supplies/providers/SuppliesEndpoints.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The supplies received against the purchases, kept in "batches".
inline void wireSupplies(const FeatureWiring &w)
{
    w.put(std::make_unique<BatchController>(w.listUses(QStringLiteral("batches"))));
}

// The entry of the shop's batches: its routes, the containers its state is kept in, its endpoint rows, its
// wiring and its services.
inline FeatureEntry suppliesEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("supplies"),
        {
            route("/businesses/:shop_id/batches", "Batches", "Supplies/Batches.qml")
                .opensFor("view", "Batch"),
            route("/businesses/:shop_id/new_batch", "BatchFormPage", "Supplies/BatchFormPage.qml")
                .opensFor("create", "Batch"),
            route("/businesses/:shop_id/batches/:batchId", "BatchPage", "Supplies/BatchPage.qml")
                .opensFor("view", "Batch"),
            route("/businesses/:shop_id/edit_batch/:batchId", "BatchFormPage", "Supplies/BatchFormPage.qml")
                .opensFor("view", "Batch")
                .opensFor("create", "Batch"),
        },
        { QStringLiteral("batches") }, suppliesEndpoints() };
    e.wire = &wireSupplies;
    e.services = [](ProgramServices &set) { set.putInstances<BatchController>(); };
    return e;
}
