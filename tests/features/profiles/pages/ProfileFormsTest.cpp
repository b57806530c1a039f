/*
 * Loads the profile forms as QML pages and checks that what is typed, clicked or picked in them
 * lands in the signed-in user. The fixture puts a session and a profile controller into a service
 * set, and serve() hands that set to a page's engine before the page is loaded. Edits change the
 * user in memory without sending anything. The last tests call the profile actions directly, for a
 * save that cannot be sent and for the deletion of an account.
 */
#include "services/ApiTestSupport.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"

#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "features/profiles/controllers/UserController.h"
#include "features/profiles/pages/ProfileActions.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"
#include "platform/media/LinkPreview.h"
#include "providers/HomeProvider.h"
#include "screens/NavController.h"
#include "support/ControllerUses.h"
#include "support/Waits.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QUrl page(const QString &name)
{
    return QmlHarness::module(u"Profile/"_s + name);
}

// The session and the profile controller the forms work on, with a fake server behind them.
class ProfileFormsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The same objects are published twice: as the program's instances here, and in the
        // service set below for what looks them up through the engine.
        AuthController::setInstance(&auth);
        UserController::setInstance(&users);
        User u(5, u"Ama Mensah"_s);
        u.firstname = u"Ama"_s;
        u.lastname = u"Mensah"_s;
        u.gender = u"F"_s;
        auth.setUser(u);
        services->put(&auth);
        services->put(&users);
        // The country sheet's pages of the server's countries.
        services->put(&HomeProvider::instance());
    }
    void TearDown() override
    {
        // The instances point at members of this fixture, so they are cleared before those members
        // are destroyed.
        AuthController::setInstance(nullptr);
        UserController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    MessageService messages;
    AuthController auth { sessionUses() };
    // Built with the address of auth, so auth has to be declared before it.
    UserController users { userUses(&auth) };
    // What the forms' own objects find in the engine of a loaded page.
    std::shared_ptr<ProgramServices> services = std::make_shared<ProgramServices>();
    // Call this before load(), since the forms look for their services while the page is being
    // created.
    void serve(QmlHarness &h) const { ProgramServices::handTo(h.engine(), services); }
};

TEST_F(ProfileFormsTest, FullNameChangesOnlyTheName)
{
    QmlHarness h;
    serve(h);
    ASSERT_TRUE(h.load(page(u"UserDetailsForm.qml"_s))) << qPrintable(h.errors());
    QObject *name = h.find(u"input_name"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), u"Ama Mensah");
    EXPECT_EQ(h.find(u"input_firstname"_s)->property("text").toString(), u"Ama");

    // The key is added at the end of the text, giving "Ama Mensahh". The first and last names are
    // separate fields and are not derived again from the full name.
    ASSERT_TRUE(h.type(u"input_name"_s, u"h"_s));
    EXPECT_EQ(auth.user().name, u"Ama Mensahh");
    EXPECT_EQ(auth.user().firstname, u"Ama");
    EXPECT_EQ(auth.user().lastname, u"Mensah");
    EXPECT_EQ(auth.user().id, 5);
    EXPECT_EQ(server.requestCount(), 0) << "nothing is sent while editing";
}

TEST_F(ProfileFormsTest, ChoosingACountryStoresItsIdCodeAndCurrency)
{
    // The paging data describes a single page, so this one reply is the whole list of countries.
    server.on("GET", u"/api/countries"_s,
        FakeReply::json(R"({"data":[{"id":237,"code":"CM","name":"Cameroon","currency":"XAF","call":"+237"}],
            "meta":{"current_page":1,"last_page":1,"per_page":20,"to":1,"total":1}})"));
    QmlHarness h;
    serve(h);
    ASSERT_TRUE(h.load(page(u"UserDetailsForm.qml"_s))) << qPrintable(h.errors());
    QMetaObject::invokeMethod(h.find(u"userCountry"_s), "openSheet");
    // The rows exist only once the server's reply has come in, so the click has to wait for the
    // row.
    WAIT_FOR(h.find(u"country_237"_s) != nullptr);
    ASSERT_TRUE(h.click(u"country_237"_s));

    EXPECT_EQ(auth.user().countryId, 237);
    EXPECT_EQ(auth.user().countryCode, u"CM");
    EXPECT_EQ(auth.user().currencyCode, u"XAF");
    ASSERT_TRUE(auth.user().country.has_value())
        << auth.user().toJson().value(u"country").dumpText().toStdString();
    EXPECT_EQ(auth.user().country->toJson().value(u"code"), Json(u"CM"_s));
    WAIT_EQ(h.find(u"countrySubtitle"_s)->property("text").toString(), u"Cameroon");
}

TEST_F(ProfileFormsTest, GenderTileWritesItsCodeAndTakesTheMark)
{
    QmlHarness h;
    serve(h);
    ASSERT_TRUE(h.load(page(u"UserGenderForm.qml"_s))) << qPrintable(h.errors());
    EXPECT_TRUE(h.find(u"genderF"_s)->property("marked").toBool());
    // The user starts as F, so both X and M are real changes. After each click the inner loop
    // checks all three tiles, which shows that the old mark was taken away as well as the new one
    // set.
    for (const QString &code : { u"X"_s, u"M"_s }) {
        ASSERT_TRUE(h.click(u"gender"_s + code));
        EXPECT_EQ(auth.user().gender, code);
        for (const QString &other : { u"F"_s, u"M"_s, u"X"_s })
            EXPECT_EQ(h.find(u"gender"_s + other)->property("marked").toBool(), other == code)
                << qPrintable(other);
    }
}

TEST_F(ProfileFormsTest, BirthDateFormWritesTheNumbersAndText)
{
    QmlHarness h;
    serve(h);
    ASSERT_TRUE(h.load(page(u"UserDobForm.qml"_s))) << qPrintable(h.errors());
    QObject *field = h.find(u"userDob"_s);
    // No birth date yet: 4380 days back, within the offered range.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(field->property("date").toDateTime().date(), UserController::defaultBirthDate(today));
    EXPECT_EQ(field->property("lastDate").toDateTime().date(), UserController::lastBirthDate(today));
    EXPECT_EQ(field->property("firstDate").toDateTime().date(), UserController::firstBirthDate(today));

    // The arguments are wrapped in QVariant, as functions in QML with untyped parameters take
    // them. They go in the order year, month, day, with months counted from 1.
    QMetaObject::invokeMethod(field, "pick", Q_ARG(QVariant, 1990), Q_ARG(QVariant, 3), Q_ARG(QVariant, 5));
    EXPECT_EQ(auth.user().dayOfBirth, 5);
    EXPECT_EQ(auth.user().monthOfBirth, 3);
    EXPECT_EQ(auth.user().yearOfBirth, 1990);
    // The text is day/month/year without leading zeros, so 5 March 1990 becomes "5/3/1990".
    EXPECT_EQ(auth.user().toJson().value(u"date_of_birth"), Json(u"5/3/1990"_s));
    EXPECT_EQ(auth.user().dob, QDate(1990, 3, 5));
    // The field now starts from the user's own date.
    EXPECT_EQ(field->property("date").toDateTime().date(), QDate(1990, 3, 5));
}

TEST_F(ProfileFormsTest, AboutWritesEveryChange)
{
    QmlHarness h;
    serve(h);
    ASSERT_TRUE(h.load(page(u"UserBioForm.qml"_s))) << qPrintable(h.errors());
    ASSERT_TRUE(h.type(u"input_about"_s, u"Tailor"_s));
    EXPECT_EQ(auth.user().about, u"Tailor");
}

TEST_F(ProfileFormsTest, WizardPagesThroughAndFinishesWithoutSending)
{
    // The spy lives outside both scopes below, because destroying a harness closes its form, and
    // the form may answer at that moment.
    QSignalSpy done(&auth, &AuthController::profileFormDone);
    {
        QmlHarness h;
        serve(h);
        ASSERT_TRUE(h.load(page(u"ProfileFormInfo.qml"_s))) << qPrintable(h.errors());
        QQuickItem *previous = h.item(u"previousButton"_s);
        QObject *next = h.find(u"nextButton"_s);
        EXPECT_FALSE(previous->isEnabled());
        EXPECT_EQ(next->property("text").toString(), u"Next");
        EXPECT_EQ(h.item(u"pageMark0"_s)->width(), 18) << "the current page's mark is the wide one";

        // The wizard has five pages, 0 to 4. Four clicks lead from page 0 to page 4, where the
        // same button turns into "Finish".
        for (int i = 1; i < 5; ++i) {
            ASSERT_TRUE(h.click(u"nextButton"_s));
            EXPECT_EQ(users.tabIndex(), i);
        }
        EXPECT_TRUE(previous->isEnabled());
        EXPECT_EQ(next->property("text").toString(), u"Finish");
        EXPECT_EQ(h.find(u"profilePages"_s)->property("currentIndex").toInt(), 4);

        ASSERT_TRUE(h.click(u"previousButton"_s));
        EXPECT_EQ(users.tabIndex(), 3);
        EXPECT_EQ(next->property("text").toString(), u"Next");
        // From page 3 this click returns to page 4; the next one is the click that finishes.
        ASSERT_TRUE(h.click(u"nextButton"_s));
        ASSERT_TRUE(h.click(u"nextButton"_s)); // Finish
        ASSERT_EQ(done.size(), 1);
        EXPECT_TRUE(done.at(0).at(0).toBool());
    }
    EXPECT_EQ(done.size(), 1) << "closing after Finish answers nothing more";
    EXPECT_EQ(server.requestCount(), 0) << "Finish sends nothing itself";

    // Opened again it comes back to the page it was left on; left without Finish it says so.
    {
        QmlHarness h;
        serve(h);
        ASSERT_TRUE(h.load(page(u"ProfileFormInfo.qml"_s))) << qPrintable(h.errors());
        // The first harness is gone, so the page number comes from the controller, which outlived
        // it.
        EXPECT_EQ(h.find(u"profilePages"_s)->property("currentIndex").toInt(), 4);
    }
    // Closing the second form without "Finish" adds an answer of its own, and it is false.
    ASSERT_EQ(done.size(), 2);
    EXPECT_FALSE(done.at(1).at(0).toBool());
}

// Each engine's form edits the session of its own engine's set, so that two
// pages loaded side by side never write into each other's user.
TEST_F(ProfileFormsTest, EachEnginesFormEditsTheSessionOfItsOwnSet)
{
    AuthController other { sessionUses() };
    other.setUser(User(6, u"Kofi"_s));
    auto otherServices = std::make_shared<ProgramServices>();
    otherServices->put(&other);
    // Both sets share one profile controller, which was built over auth. The edit must still reach
    // the other session, so the form has to take its session from its own engine's set.
    otherServices->put(&users);
    QmlHarness mine;
    serve(mine);
    QmlHarness theirs;
    ProgramServices::handTo(theirs.engine(), otherServices);
    // Both pages are loaded before anything is typed, so a form that used a shared session would
    // show up as a change to the wrong user.
    ASSERT_TRUE(mine.load(page(u"UserDetailsForm.qml"_s))) << qPrintable(mine.errors());
    ASSERT_TRUE(theirs.load(page(u"UserDetailsForm.qml"_s))) << qPrintable(theirs.errors());
    EXPECT_EQ(theirs.find(u"input_name"_s)->property("text").toString(), u"Kofi");

    ASSERT_TRUE(theirs.type(u"input_name"_s, u"e"_s));
    EXPECT_EQ(other.user().name, u"Kofie");
    EXPECT_EQ(auth.user().name, u"Ama Mensah");
}

// Without the user's server a save is refused aloud, not taken as sent.
TEST_F(ProfileFormsTest, ASaveWithoutTheServerSaysSoAndSendsNothing)
{
    // The fixture's set holds no UserProvider; the deletion test below adds one before it makes
    // its actions.
    ProfileActions actions(*services);
    actions.save();
    WAIT_FOR(!messages.records().isEmpty());
    EXPECT_EQ(messages.records().last().message, u"An unknown error occurred. Please try again.");
    EXPECT_EQ(server.requestCount(), 0);
}

// A deleted account is signed out and the home goes back to the market, with
// the session and the tabs of the set the actions were made over.
TEST_F(ProfileFormsTest, ADeletedAccountIsSignedOutAndTheHomeGoesBackToTheMarket)
{
    NavController nav({ .messages = &messages, .previews = &LinkPreviewFetcher::instance() });
    // Starts on a tab other than 0, so that the return to the market can be seen.
    nav.moveToPage(3);
    services->put(&nav);
    services->put(&UserProvider::instance());
    auth.setLogged(true);
    server.on("DELETE", u"/api/user/delete/account"_s, FakeReply::json("{}"));
    ProfileActions actions(*services);

    actions.deleteAccount();
    // deleteAccount() is not awaited, so its effects are waited for one by one.
    WAIT_FOR(!auth.isLogged());
    WAIT_EQ(nav.tabIndex(), 0);
    // The deletion is the one request; signing out afterwards sends none.
    EXPECT_EQ(server.requestCount(), 1);
}

} // namespace
