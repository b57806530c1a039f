#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What a code scanned on a workflow list opens. A program path under
// "/businesses/" opens through the router, which applies the route table and
// its guard; an http or https address opens outside the program only once
// the user has confirmed; any other text opens nothing.
class ScannedText : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Kind { Refused = 0, Route = 1, Link = 2 };
    Q_ENUM(Kind)

    using QObject::QObject;

    Q_INVOKABLE static int kindOf(const QString &text);
    // Opens a route at once; a link only with `confirmed`. False when
    // nothing was opened.
    Q_INVOKABLE static bool open(const QString &text, bool confirmed);
};
