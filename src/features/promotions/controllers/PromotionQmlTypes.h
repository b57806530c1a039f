/*
 * Lets QML reach the promotion controller as a singleton: when the engine asks for it, `create`
 * hands out the controller `AppQml` already has for that engine, and builds one with the message
 * service and the upload provider otherwise.
 */
#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/promotions/controllers/PromotionController.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// The promotion controller as a QML singleton.
struct PromotionControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PromotionController)
    QML_NAMED_ELEMENT(PromotionController)
    QML_SINGLETON

public:
    static PromotionController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (PromotionController *c = AppQml::fromSet<PromotionController>(engine))
            return c;
        return new PromotionController(
            ListDependencies { .messages = &ProgramServices::needFor<MessageService>(engine),
                .uploads = AppQml::found<UploadProvider>(engine) });
    }
};
