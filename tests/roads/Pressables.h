#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class QQuickItem;

// What a person can press on a shown screen, and which of those presses
// lead nowhere: a visible, enabled button, mouse area, tap handler or item
// with a "clicked" or "tapped" signal whose press signals nothing listens to
// (no QML handler, binding or C++ connection, and no action).
namespace pressables {

struct Control
{
    QString kind; // "Button", "MouseArea", "TapHandler", or the item's type
    QString where; // "src/features/orders/pages/Orders.qml:104", else the QML url and line
    QString label; // its text or objectName, when it has one
    QPointer<QObject> object;
    QString describe() const;
    // Where it is declared and what it says: the same control in every copy
    // of a page, and in every row of a list.
    QString site() const { return where + u' ' + label; }
};

struct Scan
{
    int pressable = 0;
    QList<Control> dead;
    QList<Control> live; // in the order of the tree
};

// Walks the shown items below `root` (popups that are open included, being
// items of the window's overlay).
Scan scan(QQuickItem *root);

// Where the QML engine says the object was declared: "src/widgets/X.qml:12",
// else its class name.
QString declaredAt(QObject *object);

// "qrc:/Quorvel/Orders/Orders.qml" -> "src/features/orders/pages/Orders.qml".
QString sourcePath(const QString &qmlUrl);

} // namespace pressables
