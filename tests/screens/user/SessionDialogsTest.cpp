/*
 * Drives the session's dialogs through a real QML window: a controller call or signal opens a
 * dialog, then key presses and clicks work it. Results are read back from the controller, the
 * message rows, the clipboard and the requests the fake server received. The fixture shares one
 * controller between the test and the QML engine, so a change made on either side shows on the
 * other. Its setup has an order to keep: token, controller start, user, provider hand-over, and
 * the QML load last. The closing test needs no window and asks controllers for the referral link
 * directly.
 */
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"
#include "support/ViewServices.h"

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "models/people/User.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/LanguageService.h"
#include "support/Waits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The session's dialogs over a signed-in session whose user is "ama", with the
// fake server behind the providers.
class SessionDialogsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // Environment variables belong to the whole process, so both set here are unset in
        // TearDown to keep them from reaching later tests.
        qputenv("QUORVEL_CONFIG", path().toUtf8() + "/none.json");
        qputenv("QUORVEL_WEB_HOST", "shop.example");
        // The token has to be stored before onInit, which starts the session from what is stored.
        storeToken(u"tok"_s);
        auth.onInit();
        // Lets work that onInit queued run now, so it cannot land after the user and the logged
        // flag are set below.
        QCoreApplication::processEvents();
        User user(5, u"Ama"_s);
        user.username = u"ama"_s;
        auth.setUser(user);
        auth.setLogged(true);
        // The setters are followed by an explicit notification; code that changes the user here
        // does the same, as the promo code test shows.
        auth.notifyListeners();
        AuthController::setInstance(&auth);
        // The dialogs' singletons find what the engine's set holds.
        ProgramServices::handTo(h.engine(), widgetServices());
        ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/user/SessionDialogs.qml"_s), {}, QSize(420, 800)))
            << qPrintable(h.errors());
    }
    void TearDown() override
    {
        // The instance points at a member of this fixture, so it is cleared before the fixture
        // goes away.
        AuthController::setInstance(nullptr);
        qunsetenv("QUORVEL_WEB_HOST");
        qunsetenv("QUORVEL_CONFIG");
        ApiTest::TearDown();
    }

    // A dialog that cannot be found counts as closed, so waiting for a dialog to close also
    // succeeds when it no longer exists.
    bool opened(const QString &dialog) const
    {
        QObject *d = h.find(dialog);
        return d && d->property("opened").toBool();
    }
    bool waitOpened(const QString &dialog, bool open = true)
    {
        return waits::until([&] { return opened(dialog) == open; }, 3000);
    }
    // The field is a wrapper; the item that holds text and focus is in its "editor" property. Null
    // when the field is missing or has no editor.
    QQuickItem *editor(const QString &field) const
    {
        QObject *f = h.find(field);
        return f ? f->property("editor").value<QQuickItem *>() : nullptr;
    }
    // Key presses into the field's box, one per character.
    bool typeInto(const QString &field, const QString &text)
    {
        QQuickItem *box = editor(field);
        if (!box)
            return false;
        h.window()->requestActivate();
        box->forceActiveFocus();
        if (!box->hasActiveFocus())
            return false;
        for (const QChar c : text) {
            // Qt's key codes for ASCII letters and digits equal the upper-case character, so 'a'
            // becomes Qt::Key_A. Other characters, a space included, go as Key_unknown and rely on
            // the text sent with the event.
            const auto key = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode())
                                                                        : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, h.window(), key, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
        return true;
    }
    // Needs a field that exists, as the editor is not checked for null.
    void clear(const QString &field) { editor(field)->setProperty("text", QString()); }
    // Relies on the naming rule that a dialog's confirm button is the dialog's name plus
    // "Confirm". A missing button reads as disabled.
    bool saveEnabled(const QString &dialog) const
    {
        QObject *button = h.find(dialog + u"Confirm"_s);
        return button && button->property("enabled").toBool();
    }
    QString textOf(const QString &name) const
    {
        QObject *o = h.find(name);
        return o ? o->property("text").toString() : QString();
    }
    // Message texts in row order. Tests compare the whole list, so an unexpected extra bar fails
    // them too.
    QStringList bars() const
    {
        QStringList out;
        for (int i = 0; i < messages.rowCount(); ++i)
            out.append(messages.data(messages.index(i), MessageService::MessageRole).toString());
        return out;
    }

    // Declared ahead of the controller that takes its address, and the harness comes last: members
    // are destroyed in reverse, so the QML goes first and the messages last.
    MessageService messages;
    // Its bars are this test's own.
    AuthController auth { sessionUses(nullptr, &messages) };
    QmlHarness h;
};

TEST_F(SessionDialogsTest, PromoterCodeNeedsThreeCharactersAndIsHeldInCapitals)
{
    // The reply is registered before the dialog opens, so the server can answer as soon as the
    // code is confirmed.
    server.on("POST", u"/api/users/referrer"_s, FakeReply::text("ok"));
    auth.referrer();
    ASSERT_TRUE(waitOpened(u"promoterCodeDialog"_s));

    ASSERT_TRUE(typeInto(u"promoterCodeField"_s, u"ab"_s));
    EXPECT_EQ(auth.promoterCode(), u"AB");
    EXPECT_FALSE(saveEnabled(u"promoterCodeDialog"_s));
    ASSERT_TRUE(typeInto(u"promoterCodeField"_s, u"c"_s));
    EXPECT_EQ(auth.promoterCode(), u"ABC");
    EXPECT_TRUE(saveEnabled(u"promoterCodeDialog"_s));

    ASSERT_TRUE(h.click(u"promoterCodeDialogConfirm"_s));
    EXPECT_TRUE(waitOpened(u"promoterCodeDialog"_s, false));
    ASSERT_TRUE(server.waitForRequests(1));
    // A request arriving does not mean its reply has been handled, so the test also waits for the
    // loader to close.
    ASSERT_TRUE(waits::until([this] { return !messages.loaderOpen(); }, 5000));
    bool sent = false;
    // Looks through all requests instead of a fixed position, so others may come before or after.
    // The body must match exactly, which proves the capitals are sent and not just displayed.
    for (const FakeRequest &r : server.requests())
        sent = sent || (r.path == u"/api/users/referrer" && r.body == R"({"referrer":"ABC"})");
    EXPECT_TRUE(sent);
}

TEST_F(SessionDialogsTest, UserNameIsHeldWithoutSpacesInLowerCaseWithinTheLimits)
{
    auth.createUserName();
    ASSERT_TRUE(waitOpened(u"userNameDialog"_s));
    EXPECT_EQ(editor(u"userNameField"_s)->property("text").toString(), u"ama");
    EXPECT_EQ(textOf(u"userNamePreview"_s), u"@ama");
    EXPECT_FALSE(saveEnabled(u"userNameDialog"_s)); // the current name

    clear(u"userNameField"_s);
    // With nothing typed the preview falls back to a sample name.
    EXPECT_EQ(textOf(u"userNamePreview"_s), u"@usermane");
    // Sets the whole text at once, as a paste would. The leading space, the no-break space
    // (U+00A0) and the tab are all dropped and the capitals lowered, giving "john".
    editor(u"userNameField"_s)->setProperty("text", u" Jo\u00a0Hn\t"_s);
    EXPECT_EQ(auth.username(), u"john");
    EXPECT_EQ(textOf(u"userNamePreview"_s), u"@john");
    EXPECT_TRUE(saveEnabled(u"userNameDialog"_s));

    clear(u"userNameField"_s);
    // "A ma " reduces to "ama", the current name, so saving stays off: the comparison uses the
    // cleaned name and not the raw typing.
    ASSERT_TRUE(typeInto(u"userNameField"_s, u"A ma "_s));
    EXPECT_EQ(auth.username(), u"ama");
    EXPECT_FALSE(saveEnabled(u"userNameDialog"_s));

    struct Case
    {
        QString typed;
        bool enabled;
    };
    // Both edges of the allowed length: 2 is refused and 3 accepted, 29 accepted and 30 refused.
    // The box is cleared before each case because typing adds to what is there.
    for (const Case &c : { Case { u"ab"_s, false }, Case { u"abc"_s, true }, Case { QString(29, u'a'), true },
             Case { QString(30, u'a'), false } }) {
        clear(u"userNameField"_s);
        ASSERT_TRUE(typeInto(u"userNameField"_s, c.typed));
        EXPECT_EQ(saveEnabled(u"userNameDialog"_s), c.enabled) << c.typed.size();
    }

    ASSERT_TRUE(h.click(u"userNameDialogCancel"_s));
    EXPECT_TRUE(waitOpened(u"userNameDialog"_s, false));
}

TEST_F(SessionDialogsTest, PromoCodeStaysOpenAfterARefusal)
{
    // The refusal comes back as a marker in the reply's text, which must be turned into a readable
    // bar while the dialog stays open for another try.
    server.on("POST", u"/api/users/create_referrer"_s, FakeReply::text("@#EXIST"));
    auth.createReferrer();
    ASSERT_TRUE(waitOpened(u"createPromoCodeDialog"_s));
    ASSERT_TRUE(typeInto(u"promoCodeField"_s, u"am"_s));
    EXPECT_FALSE(saveEnabled(u"createPromoCodeDialog"_s));
    ASSERT_TRUE(typeInto(u"promoCodeField"_s, u"a5"_s));
    EXPECT_EQ(auth.promoCode(), u"AMA5");
    ASSERT_TRUE(h.click(u"createPromoCodeDialogConfirm"_s));
    ASSERT_TRUE(waits::until([this] { return !bars().isEmpty(); }, 5000));
    EXPECT_EQ(bars(), QStringList { u"This code is already taken"_s });
    EXPECT_TRUE(opened(u"createPromoCodeDialog"_s));
}

TEST_F(SessionDialogsTest, PromoCodeDialogEditsOrSharesTheReferralLink)
{
    User user = auth.user();
    user.promoCode = u"AMA5"_s;
    // The user was taken as a copy, so the promo code reaches the session through setUser.
    auth.setUser(user);
    auth.notifyListeners();
    // A spy records emissions from its creation on, so it is made before anything can share.
    QSignalSpy shared(&auth, &AuthController::shareRequested);

    Q_EMIT auth.dialogRequested(u"promoCode"_s);
    ASSERT_TRUE(waitOpened(u"promoCodeDialog"_s));
    EXPECT_EQ(textOf(u"promoCodeText"_s), u"AMA5");
    ASSERT_TRUE(h.click(u"promoCodeEdit"_s));
    EXPECT_TRUE(waitOpened(u"promoCodeDialog"_s, false));
    // Edit swaps dialogs: the first closes and the one for creating a code opens in its place.
    EXPECT_TRUE(waitOpened(u"createPromoCodeDialog"_s));
    ASSERT_TRUE(h.click(u"createPromoCodeDialogCancel"_s));
    EXPECT_TRUE(waitOpened(u"createPromoCodeDialog"_s, false));

    Q_EMIT auth.dialogRequested(u"promoCode"_s);
    ASSERT_TRUE(waitOpened(u"promoCodeDialog"_s));
    ASSERT_TRUE(h.click(u"promoCodeDialogConfirm"_s));
    EXPECT_TRUE(waitOpened(u"promoCodeDialog"_s, false));
    // Exactly one share by now, which also shows that the earlier trip through Edit and Cancel
    // shared nothing.
    ASSERT_EQ(shared.size(), 1);
    const QString link = u"https://shop.example/r/AMA5?&l=en"_s;
    EXPECT_EQ(shared.at(0).at(0).toString(), link);
    EXPECT_EQ(
        shared.at(0).at(1).toString(), u"Hey there! Please install QuorVel to see my wishes. "_s + link);
    ASSERT_TRUE(waitOpened(u"sessionSharePage"_s));
    ASSERT_TRUE(waits::until([this] { return h.find(u"sharePage"_s) != nullptr; }, 3000));
    EXPECT_EQ(h.find(u"sharePage"_s)->property("link").toString(), link);

    // Sharing from the page hands over the message with the link.
    ASSERT_TRUE(h.click(u"shareButton"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shared.at(0).at(1).toString());
    // The list holds this one bar, so the dialog steps before it posted none.
    EXPECT_EQ(bars(), QStringList { u"Copied"_s });
}

using ReferralLink = ApiTest;

// Uses the API fixture under another suite name, without a window. Characters that would start a
// new path segment, query or fragment are percent-encoded: "AB/C?X#" becomes "AB%2FC%3FX%23",
// leaving the link's own "?" as the start of its query.
TEST_F(ReferralLink, TheCodeCannotReshapeTheLinkWhichCarriesTheSessionsLanguage)
{
    qputenv("QUORVEL_CONFIG", "/nonexistent/quorvel.json");
    qputenv("QUORVEL_WEB_HOST", "shop.example");
    AuthController plain { sessionUses() };
    EXPECT_EQ(plain.referralLink(u"AB/C?X#"_s), u"https://shop.example/r/AB%2FC%3FX%23?&l=en");
    // The language comes from the service the session was handed.
    ASSERT_TRUE(box()->write(u"language"_s, QByteArrayLiteral("\"fr\"")));
    LanguageService french(box());
    AuthController::Dependencies uses = sessionUses();
    // The pointer is to a local declared before the session, so the service outlives the
    // controller using it.
    uses.language = &french;
    AuthController session(uses);
    EXPECT_EQ(session.referralLink(u"AMA5"_s), u"https://shop.example/r/AMA5?&l=fr");
    qunsetenv("QUORVEL_WEB_HOST");
    qunsetenv("QUORVEL_CONFIG");
}

} // namespace
