#pragma once

#include "roads/EveryRowCases.h"

#include "features/promotions/providers/PromotionsEndpoints.h"
#include "models/shop/Promotion.h"

// The promotions feature's rows as the every-row road asks them of the
// sandbox: the shop's promotions, one posted and one removed.
inline QList<every_row::Case> promotionsEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Owner,
               {
                   fetching<Page<Promotion>>(promotion::getPromotions, ofShop()),
                   fetching<Promotion>(promotion::getPromotion, { .ids = ids({ 1 }) }),
                   fetching<Promotion>(
                       promotion::postPromotion, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
               })
        + during(Turn::OwnerRemoving, { fetching<Done>(promotion::deletePromotion, { .ids = ids({ 2 }) }) });
}
