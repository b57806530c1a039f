#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Golden files are read, never written, by the test run. When the bytes a
// test made differ from its golden file, they are kept in the test's working
// folder as "<file name>.actual", for a person to look at and, when the
// change is meant, to copy over the golden file by hand.
inline void keepActualBytes(const QString &goldenPath, const QByteArray &actual)
{
    QFile out(QFileInfo(goldenPath).fileName() + QStringLiteral(".actual"));
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
}
