/*
 * Gives QML the profile controllers as singletons, through structs that hold no state and only
 * describe a type defined elsewhere. The engine calls create() when a singleton is first used: it
 * hands over the program's instance when there is one, and otherwise builds a fresh object for
 * that engine. Start-up must therefore set the instances before any QML asks for them, or the
 * engine keeps an object of its own, apart from the program's.
 */
#pragma once

#include "controllers/AuthController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/profiles/providers/UserProvider.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// UserController as a QML singleton: the instance start-up made (owned by
// C++), or a fresh one for a view loaded on its own (a component test).
struct UserControllerForeign
{
    Q_GADGET
    QML_FOREIGN(UserController)
    QML_NAMED_ELEMENT(UserController)
    QML_SINGLETON

public:
    static UserController *create(QQmlEngine *, QJSEngine *)
    {
        if (UserController *c = UserController::instance()) {
            // An engine takes a singleton from create() as its own and would delete it on
            // teardown, while the program still holds this one.
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        // This object stays the engine's, which deletes it. `auth` is passed as it stands and is
        // null when no AuthController has been set.
        return new UserController({ .auth = AuthController::instance(),
            .users = &UserProvider::instance(),
            .uploads = &UploadProvider::instance() });
    }
};

#include "core/messages/MessageService.h"
#include "features/profiles/controllers/AdController.h"
#include "features/profiles/controllers/WithdrawController.h"
#include "features/profiles/providers/WithdrawProvider.h"

// The withdrawals and the adverts, as start-up made them.
struct WithdrawControllerForeign
{
    Q_GADGET
    QML_FOREIGN(WithdrawController)
    QML_NAMED_ELEMENT(WithdrawController)
    QML_SINGLETON

public:
    static WithdrawController *create(QQmlEngine *, QJSEngine *)
    {
        if (WithdrawController *c = WithdrawController::instance()) {
            // Must be set before the return, as for UserController: the instance may outlive this
            // engine.
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new WithdrawController(
            { .messages = MessageService::instance(), .withdrawals = &WithdrawProvider::instance() });
    }
};

struct AdControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AdController)
    QML_NAMED_ELEMENT(AdController)
    QML_SINGLETON

public:
    static AdController *create(QQmlEngine *, QJSEngine *)
    {
        if (AdController *c = AdController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        // Built without a parent, so that the engine alone decides how long it lives.
        return new AdController(nullptr);
    }
};
