#pragma once

#include "roads/EveryRowCases.h"

#include "features/wishes/providers/WishesEndpoints.h"
#include "models/people/Gift.h"
#include "models/people/Wish.h"

// The wishes feature's rows as the every-row road asks them of the sandbox:
// the buyer's wishes and gifts, and the shop's wishes; the will removed is
// the one the buyer's wish was given above (UserProvider.postWill).
inline QList<every_row::Case> wishesEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Buyer,
               {
                   fetching<Page<Wish>>(wish::getWishes, query(object({ { u"me", Json(1) } }))),
                   fetching<Wish>(wish::getWish, { .ids = ids({ 1 }) }),
                   fetching<Done>(will::deleteWill, { .ids = ids({ 2 }) }),
                   fetching<Gift>(gift::postGift,
                       body(object({ { u"title", Json(u"For my mother"_s) }, { u"budget", Json(20000) } }))),
               })
        + during(Turn::Owner, { fetching<Page<Wish>>(wish::getWishes, ofShop()) });
}
