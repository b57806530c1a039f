#pragma once

// A road through the running program over the sandbox service: the suite's
// one sandbox, and per case a fresh program (start-up, window, router) with
// its store in the case's own folder; what a person does there (sign in,
// tap, type) and what the tests read back.

#include "roads/SandboxService.h"

#include "app/StartUp.h"
#include "core/messages/MessageService.h"
#include "support/Frames.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "support/WindowHands.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

class RoadTest : public TempDir
{
public:
    static void SetUpTestSuite()
    {
        sandbox = new SandboxService;
        QString error;
        if (!sandbox->start(&error))
            startError = error;
    }
    static void TearDownTestSuite()
    {
        delete sandbox;
        sandbox = nullptr;
    }

protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_TRUE(startError.isEmpty()) << qPrintable(startError);
        ASSERT_TRUE(sandbox->clearFaults());
        MessageService::instance()->clear();
        // Once a process: the style is fixed with the first QML loaded.
        if (QQuickStyle::name() != QLatin1String("Material"))
            QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void TearDown() override
    {
        startUp.reset();
        TempDir::TearDown();
    }

    // The program as main.cpp starts it, its window at phone size; `adjust`
    // changes its options, `folder` names its own data folder in the case's.
    void startProgram(const std::function<void(StartUp::Options &)> &adjust = {}, const QString &folder = {})
    {
        StartUp::Options options = sandbox->programOptions(folder.isEmpty() ? path() : filePath(folder));
        if (adjust)
            adjust(options);
        startUp = std::make_unique<StartUp>(std::move(options));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->setWidth(390);
        window->setHeight(844);
        window->show();
    }

    // Signs in on the login screen with a user name and a password.
    void signIn(const QString &username, const QString &password)
    {
        startUp->router()->to(QStringLiteral("/login"));
        WAIT_FOR(find(QStringLiteral("usernameField")) != nullptr);
        ASSERT_TRUE(typeInto(QStringLiteral("usernameField"), username, false));
        ASSERT_TRUE(typeInto(QStringLiteral("passwordField"), password, false));
        ASSERT_TRUE(tap(QStringLiteral("loginButton")));
    }

    WindowHands hands() const { return { window }; }
    QQuickItem *find(const QString &name) const { return hands().find(name); }
    bool tap(const QString &name) const { return hands().tap(name); }
    bool tapWhenShown(const QString &name) const { return hands().tapWhenShown(name); }
    bool typeInto(const QString &name, const QString &text, bool enter) const { return hands().typeInto(name, text, enter); }
    QString textOf(const QString &name) const { return hands().textOf(name); }
    void settle() const { ASSERT_TRUE(hands().settle()); }
    static QString lastMessage()
    {
        MessageService *bar = MessageService::instance();
        const int n = bar->rowCount();
        return n ? bar->data(bar->index(n - 1), MessageService::MessageRole).toString() : QString();
    }

    static inline SandboxService *sandbox = nullptr;
    static inline QString startError;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};
