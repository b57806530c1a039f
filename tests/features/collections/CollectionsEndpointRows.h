/*
 * Builds a table of endpoint cases, each row holding a label, a callable that runs one typed
 * provider method, and the HTTP method, path and kind of payload expected of it. The provider
 * calls sit inside lambdas, so building the list sends nothing. The ids differ from each other, so
 * swapped arguments would show in the path: 11 then 22 gives /collections/11/22.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/collections/providers/CollectionProvider.h"

// Each operation of the collections feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> collectionsEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // Labels repeat where a method can be called in more than one way, so a label alone does not
    // identify a row. The add without a body expects EmptyBody, the one with body() expects Body,
    // and a third id lengthens the delete path to /collections/11/22/33.
    return {
        { "CollectionProvider.getCollections",
            via<CollectionProvider>([](auto &p) { return p.getCollections(paging()); }), "GET",
            u"/v1/collections"_s, Expect::Query },
        { "CollectionProvider.getCollections", via<CollectionProvider>([](auto &p) {
             // The second argument replaces the default path; the paging stays the same.
             return p.getCollections(paging(), QStringLiteral("/my/collections"));
         }),
            "GET", u"/my/collections"_s, Expect::Query },
        { "CollectionProvider.getCollection",
            via<CollectionProvider>([](auto &p) { return p.getCollection(11); }), "GET",
            u"/v1/collections/11"_s, Expect::Nothing },
        { "CollectionProvider.postCollection",
            via<CollectionProvider>([](auto &p) { return p.postCollection(form()); }), "POST",
            u"/v1/collections"_s, Expect::Form },
        { "CollectionProvider.addProductToCollection",
            via<CollectionProvider>([](auto &p) { return p.addProductToCollection(11, 22); }), "POST",
            u"/collections/11/22"_s, Expect::EmptyBody },
        { "CollectionProvider.addProductToCollection",
            via<CollectionProvider>([](auto &p) { return p.addProductToCollection(11, 22, body()); }), "POST",
            u"/collections/11/22"_s, Expect::Body },
        { "CollectionProvider.deleteProductFromCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteProductFromCollection(11, 22); }), "DELETE",
            u"/collections/11/22"_s, Expect::Nothing },
        { "CollectionProvider.deleteProductFromCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteProductFromCollection(11, 22, 33); }),
            "DELETE", u"/collections/11/22/33"_s, Expect::Nothing },
        { "CollectionProvider.updateStatus",
            via<CollectionProvider>([](auto &p) { return p.updateStatus(11, 0); }), "POST",
            u"/collections/update_status/11/0"_s, Expect::EmptyBody },
        { "CollectionProvider.deleteCollection",
            via<CollectionProvider>([](auto &p) { return p.deleteCollection(11); }), "DELETE",
            u"/collections/11"_s, Expect::Nothing },
    };
}
