/*
 * Describes the batch calls as cases, each holding a callable and the verb, path and payload kind
 * expected of its request. A wrong path or verb in the provider should therefore show up as a
 * mismatch with one named row.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/supplies/providers/BatchProvider.h"

// Each operation of the supplies feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> suppliesEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // Paths don't always follow method names: getBatchProducts is expected at /batch_statistics,
    // and postBatch sends a form where postAction has an empty body.
    return {
        { "BatchProvider.getBatches",
            via<BatchProvider>([](auto &p) { return p.template getBatches<Rec>(paging()); }), "GET",
            u"/batches"_s, Expect::Query },
        { "BatchProvider.getBatch", via<BatchProvider>([](auto &p) { return p.template getBatch<Rec>(11); }),
            "GET", u"/batches/11"_s, Expect::Nothing },
        { "BatchProvider.getBatchProducts",
            via<BatchProvider>([](auto &p) { return p.template getBatchProducts<Rec>(paging()); }), "GET",
            u"/batch_statistics"_s, Expect::Query },
        { "BatchProvider.postBatch",
            via<BatchProvider>([](auto &p) { return p.template postBatch<Rec>(form()); }), "POST",
            u"/batches"_s, Expect::Form },
        { "BatchProvider.postAction", via<BatchProvider>([](auto &p) {
             // The id 11 is already part of the path text, as no separate id is passed.
             return p.template postAction<Rec>(QStringLiteral("/batch/action/cancel/11"));
         }),
            "POST", u"/batch/action/cancel/11"_s, Expect::EmptyBody },
    };
}
