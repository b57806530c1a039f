#include "app/bindings/HomeBinding.h"

#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "controllers/UserController.h"

#include <memory>

QStringList HomeBinding::dependencies(Registry &registry)
{
    // Controllers arrive with their features; each takes its place in this
    // order. Start-up registers the data hub (it needs the object store), the
    // session and contacts controllers before this list, so these entries
    // keep those instances.
    QStringList order;
    registry.putEager(std::make_unique<DataController>(nullptr));
    order << QStringLiteral("DataController");
    registry.putEager(std::make_unique<AuthController>());
    order << QStringLiteral("AuthController");
    // Kept for the whole run: the views hold it as a QML singleton, which a
    // rebuilt instance would leave dangling.
    registry.putEager(std::make_unique<UserController>());
    order << QStringLiteral("UserController");
    // The hub and the current-shop controller find each other through their
    // instances.
    registry.putEager(std::make_unique<ShopController>());
    order << QStringLiteral("ShopController");
    registry.putEager(std::make_unique<ContactController>());
    order << QStringLiteral("ContactController");
    return order;
}
