/*
 * Makes the staff controller a QML singleton: an engine gets the controller its service set holds,
 * and a view run without one gets a fresh controller that has only the message service and the
 * staff provider.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/staff/controllers/AdministratorController.h"
#include "providers/AdministratorProvider.h"

#include <QQmlEngine>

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
        return new AdministratorController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .staff = AppQml::found<AdministratorProvider>(engine) });
    }
};
