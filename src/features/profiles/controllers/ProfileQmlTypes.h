#pragma once

#include "controllers/AuthController.h"
#include "controllers/qml/AppQml.h"
#include "features/profiles/controllers/UserController.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"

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
    static UserController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (UserController *c = AppQml::fromSet<UserController>(engine))
            return c;
        return new UserController({ .auth = AppQml::found<AuthController>(engine),
            .users = AppQml::found<UserProvider>(engine),
            .uploads = AppQml::found<UploadProvider>(engine) });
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
    static WithdrawController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (WithdrawController *c = AppQml::fromSet<WithdrawController>(engine))
            return c;
        return new WithdrawController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .withdrawals = AppQml::found<WithdrawProvider>(engine) });
    }
};

struct AdControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AdController)
    QML_NAMED_ELEMENT(AdController)
    QML_SINGLETON

public:
    static AdController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (AdController *c = AppQml::fromSet<AdController>(engine))
            return c;
        return new AdController(nullptr);
    }
};
