#pragma once

#include "controllers/workflow/StoreFilters.h"
#include "database/objectbox/ObjectBox.h"
#include "models/shop/Pagination.h"

// The filters of the purchase and supply lists, in the order the queries
// send them; purchases are narrowed by their products too.
inline QList<FilterKey> supplyFilterKeys(bool products)
{
    QList<FilterKey> keys = branchFilterKeys({ "suppliers", "Suppliers", "supplier", "", "supplier" });
    if (products)
        keys.insert(3, { "sells", "Products", "sell", "", "sell" });
    return keys;
}

// The local store's filter of the shop's purchases and supplies: the
// paging's term, the date range when it is on, the creators' and
// validators' own staff ids, the suppliers, branches and statuses.
inline objectbox::SupplyFilter supplyStoreFilter(
    qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    auto filter = storeFilterOf<objectbox::SupplyFilter>(shopId, paging, f);
    filter.creators = f.ids(QStringLiteral("creators"));
    filter.validators = f.ids(QStringLiteral("validators"));
    filter.suppliers = f.ids(QStringLiteral("suppliers"));
    filter.warehouses = f.ids(QStringLiteral("warehouses"));
    return filter;
}
