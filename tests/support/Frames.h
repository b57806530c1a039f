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

// The popup whose own item is `frame`, found from what it holds: the
// objects declared in a popup are its children, so the popup is among the
// object parents of `inside` or of an item between it and `frame`. This finds
// a popup of a page the window does not own (a page a view or a loader made),
// which a search under the window misses.
inline QObject *popupOwning(const QQuickItem *frame, const QQuickItem *inside)
{
    for (const QQuickItem *i = inside; i && i != frame; i = i->parentItem())
        for (QObject *o = i->parent(); o; o = o->parent())
            if (o->inherits("QQuickPopup")) {
                auto *content = o->property("contentItem").value<QQuickItem *>();
                if (content && (content == frame || content->parentItem() == frame))
                    return o;
            }
    return nullptr;
}

// The popup whose own item is `frame`, found from the items it holds.
inline QObject *popupOfFrame(const QQuickItem *frame)
{
    if (!frame)
        return nullptr;
    for (const QQuickItem *child : frame->childItems()) {
        if (QObject *popup = popupOwning(frame, child))
            return popup;
        for (const QQuickItem *grandChild : child->childItems())
            if (QObject *popup = popupOwning(frame, grandChild))
                return popup;
    }
    return nullptr;
}

// The popups the window shows: those declared under it and those of the
// pages it does not own, found by their items on the window's overlay.
inline QList<QObject *> shownPopups(QQuickWindow *window)
{
    QList<QObject *> out;
    for (QObject *o : window->findChildren<QObject *>())
        if (o->inherits("QQuickPopup") && o->property("visible").toBool())
            out.append(o);
    for (const QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *frame : layer->childItems())
            if (frame->inherits("QQuickPopupItem") && frame->isVisible())
                if (QObject *popup = popupOfFrame(frame); popup && !out.contains(popup))
                    out.append(popup);
    }
    return out;
}

// True when the popup holding `item` (if any) is fully in: its enter
// transition fades and grows it, and a click before the end may land where
// the control is not yet. Unlike popupOpened, this needs no root: it walks
// up from the item, and asks the window for the popup (else the objects
// between the item and the popup's own item). A popup shown for the
// first time is whole (opacity and scale 1) before its enter transition has
// started, so its own "opened" decides where the window knows it.
inline bool popupEntered(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem())
        if (up->inherits("QQuickPopupItem")) {
            if (!qFuzzyCompare(up->opacity(), 1.0) || !qFuzzyCompare(up->scale(), 1.0))
                return false;
            const QObject *popup = popupHolding(up->window(), item);
            if (!popup)
                popup = popupOwning(up, item);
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
