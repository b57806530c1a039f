#pragma once

#include "core/messages/MessageService.h"

#include <QQmlEngine>

// Views reach the one message service as the singleton `MessageService`.
struct MessageServiceForeign
{
    Q_GADGET
    QML_FOREIGN(MessageService)
    QML_NAMED_ELEMENT(MessageService)
    QML_SINGLETON

public:
    static MessageService *create(QQmlEngine *, QJSEngine *)
    {
        MessageService *service = MessageService::instance();
        QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
        return service;
    }
};
