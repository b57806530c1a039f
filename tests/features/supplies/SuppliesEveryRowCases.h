#pragma once

#include "roads/EveryRowCases.h"

#include "features/supplies/providers/SuppliesEndpoints.h"
#include "models/procurement/Batch.h"

// The supplies feature's rows as the every-row road asks them of the
// sandbox: the shop's batches as a workflow kind, and their chart.
inline QList<every_row::Case> suppliesEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
        workflowRows<Batch>(batch::getBatches, batch::getBatch, batch::postBatch, batch::postAction,
            u"/batch/action/cancel/3"_s)
            + QList<Case> { charting(batch::getBatchProducts, { .label = &Ordinal::getBatchLabel }) });
}
