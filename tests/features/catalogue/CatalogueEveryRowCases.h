/*
 * Builds the catalogue requests as three groups, one for each Turn, and joins them with + into a
 * single list. Each row names an endpoint, the ids, query, form or body sent with it, and the type
 * its reply is read as.
 */
#pragma once

#include "roads/EveryRowCases.h"

#include "features/catalogue/providers/CatalogueEndpoints.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"

// The catalogue feature's rows as the every-row road asks them of the
// sandbox: the buyer's products; the shop's product posted, its status, its
// variants, attributes and features; a product removed.
inline QList<every_row::Case> catalogueEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    // Removal has a turn of its own and takes product 40, while the rows before it name product 1,
    // so deleting does not pull the record away from them. Must::Answer stands on each write
    // except updateStatus; the two reads go without it. The bodies carry a single field,
    // product_id or shop_id, and no full record. Where two ids are given, as in ids({ 1, 1 }),
    // they fill the two places of the path in order.
    return during(Turn::Buyer,
               {
                   fetching<Page<Product>>(product::getProducts, query(object({ { u"page", Json(1) } }))),
                   fetching<Product>(product::getProduct, { .ids = ids({ 1 }) }),
               })
        + during(Turn::Owner,
            {
                fetching<Product>(
                    product::postProduct, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
                fetching<Done>(product::updateStatus, { .ids = ids({ 1, 1 }) }),
                fetching<Variant>(
                    product::storeVariant, body(object({ { u"product_id", Json(1) } })), Must::Answer),
                fetching<Done>(product::deleteVariant, { .ids = ids({ 1 }) }, Must::Answer),
                fetching<Done>(
                    product::storeAttribute, body(object({ { u"product_id", Json(1) } })), Must::Answer),
                fetching<Done>(
                    product::deleteAttribute, body(object({ { u"product_id", Json(1) } })), Must::Answer),
                fetching<Done>(
                    product::storeAttributeValue, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
                fetching<Done>(product::deleteAttributeValue, { .ids = ids({ 1, 1 }) }, Must::Answer),
                fetching<Done>(
                    product::storeFeatureValue, body(object({ { u"shop_id", Json(1) } })), Must::Answer),
                fetching<Done>(product::deleteFeatureValue, { .ids = ids({ 1, 1 }) }, Must::Answer),
            })
        + during(Turn::OwnerRemoving,
            { fetching<Done>(product::deleteProduct, { .ids = ids({ 40 }) }, Must::Answer) });
}
