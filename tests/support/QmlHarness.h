#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Loads one QML component of the Quorvel module (or any QML file) in a
// window of its own, and lets a test find items by objectName, click them
// and type into them. Under the "offscreen" platform nothing shows.
//
// A component whose root is a window is used as it is; any other root item
// is put in a window of the given size and resized with it.
class QmlHarness
{
public:
    QmlHarness();
    ~QmlHarness();
    QmlHarness(const QmlHarness &) = delete;
    QmlHarness &operator=(const QmlHarness &) = delete;

    // "qrc:/Quorvel/<relativePath>", e.g. module("Main.qml").
    static QUrl module(const QString &relativePath);

    // False when the component has errors (see errors()) or its root is
    // neither a window nor an item. `size` empty: a window keeps its own
    // size, an item gets a phone-sized window (390x844).
    bool load(const QUrl &url, const QVariantMap &properties = {}, QSize size = {});
    QString errors() const { return m_errors; }
    // What the engine warned of since it was made (binding loops, errors
    // in bindings and scripts), one line each.
    QStringList warnings() const { return m_warnings; }

    QQmlEngine *engine() const { return m_engine.get(); }
    QObject *root() const { return m_root; }
    QQuickWindow *window() const { return m_window; }

    // The first object with this objectName: visual items (popups included,
    // through the window's overlay) and then plain QObject children.
    QObject *find(const QString &objectName) const;
    QQuickItem *item(const QString &objectName) const;
    // Every visual descendant of `root` with this objectName, at any depth
    // (views and loaders make items that are not their QObject children);
    // none under a null root.
    static QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName);

    // A left click at the item's centre. False when it is missing, hidden
    // or disabled.
    bool click(const QString &objectName);
    bool click(QQuickItem *item);
    // Gives the item active focus and types `text` as key presses.
    bool type(const QString &objectName, const QString &text);

private:
    std::unique_ptr<QQmlEngine> m_engine;
    void release();

    QObject *m_root = nullptr;
    QQuickWindow *m_window = nullptr;
    bool m_ownWindow = false;
    QString m_errors;
    QStringList m_warnings;
};
