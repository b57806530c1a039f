#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"

#include <QCoro/QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QObject *shellOf(QmlHarness &h)
{
    QQmlComponent component(h.engine());
    component.setData("import QtQml\nimport Quorvel\nQtObject { property QtObject shell: Shell }", QUrl());
    std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("shell").value<QObject *>() : nullptr;
}

// Locations the screen asked to replace the whole stack with.
QStringList stackReplacements(const QSignalSpy &navigations)
{
    QStringList out;
    for (const QList<QVariant> &call : navigations)
        if (call.at(1).toInt() == 2)
            out.append(call.at(0).toString());
    return out;
}

QStringList bars(const MessageService &messages)
{
    QStringList out;
    for (int i = 0; i < messages.rowCount(); ++i)
        out.append(messages.data(messages.index(i), MessageService::MessageRole).toString());
    return out;
}

// The screen, the session controller and the fake server, with the screen's
// sign-in request handed to the controller's password sign-in. The
// controller offers that sign-in to C++ only, so this fixture stands in for
// the missing call from the screen.
class LoginScreenTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        auth.onInit();
        AuthController::setInstance(&auth);
    }
    void TearDown() override
    {
        AuthController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    void load(int width = 1024)
    {
        harness = std::make_unique<QmlHarness>();
        QmlHarness &h = *harness;
        ASSERT_TRUE(h.load(QmlHarness::module(u"screens/user/LoginScreen.qml"_s), {}, QSize(width, 800)))
            << qPrintable(h.errors());
        shell = shellOf(h);
        ASSERT_NE(shell, nullptr);
        navigations = std::make_unique<QSignalSpy>(shell, SIGNAL(navigationRequested(QString, int)));
        requests = std::make_unique<QSignalSpy>(h.root(), SIGNAL(signInRequested(QString, QString)));
        finished = std::make_unique<QSignalSpy>(&auth, &AuthController::passwordSignInFinished);
    }

    // Waits for the controller's sign-in that the screen started; the screen
    // itself goes on from its finish.
    bool finishLastRequest()
    {
        if (requests->isEmpty())
            return false;
        requests->takeLast();
        if (finished->isEmpty() && !finished->wait(5000))
            return false;
        return finished->takeFirst().at(0).toBool();
    }

    // The program's one instance: what the screen and the controller show.
    MessageService &messages = *MessageService::instance();
    AuthController auth;
    std::unique_ptr<QmlHarness> harness;
    QObject *shell = nullptr;
    std::unique_ptr<QSignalSpy> navigations;
    std::unique_ptr<QSignalSpy> requests;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(LoginScreenTest, TypedCredentialsArePostedAndOneShopOpensItsDashboard)
{
    server.on("POST", u"/api/connect"_s,
        FakeReply::json(R"({"id":5,"access_token":"tok-9","firebase_token":"","name":"Ama",)"
                        R"("shops":[{"id":8,"title":"Boutique"}]})")
            .delayed(200));
    load(1024);
    QmlHarness &h = *harness;
    ASSERT_TRUE(h.type(u"usernameField"_s, u"ama@example.com"_s));
    ASSERT_TRUE(h.type(u"passwordField"_s, u"s3cret"_s));

    // While the reply is awaited the button cannot be pressed again.
    QObject *button = h.find(u"loginButton"_s);
    bool enabledWhileWaiting = true;
    QObject::connect(&auth, &AuthController::signingInChanged, button, [&] {
        if (auth.isSigningIn())
            enabledWhileWaiting = button->property("enabled").toBool();
    });
    ASSERT_TRUE(h.click(u"loginButton"_s));
    ASSERT_EQ(requests->size(), 1);
    EXPECT_EQ(requests->at(0).at(0).toString(), u"ama@example.com");
    EXPECT_EQ(requests->at(0).at(1).toString(), u"s3cret");
    ASSERT_TRUE(finishLastRequest());
    EXPECT_FALSE(enabledWhileWaiting);
    EXPECT_TRUE(button->property("enabled").toBool());

    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().method, "POST");
    EXPECT_EQ(Json::parse(server.lastRequest().body),
        Json::parse(R"({"email":"ama@example.com","password":"s3cret"})"));
    EXPECT_FALSE(messages.loaderOpen());

    EXPECT_EQ(stackReplacements(*navigations), QStringList { u"/businesses/8"_s });
}

TEST_F(LoginScreenTest, RefusalShowsTheServersMessageAndStaysSignedOut)
{
    for (int status : { 401, 422 }) {
        SCOPED_TRACE(status);
        server.reset();
        server.on("POST", u"/api/connect"_s, FakeReply::error(status, u"Wrong password"_s));
        const qsizetype shownBefore = bars(messages).size();
        load();
        QmlHarness &h = *harness;
        ASSERT_TRUE(h.type(u"usernameField"_s, u"ama"_s));
        ASSERT_TRUE(h.type(u"passwordField"_s, u"bad"_s));
        ASSERT_TRUE(h.click(u"loginButton"_s));
        EXPECT_FALSE(finishLastRequest());
        EXPECT_EQ(bars(messages).mid(shownBefore), QStringList { u"Wrong password"_s });
        EXPECT_FALSE(auth.isLogged());
        EXPECT_FALSE(messages.loaderOpen());
        EXPECT_TRUE(stackReplacements(*navigations).isEmpty());
    }
}

TEST_F(LoginScreenTest, AnEmptyUserNameIsRefusedBeforeAnyRequest)
{
    const qsizetype shownBefore = bars(messages).size();
    load();
    QmlHarness &h = *harness;
    ASSERT_TRUE(h.type(u"passwordField"_s, u"pw"_s));
    ASSERT_TRUE(h.click(u"loginButton"_s));
    EXPECT_TRUE(requests->isEmpty());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(bars(messages).mid(shownBefore), QStringList { u"A username/email is required to login"_s });
}

TEST_F(LoginScreenTest, ThePasswordIsHiddenUntilShown)
{
    load();
    QmlHarness &h = *harness;
    QObject *field = h.find(u"passwordField"_s);
    ASSERT_NE(field, nullptr);
    const int password = 2; // TextInput.Password
    const int normal = 0; // TextInput.Normal
    EXPECT_EQ(field->property("echoMode").toInt(), password);
    ASSERT_TRUE(h.click(u"passwordToggle"_s));
    EXPECT_EQ(field->property("echoMode").toInt(), normal);
    ASSERT_TRUE(h.click(u"passwordToggle"_s));
    EXPECT_EQ(field->property("echoMode").toInt(), password);
}

TEST_F(LoginScreenTest, TheShopsOfTheReplyChooseWhereToGo)
{
    const QVariantMap boutique { { u"id"_s, 8 }, { u"title"_s, u"Boutique"_s } };
    const QVariantMap kiosk { { u"id"_s, 9 }, { u"title"_s, u"Kiosk"_s } };
    struct Case
    {
        const char *name;
        int width;
        QVariantList shops;
        QString location;
    };
    const Case cases[] = {
        { "no shop", 1024, {}, u"/"_s },
        { "one shop, wide window", 601, { boutique }, u"/businesses/8"_s },
        { "one shop, phone-wide window", 600, { boutique }, u"/"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load(c.width);
        QMetaObject::invokeMethod(harness->root(), "signedIn", Q_ARG(QVariant, QVariant(c.shops)));
        EXPECT_EQ(stackReplacements(*navigations), QStringList { c.location });
    }

    // Several: nothing opens until one is picked.
    load(1024);
    QmlHarness &h = *harness;
    QMetaObject::invokeMethod(
        h.root(), "signedIn", Q_ARG(QVariant, QVariant(QVariantList { boutique, kiosk })));
    EXPECT_TRUE(stackReplacements(*navigations).isEmpty());
    QObject *picker = h.find(u"shopPicker"_s);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, 2000));
    ASSERT_TRUE(h.click(u"shopRow1"_s));
    EXPECT_EQ(stackReplacements(*navigations), QStringList { u"/businesses/9"_s });
    EXPECT_FALSE(picker->property("visible").toBool() && picker->property("opened").toBool());
}

} // namespace
