/*
 * Gives QML its single purchases controller: the one already held for the engine, or a new one
 * when none is found.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/i18n/Translator.h"
#include "features/purchases/controllers/PurchaseController.h"

#include <QQmlEngine>

// The purchases controller as a QML singleton.
struct PurchaseControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PurchaseController)
    QML_NAMED_ELEMENT(PurchaseController)
    QML_SINGLETON

public:
    static PurchaseController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (PurchaseController *c = AppQml::fromSet<PurchaseController>(engine))
            return c;
        // The new controller gets no parent and only a translator among its dependencies.
        return new PurchaseController(
            ListDependencies { .translator = &ProgramServices::needFor<Translator>(engine) });
    }
};
