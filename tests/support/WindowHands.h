#pragma once

// What a person's hands do in the program's window, for the tests that walk
// it: tap a shown control, type into a field as a keyboard (or a code
// scanner) does, read a shown text, and let the window settle after it.

#include "support/Frames.h"
#include "support/Waits.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

// A turn of the mouse wheel over the middle of `item`: `notches` of 15
// degrees, away from the person (down the page) when positive.
inline void wheelOver(QQuickWindow *window, const QQuickItem *item, int notches)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QWheelEvent turn(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // A view measures a turn's speed from the time since the last one.
    static ulong stamp = 1000;
    stamp += 100;
    turn.setTimestamp(stamp);
    QCoreApplication::sendEvent(window, &turn);
}

struct WindowHands
{
    QQuickWindow *window = nullptr;

    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // Lets queued calls and deferred deletions (rows made anew) run, and two
    // frames be drawn after them; false when the window draws no more.
    bool settle() const { return nextFrame(window) && nextFrame(window); }
    // A tap on a shown, enabled control.
    bool tap(const QString &name) const
    {
        QQuickItem *target = find(name);
        if (!target || !target->isEnabled())
            return false;
        QMetaObject::invokeMethod(target, "clicked");
        return settle();
    }
    bool tapWhenShown(const QString &name) const
    {
        return waits::until([&] { return find(name) != nullptr; }, 5000) && tap(name);
    }
    // The keys go to the focused field, then Enter when asked.
    bool typeInto(const QString &name, const QString &text, bool enter) const
    {
        return typeInto(find(name), text, enter);
    }
    // The same into a field found another way (one of several of a name).
    bool typeInto(QQuickItem *field, const QString &text, bool enter) const
    {
        if (!field)
            return false;
        window->requestActivate();
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        if (enter)
            QTest::keyClick(window, Qt::Key_Return);
        return settle();
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
};
