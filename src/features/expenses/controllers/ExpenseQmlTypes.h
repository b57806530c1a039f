#pragma once

#include "controllers/qml/ControllerQmlTypes.h"
#include "core/messages/MessageService.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// The expense and the promotion controllers as QML singletons.
struct ExpenseControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ExpenseController)
    QML_NAMED_ELEMENT(ExpenseController)
    QML_SINGLETON

public:
    static ExpenseController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ExpenseController *c = AppQml::fromSet<ExpenseController>(engine))
            return c;
        return new ExpenseController(ListDependencies {});
    }
};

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
        return new PromotionController(ListDependencies {
            .messages = MessageService::instance(), .uploads = &UploadProvider::instance() });
    }
};
