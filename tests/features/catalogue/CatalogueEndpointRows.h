/*
 * Lists the ProductProvider calls together with the request each one should produce. A row joins a
 * label, a call wrapped by via, the HTTP verb, the path and an Expect value for what the request
 * carries. The function keeps no state and sends nothing: it returns the rows, and the calls sit
 * in them as lambdas for whoever runs the list.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/catalogue/providers/ProductProvider.h"

// Each operation of the catalogue feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> catalogueEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // Two different ids in one call pin their order: deleteAttributeValue(11, 22) has to give
    // /attribute/values/11/22, so swapped arguments would show. An id of 0 still takes its place
    // in the path, as /feature/values/0/22. Prefixes and verbs don't follow one pattern, so a new
    // row can't be copied from its neighbour: some paths start with /v3 and others don't, and
    // deleteAttribute is a POST with a body. In findProduct the word template is required because
    // the type of p is deduced; without it the compiler would read the < as a comparison.
    return {
        { "ProductProvider.getProducts",
            via<ProductProvider>([](auto &p) { return p.getProducts(paging()); }), "GET", u"/v3/products"_s,
            Expect::Query },
        { "ProductProvider.getProduct", via<ProductProvider>([](auto &p) { return p.getProduct(11); }), "GET",
            u"/v3/products/11"_s, Expect::Nothing },
        { "ProductProvider.postProduct", via<ProductProvider>([](auto &p) { return p.postProduct(form()); }),
            "POST", u"/v3/products"_s, Expect::Form },
        { "ProductProvider.deleteProduct", via<ProductProvider>([](auto &p) { return p.deleteProduct(11); }),
            "DELETE", u"/v3/products/11"_s, Expect::Nothing },
        { "ProductProvider.updateStatus", via<ProductProvider>([](auto &p) { return p.updateStatus(11, 1); }),
            "POST", u"/v3/products/update_status/11/1"_s, Expect::EmptyBody },
        { "ProductProvider.storeVariant",
            via<ProductProvider>([](auto &p) { return p.storeVariant(body()); }), "POST", u"/variants"_s,
            Expect::Body },
        { "ProductProvider.deleteVariant", via<ProductProvider>([](auto &p) { return p.deleteVariant(11); }),
            "DELETE", u"/variants/11"_s, Expect::Nothing },
        { "ProductProvider.storeAttribute",
            via<ProductProvider>([](auto &p) { return p.storeAttribute(body()); }), "POST",
            u"/v3/products/add/attribute"_s, Expect::Body },
        { "ProductProvider.deleteAttribute",
            via<ProductProvider>([](auto &p) { return p.deleteAttribute(body()); }), "POST",
            u"/products/delete/attribute"_s, Expect::Body },
        { "ProductProvider.storeAttributeValue",
            via<ProductProvider>([](auto &p) { return p.storeAttributeValue(body()); }), "POST",
            u"/attribute/values"_s, Expect::Body },
        { "ProductProvider.deleteAttributeValue",
            via<ProductProvider>([](auto &p) { return p.deleteAttributeValue(11, 22); }), "DELETE",
            u"/attribute/values/11/22"_s, Expect::Nothing },
        { "ProductProvider.storeFeatureValue",
            via<ProductProvider>([](auto &p) { return p.storeFeatureValue(body()); }), "POST",
            u"/feature/values"_s, Expect::Body },
        { "ProductProvider.deleteFeatureValue",
            via<ProductProvider>([](auto &p) { return p.deleteFeatureValue(0, 22); }), "DELETE",
            u"/feature/values/0/22"_s, Expect::Nothing },
        { "ProductProvider.findProduct",
            via<ProductProvider>([](auto &p) { return p.template findProduct<Rec>(form()); }), "POST",
            u"/find_products"_s, Expect::Form },
    };
}
