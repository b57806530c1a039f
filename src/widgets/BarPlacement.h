#pragma once

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class QQuickItem;

// Where the message bars at the foot of the window may stand without hiding
// a control a person needs to press: a form's Save and Delete, a sheet's
// buttons. The bars stand over every page and sheet, so without this they
// covered the very actions they report on.
class BarPlacement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // How far above the window's foot (its default `margin` away) a stack
    // of bars `width` wide and `height` high, centred, must stand so that it
    // covers no shown, enabled button or press area of the window; `skip`
    // (the bars' own overlay) is not looked in. Where no such place lies in
    // the lower two fifths of the window (a page of tappable cards), 0: the
    // bars stay at the foot rather than cover the middle of the page.
    Q_INVOKABLE static double lift(QQuickItem *skip, double width, double height, double margin);

    // The same, over the controls' rectangles in window coordinates.
    static double lift(
        const QList<QRectF> &buttons, const QSizeF &window, double width, double height, double margin);
};
