#pragma once

#include "ShopTestSupport.h"

// Shared by the people and social record tests.

inline QByteArray peopleFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/people/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}
