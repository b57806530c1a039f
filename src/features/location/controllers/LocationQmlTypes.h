#pragma once

#include "controllers/qml/AppQml.h"
#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/providers/LocationProvider.h"

#include <QQmlEngine>

// The places and the saved addresses as QML singletons: the instances
// start-up made (owned by C++), or the view's own for a page loaded alone.
struct LocationControllerForeign
{
    Q_GADGET
    QML_FOREIGN(LocationController)
    QML_NAMED_ELEMENT(LocationController)
    QML_SINGLETON

public:
    static LocationController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (LocationController *c = AppQml::fromSet<LocationController>(engine))
            return c;
        return new LocationController(
            LocationController::Dependencies { .server = AppQml::found<LocationProvider>(engine) });
    }
};

struct AddressControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AddressController)
    QML_NAMED_ELEMENT(AddressController)
    QML_SINGLETON

public:
    static AddressController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (AddressController *c = AppQml::fromSet<AddressController>(engine))
            return c;
        return new AddressController(nullptr);
    }
};
