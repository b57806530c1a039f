#pragma once

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "database/objectbox/ObjectBox.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"

#include <QTemporaryDir>

#include <memory>

// What the list shots read as the program does without a network: a fresh
// store, the program's shop controller with `shop` current and its data hub
// in the offline mode over that store, each made the program's instance.
struct ShotHub
{
    explicit ShotHub(const Shop &shop);

    QTemporaryDir folder;
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<ShopController> shops;
    std::unique_ptr<DataController> data;
};

// The shots' shop: `shopId` and `title`, in CFA francs.
Shop shotShop(double shopId, const QString &title);

// The n-th order (0 to 11) of a market shop in Douala, newest first; the
// order shots list them, the shipment shots take returns and deliveries of
// them.
Order shotOrder(int n, qint64 shopId);
