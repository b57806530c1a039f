#pragma once

#include "features/supplies/providers/SuppliesEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the shop's batches: its routes, the containers its state is kept in and its endpoint rows.
inline FeatureEntry suppliesEntry()
{
    using namespace entry;
    return { QStringLiteral("supplies"),
        {
            route("/businesses/:shop_id/batches", "Batches", "Supplies/Batches.qml"),
            route("/businesses/:shop_id/new_batch", "BatchFormPage", "Supplies/BatchFormPage.qml"),
            route("/businesses/:shop_id/batches/:batchId", "BatchPage", "Supplies/BatchPage.qml"),
            route("/businesses/:shop_id/edit_batch/:batchId", "BatchFormPage", "Supplies/BatchFormPage.qml"),
        },
        { QStringLiteral("batches") }, suppliesEndpoints() };
}
