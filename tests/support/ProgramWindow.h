#pragma once

// A test of the running program through its window: start-up's controllers,
// hub and store, its router and window, over the fake server; and what the
// tests do there (find a shown control, click it once the page stack is
// still, answer a dialog, look at popups and the message bar).

#include "app/StartUp.h"
#include "core/messages/MessageService.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class ProgramWindowTest : public TempDir
{
protected:
    // Starts the program over `server` in this case's folder, its window
    // `width` × `height`. The message bars live beyond a program: one an
    // earlier case left would answer this case's wait for its message.
    void startProgram(int width, int height)
    {
        MessageService::instance()->clear();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ASSERT_TRUE(server.isListening());
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(width, height);
    }
    void TearDown() override
    {
        startUp.reset();
        TempDir::TearDown();
    }

    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // Clicks a shown, enabled control where the last frame drew it, once
    // the page stack has ended its transition: a control made this moment,
    // or on a page still sliding in, has no place yet.
    bool click(const QString &name) const
    {
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        if (!stack || !waits::until([stack] { return !stack->property("busy").toBool(); }))
            return false;
        if (!nextFrame(window))
            return false;
        QQuickItem *target = find(name);
        if (!target || !target->isEnabled())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Clicks a dialog's button once its opening transition is over.
    void confirm(const QString &button) const
    {
        WAIT_FOR(popupEntered(find(button)));
        ASSERT_TRUE(click(button));
    }
    // A page that offers contacts asks for the address book when the
    // profile has none yet, in a dialog that takes every click: the person
    // denies it, as one who only came for the page would.
    void denyTheAddressBook() const
    {
        WAIT_FOR(openPopup(QStringLiteral("contactsPermission")) != nullptr);
        confirm(QStringLiteral("contactsPermissionCancel"));
        WAIT_FOR(!popupShown(QStringLiteral("contactsPermission")));
    }
    // The popup of that name, once open.
    QObject *openPopup(const QString &name) const
    {
        for (QObject *o : window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool())
                return o;
        return nullptr;
    }
    // Whether a popup of that name shows, its closing transition included:
    // while it fades out, its shade takes the clicks.
    bool popupShown(const QString &name) const
    {
        for (QObject *o : window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("visible").toBool())
                return true;
        return false;
    }
    // Whether the shown control lies wholly in the window and inside every
    // clipping item above it: reached without a swipe.
    bool inReach(const QString &name) const
    {
        QQuickItem *target = find(name);
        if (!target || target->width() <= 0)
            return false;
        const QRectF own = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        if (!QRectF(0, 0, window->width(), window->height()).contains(own))
            return false;
        for (QQuickItem *up = target->parentItem(); up; up = up->parentItem())
            if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).contains(own))
                return false;
        return true;
    }
    static QString lastMessage()
    {
        MessageService *bar = MessageService::instance();
        const int n = bar->rowCount();
        return n ? bar->data(bar->index(n - 1), MessageService::MessageRole).toString() : QString();
    }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};
