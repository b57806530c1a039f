#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "providers/ViewProvider.h"

#include <QQmlEngine>

// CollectionController as a QML singleton: the instance start-up made (owned
// by C++), or one of the view's own for a page loaded alone.
struct CollectionControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CollectionController)
    QML_NAMED_ELEMENT(CollectionController)
    QML_SINGLETON

public:
    static CollectionController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (CollectionController *c = AppQml::fromSet<CollectionController>(engine))
            return c;
        return new CollectionController({ .messages = &ProgramServices::needFor<MessageService>(engine),
            .collections = AppQml::found<CollectionProvider>(engine),
            .views = AppQml::found<ViewProvider>(engine) });
    }
};
