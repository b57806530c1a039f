#pragma once

#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/CatalogueEndpoints.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "platform/ProgramServices.h"
#include "utils/FeatureEntry.h"

// The entry of the products and their categories: its routes, the containers its state is kept in, its
// endpoint rows and its services.
inline FeatureEntry catalogueEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("catalogue"),
        {
            route("/productform", "ProductPage", "Products/ProductPage.qml"),
            route("/product", "ProductPage", "Products/ProductPage.qml"),
            route("/products/:productId", "ProductPage", "Products/ProductPage.qml"),
            route("/myproducts", "MyProductsPage", "Products/MyProductsPage.qml", F),
            route("/businesses/:shopId/myproducts", "MyProductsPage", "Products/MyProductsPage.qml"),
            route("/businesses/:shopId/import_products", "ImportProductsPage",
                "Products/ImportProductsPage.qml"),
            route("/products", "ProductsPage", "Products/ProductsPage.qml", F),
            route("/categories", "CategoriesPage", "Categories/CategoriesPage.qml", F),
        },
        { QStringLiteral("products") }, catalogueEndpoints() };
    e.services = [](ProgramServices &set) { set.putInstances<ProductController, ProductProvider>(); };
    // The product lists the last run cached (megabytes for a big shop): the
    // controller restores them in the background, so the window need not wait.
    e.containersReadLater = { QStringLiteral("products") };
    return e;
}
