/*
 * Registers three controllers with QML under their own class names. Each create() prefers the
 * instance AppQml finds for the engine and otherwise builds one with the bare minimum, so a page
 * can still load without the wiring of wireCart.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/cart/controllers/CartController.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/controllers/PaymentController.h"

#include <QQmlEngine>

// The basket and checkout, the older carts store and the wallet as QML
// singletons.
struct GroupControllerForeign
{
    Q_GADGET
    QML_FOREIGN(GroupController)
    QML_NAMED_ELEMENT(GroupController)
    QML_SINGLETON

public:
    static GroupController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (GroupController *c = AppQml::fromSet<GroupController>(engine))
            return c;
        // Only messages is set: signedIn() is false, currentUser() is an empty User, and the
        // containers are null.
        return new GroupController({ .messages = &ProgramServices::needFor<MessageService>(engine) });
    }
};

struct CartControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CartController)
    QML_NAMED_ELEMENT(CartController)
    QML_SINGLETON

public:
    static CartController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (CartController *c = AppQml::fromSet<CartController>(engine))
            return c;
        // With a null container onInit skips the read and both carts start empty.
        return new CartController(nullptr);
    }
};

struct PaymentControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PaymentController)
    QML_NAMED_ELEMENT(PaymentController)
    QML_SINGLETON

public:
    static PaymentController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (PaymentController *c = AppQml::fromSet<PaymentController>(engine))
            return c;
        // Here too the payments container is null and the wait callback empty.
        return new PaymentController({ .messages = &ProgramServices::needFor<MessageService>(engine) });
    }
};
