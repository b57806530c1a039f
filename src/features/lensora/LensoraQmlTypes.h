#pragma once

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/lensora/LensoraApp.h"
#include "platform/ProgramServices.h"

#include <QQmlEngine>

// The photo search's entry as the views see it: one per engine, over the
// session and the feed of the engine's services.
struct LensoraAppForeign
{
    Q_GADGET
    QML_FOREIGN(LensoraApp)
    QML_NAMED_ELEMENT(LensoraApp)
    QML_SINGLETON

public:
    static LensoraApp *create(QQmlEngine *engine, QJSEngine *)
    {
        const ProgramServices &services = ProgramServices::of(engine);
        return new LensoraApp({ .auth = services.find<AuthController>(),
            .feed = services.find<FeedController>(),
            .messages = &ProgramServices::needFor<MessageService>(engine) });
    }
};
