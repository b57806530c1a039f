/*
 * Hands QML the orders controller already set for the engine, or else a new one given only the
 * engine's message service, with its other dependencies left at their defaults.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/orders/controllers/OrderController.h"

#include <QQmlEngine>

// The orders controller as a QML singleton.
struct OrderControllerForeign
{
    Q_GADGET
    QML_FOREIGN(OrderController)
    QML_NAMED_ELEMENT(OrderController)
    QML_SINGLETON

public:
    static OrderController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (OrderController *c = AppQml::fromSet<OrderController>(engine))
            return c;
        return new OrderController(
            OrderController::Dependencies { .messages = &ProgramServices::needFor<MessageService>(engine) });
    }
};
