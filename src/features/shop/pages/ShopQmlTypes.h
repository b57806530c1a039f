#pragma once

#include "controllers/shop/ShopChoice.h"
#include "features/import/controllers/DataImport.h"
#include "platform/ProgramServices.h"

#include <QQmlEngine>

// The choice of several of the user's shops, one for the whole program: the
// one of the engine's set.
struct ShopChoiceForeign
{
    Q_GADGET
    QML_FOREIGN(ShopChoice)
    QML_NAMED_ELEMENT(ShopChoice)
    QML_SINGLETON

public:
    static ShopChoice *create(QQmlEngine *engine, QJSEngine *)
    {
        ShopChoice *c = ProgramServices::of(engine).find<ShopChoice>();
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        return c;
    }
};

// The data import, one for the whole program: the one start-up made, as the
// engine's set holds it (owned by C++), or, for a page loaded without one,
// one without a store that starts nothing.
struct DataImportForeign
{
    Q_GADGET
    QML_FOREIGN(DataImport)
    QML_NAMED_ELEMENT(DataImport)
    QML_SINGLETON

public:
    static DataImport *create(QQmlEngine *engine, QJSEngine *)
    {
        if (DataImport *d = ProgramServices::of(engine).find<DataImport>()) {
            QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
            return d;
        }
        return new DataImport(DataImport::Dependencies {});
    }
};
