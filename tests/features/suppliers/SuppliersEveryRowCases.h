#pragma once

#include "roads/EveryRowCases.h"

#include "features/suppliers/providers/SuppliersEndpoints.h"
#include "models/procurement/Supplier.h"

// The suppliers feature's rows as the every-row road asks them of the
// sandbox: the shop's suppliers, one posted, a step of one, their chart
// (a count of suppliers) and a removal.
inline QList<every_row::Case> suppliersEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
               {
                   fetching<Page<Supplier>>(supplier::getSuppliers, ofShop()),
                   fetching<Supplier>(supplier::getSupplier, { .ids = ids({ 1 }) }),
                   fetching<Supplier>(supplier::postSupplier,
                       body(object({ { u"shop_id", Json(1) }, { u"name", Json(u"Sawa Foods"_s) } })),
                       Must::Answer),
                   fetching<Supplier>(supplier::postAction, path(u"/supplier/action/prospect/5"_s)),
                   charting(supplier::getSuppliersStatistics, { .counted = true }),
               })
        + during(Turn::OwnerRemoving,
            { fetching<Done>(supplier::deleteSupplier, { .ids = ids({ 5 }) }, Must::Answer) });
}
