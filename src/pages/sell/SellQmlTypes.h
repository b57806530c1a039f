#pragma once

#include "controllers/FilterController.h"
#include "controllers/SellController.h"
#include "core/QmlValueType.h"

#include <QQmlEngine>

// FilterController as a QML singleton: the instance start-up made (owned by
// C++), or one of the view's own for a page loaded alone.
struct FilterControllerForeign
{
    Q_GADGET
    QML_FOREIGN(FilterController)
    QML_NAMED_ELEMENT(FilterController)
    QML_SINGLETON

public:
    static FilterController *create(QQmlEngine *, QJSEngine *)
    {
        if (FilterController *c = FilterController::instance()) {
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            return c;
        }
        return new FilterController(nullptr, nullptr);
    }
};

FOREIGN_QML_VALUE(DisplayStyle, displayStyle, "Styles come from the listing controller.")
