#pragma once

#include "roads/EveryRowCases.h"

#include "features/returns/providers/ReturnsEndpoints.h"
#include "models/sales/Return.h"

// The returns feature's rows as the every-row road asks them of the
// sandbox: the shop's returns as a workflow kind, and their chart.
inline QList<every_row::Case> returnsEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
        workflowRows<Return>(returns::getReturns, returns::getReturn, returns::postReturn,
            returns::postAction, u"/orderReturn/action/cancel/4"_s)
            + QList<Case> { charting(returns::getReturnProducts, { .label = &Ordinal::getReturnLabel }) });
}
