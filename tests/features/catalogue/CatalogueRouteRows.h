/*
 * Pairs sample locations with the page name and parameters each should resolve to.
 */
#pragma once

#include "app/RouteRows.h"

// One location for each route of the catalogue feature's entry, in its order.
inline QList<RouteRow> catalogueRouteRows()
{
    using namespace route_rows;
    // Path segments and query values land in the same parameters: /businesses/3/myproducts and
    // /myproducts?shopId=3 both give shopId 3. The empty piece in "?&uid=" adds no parameter, and
    // "null" stays plain text.
    return {
        { "/productform?productId=4", "ProductPage", P({ { "productId", "4" } }) },
        { "/product?productId=4&wishId=2", "ProductPage", P({ { "productId", "4" }, { "wishId", "2" } }) },
        { "/products/9?&uid=P-1&collectionId=null", "ProductPage",
            P({ { "productId", "9" }, { "uid", "P-1" }, { "collectionId", "null" } }) },
        { "/myproducts?shopId=3", "MyProductsPage", P({ { "shopId", "3" } }), R },
        { "/businesses/3/myproducts", "MyProductsPage", P({ { "shopId", "3" } }) },
        { "/businesses/3/import_products", "ImportProductsPage", P({ { "shopId", "3" } }) },
        { "/products?shopId=3&section=new", "ProductsPage", P({ { "shopId", "3" }, { "section", "new" } }),
            R },
        { "/categories", "CategoriesPage", {}, R },
    };
}
