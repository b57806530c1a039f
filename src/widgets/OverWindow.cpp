#include "widgets/OverWindow.h"

#include "platform/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The quick views belong to the pages that build on the widgets: each is named by its URL.
void openOverWindow(QQuickItem *anchor, const QString &url, const QVariantMap &properties)
{
    QQmlEngine *engine = anchor ? qmlEngine(anchor) : nullptr;
    QQmlContext *context = anchor ? qmlContext(anchor) : nullptr;
    QQuickItem *parent = anchor && anchor->window() ? anchor->window()->contentItem() : anchor;
    if (!anchor) {
        // A tap handled in C++ (an order line) names no item: the window the
        // program shows.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || !quick->isVisible() || !qmlEngine(quick))
                continue;
            engine = qmlEngine(quick);
            context = qmlContext(quick);
            parent = quick->contentItem();
            break;
        }
    }
    if (!engine || !parent)
        return;
    QQmlComponent popup(engine, QUrl(url));
    // Making an object of a component that failed to load crashes this Qt.
    if (!popup.isReady()) {
        qCWarning(lcViews).noquote() << popup.errorString();
        return;
    }
    QObject *made = popup.createWithInitialProperties(properties, context ? context : engine->rootContext());
    if (!made) {
        qCWarning(lcViews).noquote() << popup.errorString();
        return;
    }
    // The popup destroys itself once closed.
    made->setParent(parent);
    QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
    made->setProperty("parent", QVariant::fromValue(parent));
    QMetaObject::invokeMethod(made, "open");
}
