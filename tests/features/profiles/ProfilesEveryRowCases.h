#pragma once

#include "roads/EveryRowCases.h"

#include "features/profiles/models/Withdraw.h"
#include "features/profiles/providers/ProfilesEndpoints.h"

// The profiles feature's rows as the every-row road asks them of the
// sandbox: the shop's withdrawals, listed on a flat page and asked for.
inline QList<every_row::Case> profilesEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
        {
            fetching<FlatPage<Withdraw>>(withdraw::getWithdraws, ofShop()),
            fetching<Withdraw>(
                withdraw::postWithdraw, body(object({ { u"amount", Json(1000) } })), Must::Answer),
        });
}
