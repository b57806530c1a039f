#include "app/bindings/HomeBinding.h"

#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"

#include <memory>

QStringList HomeBinding::dependencies(Registry &registry)
{
    // Controllers arrive with their features; each takes its place in this
    // order. The session and contacts controllers are registered by start-up
    // before this list, so these entries keep those instances.
    QStringList order;
    registry.putEager(std::make_unique<AuthController>());
    order << QStringLiteral("AuthController");
    registry.putEager(std::make_unique<ContactController>());
    order << QStringLiteral("ContactController");
    return order;
}
