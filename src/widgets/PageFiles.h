#pragma once

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// Whether a page of the module is built yet, so that a slot for a page of a
// feature still to come can show a stand-in instead of a load error.
class PageFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PageFiles(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    Q_INVOKABLE static bool exists(const QUrl &url);
};
