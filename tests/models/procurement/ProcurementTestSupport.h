#pragma once

// Shared by the procurement and expense record tests: their fixtures, and the fresh store of the
// delivery and place records they nest.

#include "models/delivery/DeliveryTestSupport.h"

inline QByteArray procurementFixture(const QString &name)
{
    QFile file(QStringLiteral(QUORVEL_TEST_FIXTURES "/procurement/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}
