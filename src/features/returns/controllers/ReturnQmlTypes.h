/*
 * Gives QML the ReturnController as a singleton: create() takes the one in the engine's set, or
 * builds one when the set has none.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/i18n/Translator.h"
#include "features/returns/controllers/ReturnController.h"

#include <QQmlEngine>

// The returns controller as a QML singleton.
struct ReturnControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReturnController)
    QML_NAMED_ELEMENT(ReturnController)
    QML_SINGLETON

public:
    static ReturnController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ReturnController *c = AppQml::fromSet<ReturnController>(engine))
            return c;
        // Made without a parent, as the QML engine owns what the factory returns.
        return new ReturnController(
            ListDependencies { .translator = &ProgramServices::needFor<Translator>(engine) });
    }
};
