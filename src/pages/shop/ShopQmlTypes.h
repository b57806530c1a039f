#pragma once

#include "controllers/DataImport.h"
#include "controllers/ShopChoice.h"

#include <QQmlEngine>

// The choice of several of the user's shops, one for the whole program.
struct ShopChoiceForeign
{
    Q_GADGET
    QML_FOREIGN(ShopChoice)
    QML_NAMED_ELEMENT(ShopChoice)
    QML_SINGLETON

public:
    static ShopChoice *create(QQmlEngine *, QJSEngine *)
    {
        ShopChoice *c = ShopChoice::instance();
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        return c;
    }
};

// The data import, one for the whole program: the instance start-up made
// (owned by C++), or, for a page loaded alone, one without a store that
// starts nothing.
struct DataImportForeign
{
    Q_GADGET
    QML_FOREIGN(DataImport)
    QML_NAMED_ELEMENT(DataImport)
    QML_SINGLETON

public:
    static DataImport *create(QQmlEngine *, QJSEngine *)
    {
        if (DataImport *d = DataImport::instance()) {
            QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
            return d;
        }
        return new DataImport(DataImport::Dependencies {});
    }
};
