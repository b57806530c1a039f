#pragma once

// Waits on what a window shows, for tests of views.

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>

// The popup (dialog, menu, sheet) declared under `root` that holds `inside`
// (in its content, header or footer), or none.
inline QObject *popupHolding(QObject *root, const QQuickItem *inside)
{
    if (!root || !inside)
        return nullptr;
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *popup : all) {
        if (!popup->inherits("QQuickPopup"))
            continue;
        // The popup's own item holds its content, header and footer.
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        const QQuickItem *frame = content ? content->parentItem() : nullptr;
        if (frame && !frame->inherits("QQuickPopupItem"))
            frame = content;
        for (const QQuickItem *i = inside; frame && i; i = i->parentItem())
            if (i == frame)
                return popup;
    }
    return nullptr;
}

// True once the popup holding `inside` has finished opening, its enter
// transition over: a click before then may land where the control is not
// yet. `root` is the item or window under which the popup is declared.
inline bool popupOpened(QObject *root, QQuickItem *inside)
{
    const QObject *popup = popupHolding(root, inside);
    return popup && popup->property("opened").toBool();
}

// True when the popup holding `item` (if any) is fully in: its enter
// transition fades and grows it, and a click before the end may land where
// the control is not yet. Unlike popupOpened, this needs no root: it walks
// up from the item, and asks the window for the popup. A popup shown for the
// first time is whole (opacity and scale 1) before its enter transition has
// started, so its own "opened" decides where the window knows it.
inline bool popupEntered(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem())
        if (up->inherits("QQuickPopupItem")) {
            if (!qFuzzyCompare(up->opacity(), 1.0) || !qFuzzyCompare(up->scale(), 1.0))
                return false;
            const QObject *popup = popupHolding(up->window(), item);
            return !popup || popup->property("opened").toBool();
        }
    return item != nullptr;
}

// Runs the deferred deletions and queued calls, then waits until `window` has
// drawn a fresh frame, so that what they changed is laid out (rows made anew,
// popups placed) before the test looks. False when no frame came.
inline bool nextFrame(QQuickWindow *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    return swapped.wait(5000);
}

// The visible item named `name` anywhere in the window, popups' items
// included (the search starts at the window's top-most item); null when none
// shows.
inline QQuickItem *shownItemUnder(QQuickItem *under, const QString &name)
{
    for (QQuickItem *child : under->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = shownItemUnder(child, name))
            return found;
    }
    return nullptr;
}

// Every shown item of that name under `under`, in the order of the tree.
inline QList<QQuickItem *> shownItemsUnder(QQuickItem *under, const QString &name)
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : under->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            out.append(child);
        out.append(shownItemsUnder(child, name));
    }
    return out;
}

// The texts of the shown items of that name under `under` (none without
// it), sorted: the rows a picker offers, whatever their order.
inline QStringList shownTextsUnder(QQuickItem *under, const QString &name)
{
    QStringList texts;
    if (under)
        for (QQuickItem *item : shownItemsUnder(under, name))
            texts.append(item->property("text").toString());
    texts.sort();
    return texts;
}

inline QQuickItem *shownItem(QQuickWindow *window, const QString &name)
{
    QQuickItem *root = window->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return shownItemUnder(root, name);
}
