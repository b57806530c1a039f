#pragma once

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

// Writes a page's QML as "Page.qml" into `folder` (a test's own), for a
// harness to load; its address.
inline QUrl writeQmlPage(const QDir &folder, const QByteArray &qml)
{
    QFile file(folder.filePath(QStringLiteral("Page.qml")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(qml);
    return QUrl::fromLocalFile(file.fileName());
}
