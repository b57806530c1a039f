/*
 * Loads the sign-in, privacy and logout screens one at a time into a QML engine and checks them
 * from outside: items are found by object name, then typed into, clicked or read through their
 * properties. A screen gets its input as route parameters or initial properties, and its services
 * through a ProgramServices set that is handed to the engine before the load. Where a screen wants
 * to go is read from the navigationRequested signal of the engine's Shell, whose arguments are the
 * route and a number for how the stack changes.
 */
#include "support/QmlHarness.h"

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/SignInProvider.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The Shell singleton of the engine, to watch navigation.
QObject *shellOf(QmlHarness &h)
{
    // A QML singleton belongs to its engine, so the probe has to be compiled in the harness's own
    // engine; a probe in another engine would lead to a Shell that the screen never calls.
    QQmlComponent component(h.engine());
    component.setData(
        "import QtQml\nimport Quorvel.Widgets\nQtObject { property QtObject shell: Shell }", QUrl());
    // The probe dies on return, but the pointer handed back is the singleton itself and stays good
    // while the harness lives. If the import does not compile, create() gives null and so does
    // this function.
    std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("shell").value<QObject *>() : nullptr;
}

// isVisible() is the effective state, so an item inside a hidden parent counts as not shown. A
// name that is not found gives false too; a test that must tell missing from hidden asks find()
// instead.
bool shown(QmlHarness &h, const QString &name)
{
    QQuickItem *item = h.item(name);
    return item && item->isVisible();
}

// A missing object gives a null string, which compares equal to an empty one. Comparing with a
// text that is not empty therefore also proves that the object exists.
QString textOf(QmlHarness &h, const QString &name)
{
    QObject *o = h.find(name);
    return o ? o->property("text").toString() : QString();
}

} // namespace

TEST(PhoneVerificationScreen, TheSixthCharacterStartsTheCheckAtOnce)
{
    // The codes the session hands the sign-in service, which the test reads.
    class Codes : public SignInProvider
    {
    public:
        // Grows by one entry per check, in call order, so its size counts the checks and its
        // entries say which code each one carried.
        QStringList asked;
        std::optional<ProviderUser> currentUser() const override { return std::nullopt; }
        QCoro::Task<std::optional<QString>> idToken() override { co_return std::nullopt; }
        QCoro::Task<> signOut() override { co_return; }
        QCoro::Task<bool> signInWithPhoneCode(QString, QString code) override
        {
            // Refusing every code keeps the sign-in from completing, so the same screen can be
            // taken through several attempts.
            asked.append(code);
            co_return false;
        }
    };
    // The order of these locals matters: the session and the service set hold plain pointers to
    // what is declared above them, and the harness, declared last, is destroyed first, so the QML
    // engine is gone before the objects it uses.
    Codes codes;
    MessageService messages;
    AuthController::Dependencies uses = sessionUses(nullptr, &messages);
    uses.signIn = &codes;
    AuthController session(uses);
    auto services = std::make_shared<ProgramServices>();
    services->put(&messages);
    services->put(&session);

    QmlHarness h;
    ProgramServices::handTo(h.engine(), services);
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/PhoneNumberVerificationScreen.qml"_s),
        { { u"params"_s, QVariantMap { { u"verificationId"_s, u"v-1"_s } } } }))
        << qPrintable(h.errors());
    QObject *field = h.find(u"verificationCode"_s);
    ASSERT_NE(field, nullptr);

    ASSERT_TRUE(h.type(u"verificationCode"_s, u"12345"_s));
    // Lets queued work run first; otherwise a check wrongly started at five characters could still
    // be waiting in the event loop and go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(codes.asked.isEmpty());
    ASSERT_TRUE(h.type(u"verificationCode"_s, u"6"_s));
    // The check starts asynchronously, so it is waited for, up to five seconds. Being an ASSERT,
    // it also guards the at(0) below.
    ASSERT_TRUE(waits::until([&] { return codes.asked.size() == 1; }, 5000));
    EXPECT_EQ(codes.asked.at(0), u"123456");
    EXPECT_FALSE(field->property("activeFocus").toBool());

    // seven or more do nothing; six again, even pasted and not all digits, try again
    field->setProperty("text", u"1234567"_s);
    // Each assignment replaces the whole text in one step, so the lengths seen are 7, 6, 5 and 6.
    // The step down to five makes the last text reach six anew.
    field->setProperty("text", u"abcdef"_s);
    field->setProperty("text", u"abcde"_s);
    field->setProperty("text", u"abcdeg"_s);
    // Three is the typed code plus the two texts of six; "1234567" and "abcde" add nothing.
    ASSERT_TRUE(waits::until([&] { return codes.asked.size() == 3; }, 5000));
    EXPECT_EQ(codes.asked, (QStringList { u"123456"_s, u"abcdef"_s, u"abcdeg"_s }));
}

TEST(SmsCountDown, CountsAMinuteThenOffersTheOtherWaysToSignIn)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/PhoneNumberVerificationScreen.qml"_s)))
        << qPrintable(h.errors());
    QObject *countdown = h.find(u"smsCountDown"_s);
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->property("running").toBool());
    EXPECT_EQ(textOf(h, u"countdownSeconds"_s), u"60");

    // Ticks are called by name, so the test need not sit through a real minute.
    QMetaObject::invokeMethod(countdown, "tick");
    EXPECT_EQ(textOf(h, u"countdownSeconds"_s), u"59");
    // One tick has already gone from 60 to 59; 58 more leave 1, the last value before the change.
    for (int i = 0; i < 58; ++i)
        QMetaObject::invokeMethod(countdown, "tick");
    EXPECT_EQ(textOf(h, u"countdownSeconds"_s), u"1");
    EXPECT_FALSE(shown(h, u"countdownOver"_s));
    // Null means the card has not even been created yet, not merely that it is hidden.
    EXPECT_EQ(h.find(u"loginWithSocial"_s), nullptr);

    // the sixtieth tick brings the card, the next one stops the timer
    QMetaObject::invokeMethod(countdown, "tick");
    EXPECT_FALSE(shown(h, u"countdownRing"_s));
    EXPECT_TRUE(shown(h, u"countdownOver"_s));
    EXPECT_NE(h.find(u"loginWithSocial"_s), nullptr);
    EXPECT_TRUE(countdown->property("running").toBool());
    QMetaObject::invokeMethod(countdown, "tick");
    // The tick that finds zero only stops the timer: the count stays at 0 and does not go
    // negative.
    EXPECT_FALSE(countdown->property("running").toBool());
    EXPECT_EQ(countdown->property("remaining").toInt(), 0);
}

TEST(PrivacyScreen, TitleBoxAndButtonsFollowTheRouteParameters)
{
    const struct
    {
        const char *name;
        QVariantMap params;
        const char *title;
        const char *box; // "" when no box shows
        const char *button;
        bool guest;
    } table[] = {
        { "none", {}, "Privacy and permissions", "", "Login To Continue", false },
        { "hideLeading empty", { { u"hideLeading"_s, QString() } }, "Login to continue", "",
            "Login To Continue", false },
        { "chat", { { u"source"_s, u"chat"_s } }, "Privacy and permissions",
            "Please login to continue with the chat", "Login To Continue", false },
        { "create-shop", { { u"hideLeading"_s, u"1"_s }, { u"source"_s, u"create-shop"_s } },
            "Login to continue", "Please login to continue with the shop creation", "Login To Continue",
            false },
        { "gift_finder", { { u"source"_s, u"gift_finder"_s } }, "Privacy and permissions",
            "Please login to continue", "Login To Continue", false },
        { "checkout", { { u"source"_s, u"checkout"_s } }, "Privacy and permissions", "", "Continue to Signup",
            true },
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        QmlHarness h;
        ASSERT_TRUE(
            h.load(QmlHarness::module(u"Screens/user/PrivacyScreen.qml"_s), { { u"params"_s, row.params } }))
            << qPrintable(h.errors());
        EXPECT_EQ(textOf(h, u"privacyTitle"_s), QString::fromUtf8(row.title));
        // The presence of the key decides, not its value: one row passes an empty string, another
        // "1", and both expect the back item.
        EXPECT_EQ(shown(h, u"privacyBack"_s), row.params.contains(u"hideLeading"_s));
        const bool checkout = row.guest;
        // With "checkout" the box is visible while the text inside it is not, which is why box and
        // text are checked apart.
        EXPECT_EQ(shown(h, u"sourceBox"_s), row.params.contains(u"source"_s));
        if (*row.box) {
            EXPECT_EQ(textOf(h, u"sourceText"_s), QString::fromUtf8(row.box));
        }
        EXPECT_EQ(shown(h, u"sourceText"_s), !checkout && row.params.contains(u"source"_s));
        EXPECT_EQ(textOf(h, u"continueButton"_s), QString::fromUtf8(row.button));
        EXPECT_EQ(shown(h, u"guestButton"_s), row.guest);
    }
}

TEST(PrivacyScreen, TheMainButtonPassesTheSourceOnUnchanged)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/PrivacyScreen.qml"_s),
        { { u"params"_s, QVariantMap { { u"source"_s, u"gift_finder"_s } } } }))
        << qPrintable(h.errors());
    QObject *shell = shellOf(h);
    ASSERT_NE(shell, nullptr);
    // The shell is known only as a QObject, so the signal is named by its signature. That is
    // matched at run time, and a misspelt one would record nothing.
    QSignalSpy nav(shell, SIGNAL(navigationRequested(QString, int)));
    ASSERT_TRUE(h.click(u"continueButton"_s));
    ASSERT_EQ(nav.size(), 1);
    // The route carries the raw source value, not the sentence that the screen shows for it.
    EXPECT_EQ(nav.at(0).at(0).toString(), u"/phonescreen?source=gift_finder");
    EXPECT_EQ(nav.at(0).at(1).toInt(), 0);
}

TEST(LoginWithSocial, ProviderButtonsFollowTheirSwitches)
{
    const struct
    {
        // The hint is expected only when both providers are on.
        bool facebook, google, hint;
    } table[]
        = { { true, true, true }, { true, false, false }, { false, true, false }, { false, false, false } };
    for (const auto &row : table) {
        SCOPED_TRACE(testing::Message() << row.facebook << row.google);
        QmlHarness h;
        ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/LoginWithSocial.qml"_s),
            { { u"facebookEnabled"_s, row.facebook }, { u"googleEnabled"_s, row.google } }))
            << qPrintable(h.errors());
        EXPECT_EQ(shown(h, u"socialHint"_s), row.hint);
        EXPECT_EQ(shown(h, u"facebookButton"_s), row.facebook);
        EXPECT_EQ(shown(h, u"googleButton"_s), row.google);
        EXPECT_TRUE(shown(h, u"passwordLoginButton"_s));
    }

    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/LoginWithSocial.qml"_s))) << qPrintable(h.errors());
    // without a remote configuration both providers are on
    EXPECT_TRUE(shown(h, u"facebookButton"_s));
    EXPECT_TRUE(shown(h, u"googleButton"_s));
    QSignalSpy nav(shellOf(h), SIGNAL(navigationRequested(QString, int)));
    ASSERT_TRUE(h.click(u"passwordLoginButton"_s));
    ASSERT_EQ(nav.size(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), u"/login");
}

// The switches are read from the configuration of the engine's own set: a
// second engine without one, open at the same time, shows both providers.
TEST(LoginWithSocial, TheSwitchesAreThoseOfTheEnginesConfiguration)
{
    // Declared before the set and both harnesses, so the configuration outlives the engines that
    // read it.
    RemoteConfig config;
    config.setDefaults({ { u"login_with_facebook"_s, false }, { u"login_with_google"_s, true } });
    auto services = std::make_shared<ProgramServices>();
    services->put(&config);

    QmlHarness configured;
    ProgramServices::handTo(configured.engine(), services);
    ASSERT_TRUE(configured.load(QmlHarness::module(u"Screens/user/LoginWithSocial.qml"_s)))
        << qPrintable(configured.errors());
    QmlHarness bare;
    ASSERT_TRUE(bare.load(QmlHarness::module(u"Screens/user/LoginWithSocial.qml"_s)))
        << qPrintable(bare.errors());

    // Nothing is checked until both screens are loaded, so a second load that disturbed the first
    // would show here.
    EXPECT_FALSE(shown(configured, u"facebookButton"_s));
    EXPECT_TRUE(shown(configured, u"googleButton"_s));
    EXPECT_TRUE(shown(bare, u"facebookButton"_s));
    EXPECT_TRUE(shown(bare, u"googleButton"_s));
}

TEST(LogoutScreen, SigningOutLeavesOnlyTheHomeRoute)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/LogoutScreen.qml"_s))) << qPrintable(h.errors());
    EXPECT_EQ(textOf(h, u"logoutButton"_s), u"Logout");
    // One click has to give both: the request to sign out, from the screen's root, and a single
    // navigation, from the shell.
    QSignalSpy asked(h.root(), SIGNAL(logoutRequested()));
    QSignalSpy nav(shellOf(h), SIGNAL(navigationRequested(QString, int)));
    ASSERT_TRUE(h.click(u"logoutButton"_s));
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(nav.size(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), u"/");
    EXPECT_EQ(nav.at(0).at(1).toInt(), 2); // the whole stack replaced
}
