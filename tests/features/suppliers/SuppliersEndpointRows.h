/*
 * Lists the supplier calls as data: each case pairs a label and a callable with the HTTP verb, the
 * path and the kind of payload the request should carry. The callables take the provider as a
 * generic parameter, so one lambda can serve whatever provider type via hands it.
 */
#pragma once

#include "providers/EndpointCases.h"

#include "features/suppliers/providers/SupplierProvider.h"

// Each operation of the suppliers feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> suppliersEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    // The template keyword is required because the type of p is dependent; without it the < after
    // the method name would parse as less-than.
    return {
        { "SupplierProvider.getSuppliers",
            via<SupplierProvider>([](auto &p) { return p.template getSuppliers<Rec>(paging()); }), "GET",
            u"/suppliers"_s, Expect::Query },
        { "SupplierProvider.getSupplier",
            via<SupplierProvider>([](auto &p) { return p.template getSupplier<Rec>(11); }), "GET",
            u"/suppliers/11"_s, Expect::Nothing },
        { "SupplierProvider.getSuppliersStatistics",
            via<SupplierProvider>([](auto &p) { return p.template getSuppliersStatistics<Rec>(paging()); }),
            "GET", u"/suppliers_statistics"_s, Expect::Query },
        { "SupplierProvider.postSupplier",
            via<SupplierProvider>([](auto &p) { return p.template postSupplier<Rec>(body()); }), "POST",
            u"/suppliers"_s, Expect::Body },
        { "SupplierProvider.postAction", via<SupplierProvider>([](auto &p) {
             // This method takes a whole path instead of an id, so the text here and the expected
             // path below must change together.
             return p.template postAction<Rec>(QStringLiteral("/supplier/action/lead/11"));
         }),
            "POST", u"/supplier/action/lead/11"_s, Expect::EmptyBody },
        { "SupplierProvider.deleteSupplier",
            via<SupplierProvider>([](auto &p) { return p.deleteSupplier(11); }), "DELETE", u"/suppliers/11"_s,
            Expect::Nothing },
    };
}
