#pragma once

#include "apps/lensora/LensoraApp.h"
#include "controllers/AuthController.h"
#include "controllers/FeedController.h"
#include "core/messages/MessageService.h"

#include <QQmlEngine>

// The photo search's entry as the views see it: one per engine, over the
// session and the feed start-up made.
struct LensoraAppForeign
{
    Q_GADGET
    QML_FOREIGN(LensoraApp)
    QML_NAMED_ELEMENT(LensoraApp)
    QML_SINGLETON

public:
    static LensoraApp *create(QQmlEngine *, QJSEngine *)
    {
        return new LensoraApp({ .auth = AuthController::instance(),
            .feed = FeedController::instance(),
            .messages = MessageService::instance() });
    }
};
