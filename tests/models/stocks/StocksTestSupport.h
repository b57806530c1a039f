#pragma once

// Shared by the stock and asset record tests: their fixtures, on top of the procurement helpers.

#include "models/procurement/ProcurementTestSupport.h"

inline QByteArray stocksFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/stocks/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}
