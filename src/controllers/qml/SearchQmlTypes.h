#pragma once

#include "controllers/FilterController.h"
#include "controllers/ProductController.h"
#include "controllers/ShopController.h"
#include "controllers/ShopSearchController.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/ProductProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/WishProvider.h"

#include <QQmlEngine>

// FilterController as a QML singleton: the instance start-up made (owned by
// C++), or one of the view's own for a page loaded alone.
struct FilterControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FilterController)
    QML_NAMED_ELEMENT(FilterController)
    QML_SINGLETON

public:
    static FilterController *create(QQmlEngine *, QJSEngine *)
    {
        if (FilterController *c = FilterController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new FilterController(FilterController::Dependencies { .productFound
            =
                [](const Product &found) {
                    if (ProductController *catalogue = ProductController::instance())
                        catalogue->addProduct(found);
                },
            .sellsServer = &SellProvider::instance(),
            .wishesServer = &WishProvider::instance(),
            .productsServer = &ProductProvider::instance() });
    }
};

// The shop search as a QML singleton: the instance start-up made (owned by
// C++), or one of the view's own for a section loaded alone.
struct ShopSearchControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ShopSearchController)
    QML_NAMED_ELEMENT(ShopSearchController)
    QML_SINGLETON

public:
    static ShopSearchController *create(QQmlEngine *, QJSEngine *)
    {
        if (ShopSearchController *c = ShopSearchController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new ShopSearchController({ .shops = ShopController::instance(),
            .shopProvider = &ShopProvider::instance(),
            .searchRadius = [] {
                const RemoteConfig *config = RemoteConfig::instance();
                return config ? config->getDouble(QStringLiteral("max_search_radius")) : 0.0;
            } });
    }
};
