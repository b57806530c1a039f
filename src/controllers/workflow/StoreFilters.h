#pragma once

// The filter keys and local store filters the workflow kinds build alike.

#include "controllers/workflow/KindTraits.h"
#include "models/shop/Pagination.h"

// The filters of a list kept per branch: the branches, the other party
// (customers, suppliers), the stocks, the four staff roles and the
// statuses, in the order the queries send them.
inline QList<FilterKey> branchFilterKeys(const FilterKey &party)
{
    return {
        { "warehouses", "Warehouses", "warehouse", "", "warehouse" },
        party,
        { "stocks", "Stocks", "stock", "", "stock" },
        { "validators", "Validators", "validator", "V", "administrator" },
        { "creators", "Creators", "creator", "C", "administrator" },
        { "shippers", "Shippers", "shipper", "S", "administrator" },
        { "processors", "Processors", "processor", "P", "administrator" },
        { "statuses", "Statuses", "status", "", "status" },
    };
}

// A local store filter of the shop's records: the paging's term, the date
// range when it is on, and the statuses; the kind adds its own keys.
template<class Filter> Filter storeFilterOf(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    Filter filter;
    filter.shopId = shopId;
    filter.term = paging.term;
    if (f.filterByDate) {
        filter.startDate = f.dateStart;
        filter.endDate = f.dateEnd;
    }
    filter.statuses = f.statuses;
    return filter;
}
