/*
 * Gives QML its BatchController singleton: the one already held for the engine, or a new one given
 * just a translator when there is none.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/i18n/Translator.h"
#include "features/supplies/controllers/BatchController.h"

#include <QQmlEngine>

// The supplies controller as a QML singleton.
struct BatchControllerForeign
{
    // The struct carries the registration, so BatchController needs no QML macros for it.
    Q_GADGET
    QML_FOREIGN(BatchController)
    QML_NAMED_ELEMENT(BatchController)
    QML_SINGLETON

public:
    static BatchController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (BatchController *c = AppQml::fromSet<BatchController>(engine))
            return c;
        return new BatchController(
            ListDependencies { .translator = &ProgramServices::needFor<Translator>(engine) });
    }
};
