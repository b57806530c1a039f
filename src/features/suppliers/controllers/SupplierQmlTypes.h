/*
 * Offers the suppliers controller to QML as a singleton: the instance from the engine's set where
 * there is one, else a new one.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// The suppliers controller as a QML singleton.
struct SupplierControllerForeign
{
    // Registering through this foreign type keeps the QML macros out of the controller's own
    // header.
    Q_GADGET
    QML_FOREIGN(SupplierController)
    QML_NAMED_ELEMENT(SupplierController)
    QML_SINGLETON

public:
    static SupplierController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (SupplierController *c = AppQml::fromSet<SupplierController>(engine))
            return c;
        // This fallback is given only messages and uploads; the other dependencies keep their
        // defaults.
        return new SupplierController(
            ListDependencies { .messages = &ProgramServices::needFor<MessageService>(engine),
                .uploads = AppQml::found<UploadProvider>(engine) });
    }
};
