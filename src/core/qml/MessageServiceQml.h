#pragma once

#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"

#include <QQmlEngine>

// Views reach the message bars as the singleton `MessageService`: those the
// engine's set finds (else the application's), owned by C++.
struct MessageServiceForeign
{
    Q_GADGET
    QML_FOREIGN(MessageService)
    QML_NAMED_ELEMENT(MessageService)
    QML_SINGLETON

public:
    static MessageService *create(QQmlEngine *engine, QJSEngine *)
    {
        MessageService *service = &ProgramServices::needFor<MessageService>(engine);
        QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
        return service;
    }
};
