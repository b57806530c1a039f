#pragma once

#include "controllers/qml/AppQml.h"
#include "core/messages/MessageService.h"
#include "features/customers/controllers/CustomerController.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// The customers controller as a QML singleton.
struct CustomerControllerForeign
{
    Q_GADGET
    QML_FOREIGN(CustomerController)
    QML_NAMED_ELEMENT(CustomerController)
    QML_SINGLETON

public:
    static CustomerController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (CustomerController *c = AppQml::fromSet<CustomerController>(engine))
            return c;
        return new CustomerController(
            ListDependencies { .messages = &ProgramServices::needFor<MessageService>(engine),
                .uploads = AppQml::found<UploadProvider>(engine) });
    }
};
