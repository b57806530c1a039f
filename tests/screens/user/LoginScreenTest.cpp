/*
 * Signs in through the login screen's own fields and button and checks the requests sent, the
 * session left behind, the messages shown and the route opened. A test sets the server's reply,
 * calls signIn, then waits for a route or a message bar. There are two ways in: the server's
 * answer, or a staff record kept on this machine, which opens the shop at once while the server is
 * asked in the background. The message service is shared by the whole program, so a test tells its
 * own bars from earlier ones by the id noted in shownAfter.
 */
#include "core/Worker.h"
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/StaffTestStore.h"
#include "models/people/Account.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "providers/UserProvider.h"
#include "screens/user/LoginActions.h"

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Everything the program prints while a test runs.
QStringList g_output;
// Qt takes a plain function as its message handler, so the lines go to a file-level list. They are
// not passed on to the earlier handler.
void keepOutput(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_output.append(message);
}

// Request bodies are compared as parsed values rather than bytes, so spacing does not matter.
Json parsed(const QByteArray &bytes)
{
    return Json::parse(bytes);
}

// The screen with the session, the shop controller and the data hub over a
// fresh object store, against the fake server; navigation is recorded and
// the window width is the test's.
class LoginScreenTest : public ApiTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the server and the data folder used below are its own.
        ApiTest::SetUp();
        objects = openStaffTestStore(filePath(u"quorvel.db"_s));
        auth.onInit();
        AuthController::setInstance(&auth);
        data = std::make_unique<DataController>(DataController::Dependencies {
            .store = objects, .shops = &shops, .auth = &auth, .servers = programHubServers() });
        // The hub and the shop controller need each other. The hub gets the controller at
        // construction, so the link back can be set only once the hub exists.
        shops.setDataController(data.get());
        ShopController::setInstance(&shops);
        DataController::setInstance(data.get());
        Navigation::install({
            .to = [this](const QString &l) { pushed.append(l); },
            .off = [this](const QString &l) { pushed.append(l); },
            .offAll = [this](const QString &l) { replaced.append(l); },
            .back = [] {},
            .windowWidth = [this] { return windowWidth; },
        });
        // Bars left by earlier tests are put behind this mark and do not show up in shown().
        shownAfter = lastBarId();
    }
    void TearDown() override
    {
        // The screen goes first, while the controllers it uses are still in place.
        harness.reset();
        // Let background work (stored values, the sign-in in the background) end first.
        QCoreApplication::processEvents();
        // Both pools are emptied before the instances are cleared, since a running job may still
        // use the controllers.
        workerPool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        Navigation::install({});
        ShopController::setInstance(nullptr);
        DataController::setInstance(nullptr);
        AuthController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    // Builds a new harness at each call, so a test can load several screens in turn. Session,
    // shops and stored records are the fixture's and carry over from one load to the next.
    void load(const QString &file = u"Screens/user/LoginScreen.qml"_s, const QVariantMap &properties = {})
    {
        harness = std::make_unique<QmlHarness>();
        auto services = std::make_shared<ProgramServices>();
        services->put(&auth);
        services->put(&shops);
        services->put(data.get());
        services->put(&UserProvider::instance());
        // The controllers must be known to the engine before the screen is created on it.
        ProgramServices::handTo(harness->engine(), services);
        ASSERT_TRUE(harness->load(QmlHarness::module(file), properties, QSize(1024, 800)))
            << qPrintable(harness->errors());
    }

    void signIn(const QString &username, const QString &password)
    {
        load();
        // An empty argument leaves its field untouched, which is how a test presses the button
        // with nothing typed. A failed ASSERT ends this helper alone, not the test that called it.
        if (!username.isEmpty()) {
            ASSERT_TRUE(harness->type(u"usernameField"_s, username));
        }
        if (!password.isEmpty()) {
            ASSERT_TRUE(harness->type(u"passwordField"_s, password));
        }
        ASSERT_TRUE(harness->click(u"loginButton"_s));
    }

    // The sign-in requests; the session sends others of its own.
    QList<FakeRequest> connects() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/connect")
                out.append(r);
        return out;
    }
    bool waitForConnect()
    {
        return waits::until([&] { return !connects().isEmpty(); }, 5000);
    }

    bool waitForNavigation()
    {
        // Looks at replaced routes alone: a pushed route does not count as having signed in.
        return waits::until([&] { return !replaced.isEmpty(); }, 5000);
    }
    // The bars shown since shownAfter: a message shown again replaces the
    // one on screen, so they are told apart by id, not by place.
    QStringList shown() const
    {
        QStringList out;
        for (const MessageBar &bar : messages.records())
            if (bar.barId > shownAfter)
                out.append(bar.message);
        return out;
    }
    // With no bar on record the answer is -1, so bars with ids from 0 up all count as new.
    int lastBarId() const { return messages.records().isEmpty() ? -1 : messages.records().constLast().barId; }

    void putShop(qint64 id, const QString &title)
    {
        objectbox::Shop e;
        // The shop's number is kept as text in uid: 8 is stored as "8".
        e.uid = QString::number(id);
        e.title = title;
        objects->box<objectbox::Shop>().put(e);
    }
    void putStaff(qint64 shopId)
    {
        // The name "ama" and password "pw" have to match what the staff tests type. After the
        // local sign-in, 12 is the current administrator's id and 5 the user's; the shop is the
        // caller's choice, and need not be stored.
        Administrator a;
        a.id = 12;
        a.shopId = shopId;
        a.userId = 5;
        a.username = u"ama"_s;
        a.password = u"pw"_s;
        a.toObjectBox(*objects);
    }
    // A user signed in earlier on this machine, whose token is still kept.
    void previousSession()
    {
        // The old token goes into both the running session and the token store, so a request that
        // took it from either place would give itself away.
        Token old;
        old.id = 1;
        old.accessToken = u"old-user-token"_s;
        auth.setToken(old);
        storeToken(u"old-user-token"_s);
    }

    // The program's one instance: what the screen and the controllers show.
    MessageService &messages = *MessageService::instance();
    int shownAfter = -1;
    std::shared_ptr<objectstore::Store> objects;
    AuthController auth { sessionUses() };
    ShopController shops { shopUses() };
    // Declared after the store and the controllers it points to, so it is destroyed before them;
    // the harness, declared later still, goes first of all.
    std::unique_ptr<DataController> data;
    std::unique_ptr<QmlHarness> harness;
    // Read by the navigation hook at each call, so a test can change it after SetUp. It is
    // separate from the real window, which load opens 1024 wide.
    int windowWidth = 1024;
    QStringList replaced;
    QStringList pushed;
};

const QByteArray oneShopReply = R"({"id":5,"access_token":"tok-9","firebase_token":"","name":"Ama",)"
                                R"("shops":[{"id":8,"title":"Boutique"}]})";

TEST_F(LoginScreenTest, ServerSignInWithOneShopOpensItsDashboard)
{
    server.on("POST", u"/api/connect"_s, FakeReply::json(oneShopReply));
    g_output.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepOutput);
    signIn(u"ama@example.com"_s, u"s3cret"_s);
    ASSERT_TRUE(waitForNavigation());
    // The route opens before the background work has ended. Writes and prints still under way are
    // waited for, so the checks on files and output below see all of them.
    workerPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    ASSERT_EQ(connects().size(), 1);
    EXPECT_EQ(connects().first().method, "POST");
    EXPECT_EQ(parsed(connects().first().body), parsed(R"({"email":"ama@example.com","password":"s3cret"})"));
    EXPECT_EQ(replaced, QStringList { u"/businesses/8"_s });
    EXPECT_FALSE(messages.loaderOpen());
    EXPECT_TRUE(shown().isEmpty());

    EXPECT_TRUE(auth.isLogged());
    EXPECT_EQ(auth.user().id, 5);
    EXPECT_EQ(auth.token().accessToken, u"tok-9");
    EXPECT_EQ(shops.currentShop().id, 8);
    EXPECT_EQ(auth.account().type, u"shop");
    EXPECT_EQ(auth.account().typeId, 8);
    // A shop account has status 1 wherever it is made.
    EXPECT_EQ(auth.account().status, 1);
    // Read back from the stored box, to show that the account written to disk agrees with the one
    // in memory.
    const Json stored = parsed(box(u"account"_s)->read(u"account"_s));
    EXPECT_EQ(stored.value(u"type").toText(), u"shop");
    EXPECT_EQ(stored.value(u"type_id").toWhole(), 8);
    EXPECT_EQ(stored.value(u"status").toWhole(), 1);

    // The token lives in the credential store only: no file of the data
    // folder holds it.
    store->flush();
    QDirIterator files(path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("tok-9")) << qPrintable(f.fileName());
    }
    // Nor does anything the program printed, nor does the password show.
    qInstallMessageHandler(previous);
    // The earlier handler is back by now, so the list no longer grows while it is walked.
    for (const QString &line : std::as_const(g_output)) {
        EXPECT_FALSE(line.contains(u"tok-9"_s)) << qPrintable(line);
        EXPECT_FALSE(line.contains(u"s3cret"_s)) << qPrintable(line);
    }
}

TEST_F(LoginScreenTest, RefusalsShowTheServersTextAndChangeNothing)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        QString text;
    };
    // The server's own words come first, as a message or as a plain body. With no body or no
    // answer at all the text falls back to "Error". The last case arrives with a success status,
    // and its error flag alone makes it a refusal.
    const Case cases[] = {
        { "status with message", FakeReply::error(401, u"Wrong password"_s), u"Wrong password"_s },
        { "status with a plain body", FakeReply::text("Bad gateway", 502), u"Bad gateway"_s },
        { "status without body", FakeReply::text({}, 500), u"Error"_s },
        { "no answer", FakeReply::noReply(), u"Error"_s },
        { "2xx with message and error", FakeReply::json(R"({"message":"Account locked","error":true})"),
            u"Account locked"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.on("POST", u"/api/connect"_s, c.reply);
        // The mark moves up for each case, so the bar of the case before is not taken for this
        // one's.
        shownAfter = lastBarId();
        signIn(u"ama"_s, u"bad"_s);
        ASSERT_TRUE(waits::until([&] { return !shown().isEmpty(); }, 5000));
        EXPECT_EQ(shown(), QStringList { c.text });
        EXPECT_FALSE(auth.isLogged());
        EXPECT_FALSE(messages.loaderOpen());
        EXPECT_TRUE(replaced.isEmpty());
    }
}

TEST_F(LoginScreenTest, TheShopsOfTheReplyChooseWhereToGo)
{
    struct Case
    {
        const char *name;
        int width;
        QByteArray reply;
        QString location;
    };
    // The shop opens only when the window is wider than 600: at 601 the route is /businesses/8, at
    // 600 it is the home route. A reply without shops leads home even at 1024.
    const Case cases[] = {
        { "no shops key", 1024, R"({"id":5,"access_token":"t","name":"Ama"})", u"/"_s },
        { "one shop, 601 wide", 601, oneShopReply, u"/businesses/8"_s },
        { "one shop, 600 wide", 600, oneShopReply, u"/"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.on("POST", u"/api/connect"_s, FakeReply::json(c.reply));
        // Shops the session knew before do not count: only the reply's do.
        auth.setShops({ Shop() });
        // Emptied for each case, or waitForNavigation would return at once on the route of the
        // case before.
        replaced.clear();
        windowWidth = c.width;
        signIn(u"ama"_s, u"pw"_s);
        ASSERT_TRUE(waitForNavigation());
        EXPECT_EQ(replaced, QStringList { c.location });
    }
}

TEST_F(LoginScreenTest, SeveralShopsWaitForThePersonsChoice)
{
    server.on("POST", u"/api/connect"_s,
        FakeReply::json(R"({"id":5,"access_token":"t","name":"Ama",)"
                        R"("shops":[{"id":8,"title":"Boutique"},{"id":9,"title":"Kiosk"}]})"));
    signIn(u"ama"_s, u"pw"_s);
    // The picker exists, closed, before there is an answer, so it is its opened property that is
    // waited for.
    QObject *picker = harness->find(u"shopPicker"_s);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waits::until([&] { return picker->property("opened").toBool(); }, 5000));
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_EQ(auth.shops().size(), 2);
    auto *actions = harness->root()->findChild<LoginActions *>();
    ASSERT_NE(actions, nullptr);
    // Watches the model until the test ends, through the choice of a shop as well. In this mode a
    // model that breaks the item model rules aborts the run.
    const QAbstractItemModelTester tester(
        actions->offeredShops(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_TRUE(waits::until([&] { return harness->item(u"shopRow1"_s) != nullptr; }, 2000));
    // Each row reads its shop record.
    const QList<QObject *> labels = harness->find(u"shopRow1"_s)->findChildren<QObject *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
        [](const QObject *o) { return o->property("text").toString() == u"Kiosk"; }));
    // Rows count from 0, so shopRow1 is the second shop of the reply: id 9, "Kiosk".
    ASSERT_TRUE(harness->click(u"shopRow1"_s));
    ASSERT_TRUE(waitForNavigation());
    EXPECT_EQ(replaced, QStringList { u"/businesses/9"_s });
    EXPECT_EQ(shops.currentShop().title, u"Kiosk");
}

TEST_F(LoginScreenTest, AReplyThatCannotBeReadSaysSoAndSignsNobodyIn)
{
    // Two bodies with no session in them: valid JSON that is an array instead of an object, and an
    // HTML page sent with status 200.
    const FakeReply replies[] = {
        FakeReply::json("[1,2]"),
        FakeReply::text("<!DOCTYPE html><html><body>Maintenance</body></html>", 200),
    };
    for (const FakeReply &reply : replies) {
        server.reset();
        server.on("POST", u"/api/connect"_s, reply);
        shownAfter = lastBarId();
        // Made anew for each reply, so the count of one line below belongs to this sign-in.
        ConsoleLines lines;
        signIn(u"ama"_s, u"pw"_s);
        WAIT_FOR(!shown().isEmpty());
        EXPECT_EQ(shown(), QStringList { u"The service answered something this program cannot read"_s });
        // The console keeps why.
        EXPECT_EQ(lines.matching(u"cannot be read"_s).size(), 1);
        EXPECT_FALSE(messages.loaderOpen());
        EXPECT_TRUE(replaced.isEmpty());
        EXPECT_FALSE(auth.isLogged());
    }
}

// A token no request could carry in its header (every request would be
// refused for its size) opens no session: the person is told, the console
// says why, and nothing keeps the token.
TEST_F(LoginScreenTest, ATokenTooLongForAHeaderIsRefusedAtSignIn)
{
    // 1024 times 1024 is 1048576 bytes, the figure expected in the console line below.
    const QByteArray token(1024 * 1024, 'a');
    server.on("POST", u"/api/connect"_s,
        FakeReply::json(R"({"id":5,"access_token":")" + token + R"(","name":"Ama","shops":[]})"));
    shownAfter = lastBarId();
    ConsoleLines lines;
    signIn(u"ama"_s, u"pw"_s);
    WAIT_FOR(!shown().isEmpty());
    EXPECT_EQ(shown(), QStringList { u"The service answered something this program cannot read"_s });
    ASSERT_EQ(lines.matching(u"cannot be read"_s).size(), 1);
    EXPECT_TRUE(
        lines.matching(u"cannot be read"_s).at(0).contains(u"access_token: a token of 1048576 bytes"_s));
    EXPECT_FALSE(auth.isLogged());
    EXPECT_TRUE(auth.token().accessToken.isEmpty());
    EXPECT_TRUE(replaced.isEmpty());
}

TEST_F(LoginScreenTest, AnAccountChosenEarlierStaysCurrent)
{
    Shop earlier;
    earlier.id = 3;
    Account chosen;
    chosen.type = u"shop"_s;
    chosen.typeId = 3;
    chosen.shop = earlier;
    // Shop 3 is the current account before anyone signs in. The reply names user 5 and no shops:
    // it must add the user's account to the list without making it the current one.
    auth.setAccount(chosen);
    server.on("POST", u"/api/connect"_s, FakeReply::json(R"({"id":5,"access_token":"t","name":"Ama"})"));
    signIn(u"ama"_s, u"pw"_s);
    ASSERT_TRUE(waitForNavigation());
    EXPECT_EQ(auth.account().typeId, 3);
    EXPECT_EQ(auth.account().type, u"shop");
    bool hasUserAccount = false;
    for (const Account &a : auth.accounts())
        hasUserAccount = hasUserAccount || (a.type == u"user" && a.typeId == 5);
    EXPECT_TRUE(hasUserAccount);
}

TEST_F(LoginScreenTest, StaffOfThisMachineIsInAtOnceAndTheServerAskedWithoutTheOldToken)
{
    previousSession();
    putShop(2, u"Boutique"_s);
    putStaff(2);
    // The delay of 300 ms leaves time to see the session opened from local records before the
    // server's answer changes it.
    server.on("POST", u"/api/connect"_s,
        FakeReply::json(R"({"id":7,"access_token":"staff-token","name":"Ama Staff"})").delayed(300));

    signIn(u"ama"_s, u"pw"_s);
    ASSERT_TRUE(waitForNavigation());
    // Opened from the machine's own records, before the server answered.
    EXPECT_EQ(replaced, QStringList { u"/businesses/2"_s });
    EXPECT_TRUE(auth.isLogged());
    EXPECT_EQ(auth.user().id, 5);
    // Until the server answers, the user name typed stands in for the person's name.
    EXPECT_EQ(auth.user().name, u"ama");
    // The earlier user's token is dropped at once, so the background request cannot go out under
    // that user's name.
    EXPECT_EQ(auth.token().accessToken, u"");
    EXPECT_EQ(shops.currentAdministrator().id, 12);
    EXPECT_FALSE(messages.loaderOpen());

    ASSERT_TRUE(waitForConnect());
    const FakeRequest request = connects().first();
    // The shop's id goes along as text, next to the name and password.
    EXPECT_EQ(parsed(request.body), parsed(R"({"email":"ama","password":"pw","shop":"2"})"));
    EXPECT_FALSE(request.header("Authorization").contains("old-user-token"));

    // The answer refreshes the user and the token; the shop stays open.
    ASSERT_TRUE(waits::until([&] { return auth.token().accessToken == u"staff-token"; }, 5000));
    // The server's id 7 takes the place of the local 5, while the account stays on shop 2. The
    // count of routes below is still 1: the late answer does not navigate again.
    EXPECT_EQ(auth.user().id, 7);
    EXPECT_EQ(auth.account().type, u"shop");
    EXPECT_EQ(auth.account().typeId, 2);
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(LoginScreenTest, StaffWhoseShopIsNotHereOpensTheShopHeldAndSendsItsId)
{
    // The staff record points to shop 9, but no shop was stored. The id in use is then 0, both in
    // the route and in the request.
    putStaff(9);
    server.on("POST", u"/api/connect"_s, FakeReply::noReply());
    signIn(u"ama"_s, u"pw"_s);
    ASSERT_TRUE(waitForNavigation());
    EXPECT_EQ(replaced, QStringList { u"/businesses/0"_s });
    ASSERT_TRUE(waitForConnect());
    EXPECT_EQ(parsed(connects().first().body), parsed(R"({"email":"ama","password":"pw","shop":"0"})"));
    // Offline: the background sign-in says so, the staff sign-in stays.
    ASSERT_TRUE(waits::until([&] { return !shown().isEmpty(); }, 5000));
    EXPECT_EQ(shown(), QStringList { u"Error"_s });
    EXPECT_TRUE(auth.isLogged());
    EXPECT_EQ(auth.account().type, u"shop");
}

// A member signed in here on the stored password whom the server refuses
// (removed there, or a new password) is signed out again, with the server's
// reason; a server error leaves the session as it is.
TEST_F(LoginScreenTest, AStaffSignInTheServerRefusesEndsTheLocalSession)
{
    putShop(2, u"Boutique"_s);
    putStaff(2);
    struct Case
    {
        const char *name;
        FakeReply reply;
        bool stays;
    };
    // A 401 and a success status with an error flag both end the local session; a 503 says nothing
    // about the password, so the member stays in.
    const Case cases[] = {
        { "refused", FakeReply::error(401, u"Wrong password"_s), false },
        { "2xx refusal", FakeReply::json(R"({"message":"Account locked","error":true})"), false },
        { "server error", FakeReply::error(503, u"Try later"_s), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        replaced.clear();
        // The delay of 200 ms leaves time to see the member signed in before the refusal arrives.
        server.on("POST", u"/api/connect"_s, c.reply.delayed(200));
        shownAfter = lastBarId();
        signIn(u"ama"_s, u"pw"_s);
        ASSERT_TRUE(waitForNavigation());
        EXPECT_TRUE(auth.isLogged());
        ASSERT_TRUE(waits::until([&] { return !shown().isEmpty(); }, 5000));
        // The bar and the end of the session need not come together, so the session's state is
        // waited for as well.
        ASSERT_TRUE(waits::until([&] { return auth.isLogged() == c.stays; }, 5000));
        EXPECT_EQ(shown().size(), 1);
    }
}

// Wrong passwords pressed again and again: one sign-in at a time, and one
// message on screen however often it is said.
TEST_F(LoginScreenTest, RepeatedWrongPasswordsSendOneAtATimeAndShowOneMessage)
{
    server.on("POST", u"/api/connect"_s, FakeReply::error(401, u"Wrong password"_s).delayed(300));
    load();
    ASSERT_TRUE(harness->type(u"usernameField"_s, u"ama"_s));
    ASSERT_TRUE(harness->type(u"passwordField"_s, u"bad"_s));
    // The answer takes 300 ms, so the presses after the first fall while that sign-in is still
    // running, and they must send nothing.
    for (int press = 0; press < 5; ++press)
        ASSERT_TRUE(harness->click(u"loginButton"_s));
    ASSERT_TRUE(waits::until([&] { return !shown().isEmpty(); }, 5000));
    EXPECT_EQ(connects().size(), 1);
    // Pressed again once each answer came: each goes, and says the same.
    for (int press = 0; press < 3; ++press) {
        // The text is the same each time, so a higher bar id is the sign that a new answer came.
        const int before = lastBarId();
        ASSERT_TRUE(harness->click(u"loginButton"_s));
        ASSERT_TRUE(waits::until([&] { return lastBarId() > before; }, 5000));
    }
    // One request for the five quick presses and one for each of the three later ones make four.
    EXPECT_EQ(connects().size(), 4);
    EXPECT_EQ(shown(), QStringList { u"Wrong password"_s });
}

TEST_F(LoginScreenTest, AnEmptyUserNameIsRefusedAndAnEmptyPasswordIsSent)
{
    signIn(QString(), u"pw"_s);
    // Checked without a wait: the refusal is made on the spot, before any request.
    EXPECT_EQ(shown(), QStringList { u"A username/email is required to login"_s });
    EXPECT_TRUE(connects().isEmpty());

    // The next sign-in's request is the first to arrive: the refused one sent nothing.
    server.on("POST", u"/api/connect"_s, FakeReply::error(401, u"Wrong password"_s));
    // Nothing is typed for the empty password, yet the body must still carry it as an empty
    // string.
    signIn(u"ama"_s, QString());
    ASSERT_TRUE(waitForConnect());
    ASSERT_EQ(connects().size(), 1);
    EXPECT_EQ(parsed(connects().first().body), parsed(R"({"email":"ama","password":""})"));
}

TEST_F(LoginScreenTest, ThePhoneRouteShowsThisScreen)
{
    // The route's own file is loaded, with the parameters it would be given. The root's object
    // name then shows that it is the login screen.
    load(u"Screens/user/PhoneNumberScreen.qml"_s,
        { { u"params"_s, QVariantMap { { u"source"_s, u"privacy"_s } } } });
    EXPECT_EQ(harness->root()->objectName(), u"loginScreen");
    for (const QString &name : { u"usernameField"_s, u"passwordField"_s, u"loginButton"_s, u"productLogo"_s })
        EXPECT_NE(harness->item(name), nullptr) << name.toStdString();
}

TEST_F(LoginScreenTest, ThePasswordIsHiddenUntilShownAndThePicturesAreBuiltIn)
{
    load();
    // The field is found once and kept: the toggle changes its echo mode and does not replace it.
    QObject *field = harness->find(u"passwordField"_s);
    ASSERT_NE(field, nullptr);
    const int password = 2; // TextInput.Password
    const int normal = 0; // TextInput.Normal
    EXPECT_EQ(field->property("echoMode").toInt(), password);
    ASSERT_TRUE(harness->click(u"passwordToggle"_s));
    EXPECT_EQ(field->property("echoMode").toInt(), normal);
    ASSERT_TRUE(harness->click(u"passwordToggle"_s));
    EXPECT_EQ(field->property("echoMode").toInt(), password);

    for (const QString &picture : { u":/Quorvel/assets/images/shop_login.jpg"_s,
             u":/Quorvel/assets/images/logos/logo_with_text-4x.png"_s }) {
        QFile f(picture);
        // A missing file has size 0 and would pass the size check, so its existence is checked
        // too. The limit is 200 * 1024 = 204800 bytes for each picture.
        EXPECT_TRUE(f.exists()) << picture.toStdString();
        EXPECT_LT(f.size(), 200 * 1024);
    }
    EXPECT_EQ(harness->item(u"productLogo"_s)->height(), 70); // 1024 wide: a tablet
}

} // namespace
