#pragma once

#include "controllers/qml/AppQml.h"
#include "controllers/shop/ShopController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/search/controllers/FilterController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "features/wishes/providers/WishProvider.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"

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
    static FilterController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (FilterController *c = AppQml::fromSet<FilterController>(engine))
            return c;
        return new FilterController(FilterController::Dependencies { .productFound
            =
                [engine](const Product &found) {
                    if (ProductController *catalogue = AppQml::found<ProductController>(engine))
                        catalogue->addProduct(found);
                },
            .sellsServer = AppQml::found<SellProvider>(engine),
            .wishesServer = AppQml::found<WishProvider>(engine),
            .productsServer = AppQml::found<ProductProvider>(engine) });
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
    static ShopSearchController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ShopSearchController *c = AppQml::fromSet<ShopSearchController>(engine))
            return c;
        return new ShopSearchController({ .shops = AppQml::found<ShopController>(engine),
            .shopProvider = AppQml::found<ShopProvider>(engine),
            .searchRadius = [engine] {
                const RemoteConfig *config = AppQml::found<RemoteConfig>(engine);
                return config ? config->getDouble(QStringLiteral("max_search_radius")) : 0.0;
            } });
    }
};
