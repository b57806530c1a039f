/*
 * Gives QML the name WarehouseController: create() hands over the controller that AppQml finds for
 * the engine, and builds one from the engine's own services and providers when there is none.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/branches/controllers/WarehouseController.h"
#include "providers/UploadProvider.h"
#include "providers/WarehouseProvider.h"

#include <QQmlEngine>

// The branches controller as a QML singleton.
struct WarehouseControllerForeign
{
    Q_GADGET
    QML_FOREIGN(WarehouseController)
    QML_NAMED_ELEMENT(WarehouseController)
    QML_SINGLETON

public:
    static WarehouseController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (WarehouseController *c = AppQml::fromSet<WarehouseController>(engine))
            return c;
        // Made without a parent: the QML engine that asked for the singleton owns it.
        return new WarehouseController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .branches = AppQml::found<WarehouseProvider>(engine),
            .uploads = AppQml::found<UploadProvider>(engine) });
    }
};
