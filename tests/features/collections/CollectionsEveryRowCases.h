/*
 * Joins three lists of cases into one: a buyer's reads, an owner's changes and the owner's
 * removal. Each case pairs an endpoint with the type its reply is read as and with the ids, query
 * or form it is sent with.
 */
#pragma once

#include "roads/EveryRowCases.h"

#include "features/collections/providers/CollectionsEndpoints.h"
#include "models/catalogue/Collection.h"

// The collections feature's rows as the every-row road asks them of the
// sandbox: the buyer's lists, the shop's collection made, filled, shown and
// removed.
inline QList<every_row::Case> collectionsEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    // Order matters when the rows run as listed: product 3 is added to collection 1 before the
    // same pair is taken out. The deletion comes last and names collection 3, so the rows that use
    // collection 1 do not lose it.
    return during(Turn::Buyer,
               {
                   fetching<Page<Collection>>(
                       collection::getCollections, query(object({ { u"page", Json(1) } }))),
                   fetching<Page<Collection>>(
                       collection::getCollections, query(object({ { u"me", Json(1) } }))),
                   fetching<Collection>(collection::getCollection, { .ids = ids({ 1 }) }),
               })
        + during(Turn::Owner,
            {
                fetching<Collection>(collection::postCollection,
                    form(formOf({ { u"shop_id"_s, u"1"_s }, { u"title"_s, u"Evening box"_s },
                        { u"price"_s, u"5000"_s } })),
                    Must::Answer),
                fetching<Collection>(collection::addProductToCollection, { .ids = ids({ 1, 3 }) }),
                fetching<Done>(collection::deleteProductFromCollection, { .ids = ids({ 1, 3 }) }),
                fetching<Done>(collection::updateStatus, { .ids = ids({ 1, 1 }) }),
            })
        + during(
            Turn::OwnerRemoving, { fetching<Done>(collection::deleteCollection, { .ids = ids({ 3 }) }) });
}
