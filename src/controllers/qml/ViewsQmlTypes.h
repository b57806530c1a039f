#pragma once

#include "features/shop/controllers/ViewController.h"
#include "features/shop/providers/ViewProvider.h"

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
    static ViewController *create(QQmlEngine *, QJSEngine *)
    {
        if (ViewController *c = ViewController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new ViewController(ViewController::Dependencies { .visits = &ViewProvider::instance() });
    }
};

struct VisitQml
{
    Q_GADGET
    QML_FOREIGN(Visit)
    QML_NAMED_ELEMENT(visit)
    QML_UNCREATABLE("Visits come from the controller.")
};
