/*
 * Offers DeliveryController and ReceiverController to QML as singletons: each create() first looks
 * for a controller in the engine's set and builds a new one when that lookup gives null.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/i18n/Translator.h"
#include "features/deliveries/controllers/DeliveryController.h"

#include <QQmlEngine>

struct DeliveryControllerForeign
{
    Q_GADGET
    QML_FOREIGN(DeliveryController)
    QML_NAMED_ELEMENT(DeliveryController)
    QML_SINGLETON

public:
    static DeliveryController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (DeliveryController *c = AppQml::fromSet<DeliveryController>(engine))
            return c;
        /* Only the address of the engine's Translator goes in here, so the Translator has to
           outlive this controller. */
        return new DeliveryController(
            ListDependencies { .translator = &ProgramServices::needFor<Translator>(engine) });
    }
};

struct ReceiverControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ReceiverController)
    QML_NAMED_ELEMENT(ReceiverController)
    QML_SINGLETON

public:
    static ReceiverController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ReceiverController *c = AppQml::fromSet<ReceiverController>(engine))
            return c;
        return new ReceiverController(nullptr);
    }
};
