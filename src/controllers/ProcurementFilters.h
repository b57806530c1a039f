#pragma once

#include "controllers/workflow/KindTraits.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Pagination.h"

// The filters of the purchase and supply lists, in the order the queries
// send them; purchases are narrowed by their products too.
inline QList<FilterKey> supplyFilterKeys(bool products)
{
    QList<FilterKey> keys {
        { "warehouses", "Warehouses", "warehouse", "", "warehouse" },
        { "suppliers", "Suppliers", "supplier", "", "supplier" },
        { "stocks", "Stocks", "stock", "", "stock" },
        { "validators", "Validators", "validator", "V", "administrator" },
        { "creators", "Creators", "creator", "C", "administrator" },
        { "shippers", "Shippers", "shipper", "S", "administrator" },
        { "processors", "Processors", "processor", "P", "administrator" },
        { "statuses", "Statuses", "status", "", "status" },
    };
    if (products)
        keys.insert(3, { "sells", "Products", "sell", "", "sell" });
    return keys;
}

// The local store's filter of the shop's purchases and supplies: the
// paging's term, the date range when it is on, the creators' and
// validators' own staff ids, the suppliers, branches and statuses.
inline objectbox::SupplyFilter supplyStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    objectbox::SupplyFilter filter;
    filter.shopId = shopId;
    filter.term = paging.term;
    if (f.filterByDate) {
        filter.startDate = f.dateStart;
        filter.endDate = f.dateEnd;
    }
    filter.creators = f.ids(QStringLiteral("creators"));
    filter.validators = f.ids(QStringLiteral("validators"));
    filter.suppliers = f.ids(QStringLiteral("suppliers"));
    filter.warehouses = f.ids(QStringLiteral("warehouses"));
    filter.statuses = f.statuses;
    return filter;
}
