/*
 * Runs the whole program in the test process, against a scripted server and a temporary directory.
 * A test scripts replies on the server, calls start() to open the window, calls signIn() if it
 * needs a user, then moves with router() and looks or presses with find() and tap(). Those helpers
 * need the program and window that start() sets. restart() runs the program again over the same
 * directory, so a test can see what was kept.
 */
#pragma once

// The running program over the fake server, for the feed and wish tests.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/listings/pages/ListingClock.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// A page of rows as the server sends it.
inline QByteArray pageOf(const QList<QByteArray> &rows, int currentPage, int to, const QByteArray &extra = {})
{
    // Rows go in as raw JSON, unescaped: rows a and b give [a,b], no rows give [].
    QByteArray body = "{\"data\":[";
    for (qsizetype i = 0; i < rows.size(); ++i)
        body += (i ? "," : "") + rows.at(i);
    // The tests pass 0 as "to" for a last page, after which no further page is asked for.
    body += QStringLiteral("],\"meta\":{\"current_page\":%1,\"to\":%2,\"per_page\":20}")
                .arg(currentPage)
                .arg(to)
                .toUtf8();
    if (!extra.isEmpty())
        body += ",\"extra\":" + extra;
    return body + "}";
}

class ProgramFixture : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // The message service is shared by the process, so an earlier test's messages would still
        // be there.
        MessageService::instance()->clear();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ASSERT_TRUE(server.isListening());
        server.on("POST", QStringLiteral("/api/views"), FakeReply::json("{}"));
        server.on("GET", QStringLiteral("/api/types"), FakeReply::json(pageOf({}, 1, 0)));
    }
    void TearDown() override
    {
        // A test's clock is a local of its body, gone by now, so it is uninstalled before the
        // program comes down.
        ListingClock::install(nullptr);
        startUp.reset();
        TempDir::TearDown();
    }

    void start(int width = 390, int height = 844)
    {
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        // value(0) gives null when no root object was loaded, which the assertion then reports.
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->show();
        window->setWidth(width);
        window->setHeight(height);
        settle();
    }
    void restart()
    {
        // The last run's work in flight lets go of its store before the
        // next run opens it, or the next run finds it still open.
        std::weak_ptr<objectstore::Store> last = startUp->objectBox()->store;
        startUp.reset();
        WAIT_FOR(last.expired());
        // Opens at the default size, whatever size the last run had.
        start();
    }
    void signIn()
    {
        AuthController *auth = AuthController::instance();
        User user;
        user.id = 12;
        user.name = QStringLiteral("Ama");
        auth->setUser(user);
        Token token;
        token.accessToken = QStringLiteral("token");
        auth->setToken(token);
        auth->setLogged(true);
        // Announced last, so listeners find user, token and flag all set.
        Q_EMIT auth->sessionChanged();
    }
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    void settle() const { ASSERT_TRUE(nextFrame(window)); }
    // Taps the shown item `name` once the page has slid in, where the last
    // frame drew it.
    void tap(const QString &name) const
    {
        QObject *stack = window->findChild<QObject *>(QStringLiteral("pageStack"));
        ASSERT_NE(stack, nullptr);
        WAIT_FOR(!stack->property("busy").toBool());
        settle();
        QQuickItem *target = find(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        // Clicks the centre: a 100 by 40 item at (20, 300) is pressed at (70, 320).
        QTest::mouseClick(window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    Router *router() const { return startUp->router(); }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    // Not owned: it is a root object of the engine in startUp.
    QQuickWindow *window = nullptr;
};
