#pragma once

#include "controllers/qml/AppQml.h"
#include "features/shop/controllers/ViewController.h"
#include "providers/ViewProvider.h"

#include <QQmlEngine>

// ViewController as a QML singleton: the instance start-up made (owned by
// C++), or one of the view's own for a page loaded alone.
struct ViewControllerForeign
{
    Q_GADGET
    QML_FOREIGN(ViewController)
    QML_NAMED_ELEMENT(ViewController)
    QML_SINGLETON

public:
    static ViewController *create(QQmlEngine *engine, QJSEngine *)
    {
        if (ViewController *c = AppQml::fromSet<ViewController>(engine))
            return c;
        return new ViewController(
            ViewController::Dependencies { .visits = AppQml::found<ViewProvider>(engine) });
    }
};

struct VisitQml
{
    Q_GADGET
    QML_FOREIGN(Visit)
    QML_NAMED_ELEMENT(visit)
    QML_UNCREATABLE("Visits come from the controller.")
};
