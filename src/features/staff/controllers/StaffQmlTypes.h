#pragma once

#include "controllers/BranchChoice.h"
#include "controllers/qml/ControllerQmlTypes.h"
#include "core/QmlValueType.h"
#include "core/messages/MessageService.h"
#include "features/branches/controllers/WarehouseController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "providers/AdministratorProvider.h"
#include "providers/UploadProvider.h"
#include "providers/WarehouseProvider.h"

#include <QQmlEngine>

// The branches and staff controllers as QML singletons, and the branch
// choices of the stock controller's filter and the import.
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
        return new WarehouseController({ .messages = MessageService::instance(),
            .branches = &WarehouseProvider::instance(),
            .uploads = &UploadProvider::instance() });
    }
};

struct AdministratorControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AdministratorController)
    QML_NAMED_ELEMENT(AdministratorController)
    QML_SINGLETON

public:
    static AdministratorController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (AdministratorController *c = AppQml::fromSet<AdministratorController>(engine))
            return c;
        return new AdministratorController(
            { .messages = MessageService::instance(), .staff = &AdministratorProvider::instance() });
    }
};

FOREIGN_QML_VALUE(BranchChoice, branchChoice, "Branches come from the stock controller.")
