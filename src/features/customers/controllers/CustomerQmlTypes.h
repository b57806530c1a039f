#pragma once

#include "controllers/qml/ControllerQmlTypes.h"
#include "core/messages/MessageService.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "providers/UploadProvider.h"

#include <QQmlEngine>

// The customers and suppliers controllers as QML singletons, and their
// shared base as the type their common views take.
struct PartnerControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PartnerController)
    QML_NAMED_ELEMENT(PartnerController)
    QML_UNCREATABLE("The customers and suppliers controllers are made at start-up.")
};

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
        return new CustomerController(ListDependencies {
            .messages = MessageService::instance(), .uploads = &UploadProvider::instance() });
    }
};

struct SupplierControllerForeign
{
    Q_GADGET
    QML_FOREIGN(SupplierController)
    QML_NAMED_ELEMENT(SupplierController)
    QML_SINGLETON

public:
    static SupplierController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (SupplierController *c = AppQml::fromSet<SupplierController>(engine))
            return c;
        return new SupplierController(ListDependencies {
            .messages = MessageService::instance(), .uploads = &UploadProvider::instance() });
    }
};
