#pragma once

#include "roads/EveryRowCases.h"

#include "features/purchases/providers/PurchasesEndpoints.h"
#include "models/procurement/Purchase.h"

// The purchases feature's rows as the every-row road asks them of the
// sandbox: the shop's purchases as a workflow kind, and their chart.
inline QList<every_row::Case> purchasesEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
        workflowRows<Purchase>(purchase::getPurchases, purchase::getPurchase, purchase::postPurchase,
            purchase::postAction, u"/purchase/action/cancel/5"_s)
            + QList<Case> {
                charting(purchase::getPurchaseProducts, { .label = &Ordinal::getPurchaseLabel }) });
}
