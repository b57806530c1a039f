/*
 * Drives the session controller through restore, guest registration, token exchange, sign-out,
 * renewal and push messages, against a fake server and doubles of the cloud layers. The fixture
 * sets up the doubles, the notification controller and a navigation recorder; start() then builds
 * the session and waits for the provider's first state and for the stored lists, which a worker
 * reads. Replies are queued before the step that asks for them. A test then waits for a condition,
 * calls settle() so that pending writes land, and compares the session with the boxes, the
 * credential store and the recorded routes.
 */
#include "core/Worker.h"
#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/NotificationController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "models/people/Account.h"
#include "models/people/Guest.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
#include "platform/cloud/CloudDoubles.h"
#include "platform/notify/LocalNotifier.h"
#include "providers/FollowProvider.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QSemaphore>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A global, because a Qt message handler is a plain function and has no place for a pointer to the
// fixture. SetUp empties it for each test.
QStringList g_output;

void keepOutput(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // The line is kept and not passed on to the previous handler, so expectNowhere() can search
    // what would have been printed.
    g_output.append(message);
}

ProviderUser person(const QString &uid = QStringLiteral("uid-1"))
{
    // Just the uid is filled in. With no phone number here, the login request of the exchange
    // carries an empty phone.
    return ProviderUser { .uid = uid, .phoneNumber = {}, .email = {}, .displayName = {} };
}

// A session with its own doubles of every cloud layer, a notification handler
// and a navigation recorder, against the fake server.
class AuthControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        g_output.clear();
        // Installed before the controllers are built, so that their start is recorded too.
        previousHandler = qInstallMessageHandler(keepOutput);
        for (const QString &name :
            { QStringLiteral("chats"), QStringLiteral("notifications"), QStringLiteral("groups") })
            ASSERT_TRUE(store->open(name));
        // The server client and the session are handed the same provider,
        // as start-up does (uses()).
        BaseService::Environment server = BaseService::environment();
        // The environment is copied, changed in one field and put back, which keeps the base
        // fixture's network and server address.
        server.signIn = &provider;
        BaseService::setEnvironment(std::move(server));
        NotificationController::Dependencies deps;
        deps.store = store.get();
        deps.server = &NotificationProvider::instance();
        deps.orders = &OrderProvider::instance();
        deps.home = &HomeProvider::instance();
        deps.notifier = &notifier;
        deps.messages = &messages;
        // The callback holds the fixture's this, so the controller must be gone before the fixture
        // is.
        deps.openRoute = [this](const QString &route) { opened.append(route); };
        notifications = std::make_unique<NotificationController>(std::move(deps));
        notifications->onInit();
        // Counts from here on, before a session exists, so the requests made during start() are
        // included in waitForReplies().
        finishedReplies = std::make_unique<QSignalSpy>(&network, &QNetworkAccessManager::finished);
        // The routes go into one list with the kind of move in front, such as "offAll /". That
        // lets a test check the order of different moves and not just their targets.
        Navigation::install({ [this](const QString &l) { routes.append(u"to "_s + l); },
            [this](const QString &l) { routes.append(u"off "_s + l); },
            [this](const QString &l) { routes.append(u"offAll "_s + l); },
            [this] { routes.append(u"back"_s); }, [] { return 1024; } });
    }
    void TearDown() override
    {
        // The session goes first because it holds a plain pointer to the notification controller,
        // which is released two lines down. The navigation callbacks capture the fixture and are
        // replaced before it ends.
        auth.reset();
        AuthController::setInstance(nullptr);
        notifications.reset();
        Navigation::install({});
        qInstallMessageHandler(previousHandler);
        ApiTest::TearDown();
    }

    // The doubles the session works with, as start-up would hand them.
    AuthController::Dependencies uses()
    {
        // These are plain pointers into the fixture, so a session built from them must not outlive
        // it.
        AuthController::Dependencies d;
        d.secrets = &secrets;
        d.signIn = &provider;
        d.messaging = &messaging;
        d.analytics = &analytics;
        d.picker = &picker;
        d.messages = &messages;
        // Read at the time of the call: a test that swaps the notification controller has to do it
        // before it builds the session.
        d.notifications = notifications.get();
        d.users = &UserProvider::instance();
        d.shopsServer = &ShopProvider::instance();
        d.follows = &FollowProvider::instance();
        return d;
    }
    // The session's start: restore, then the provider's first state.
    AuthController &start()
    {
        // A second call replaces the first session, which plays a restart. A reference kept from
        // the earlier call must not be used after that.
        auth = std::make_unique<AuthController>(uses());
        AuthController::setInstance(auth.get());
        auth->onInit();
        // An EXPECT, because a function that returns a value cannot use ASSERT. After a timeout
        // the failure is noted and the test goes on with the session as it is.
        EXPECT_TRUE(waits::until([&] { return auth->authResolved() && auth->listsRestored(); }));
        return *auth;
    }
    // `count` replies have come back and been handled: a reply's handler
    // runs before the manager reports it finished.
    void waitForReplies(qsizetype count)
    {
        // The count is a total since SetUp or the last clear() of the spy, and more replies than
        // asked for are fine.
        ASSERT_TRUE(waits::until([&] { return finishedReplies->size() >= count; }));
    }
    // Every worker write and event started so far has landed.
    void settle()
    {
        // The order matters. Events run first, since they may start worker jobs; the pools are
        // then drained; the events those jobs posted run next; the flush comes last, when the
        // boxes hold their final values.
        QCoreApplication::processEvents();
        // Up to twenty rounds of about 5 ms, so a chain of events that start one another gets time
        // to run out.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        workerPool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        ASSERT_TRUE(store->flush());
    }
    QList<FakeRequest> sentTo(const QString &path) const
    {
        // The matching requests are copied into a new list in the order they came, so the result
        // stays valid after a server.reset().
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                out.append(r);
        return out;
    }
    Json stored(const QString &key, const QString &name = KvStore::defaultName())
    {
        // Reads the container, not the file, so it sees a value as soon as it has been written to
        // the box.
        return Json::parse(box(name)->read(key));
    }
    // No file of the data folder and no console line holds `secret`.
    void expectNowhere(const QByteArray &secret)
    {
        // Flushed first, as a secret still waiting in memory would not be found in the files.
        ASSERT_TRUE(store->flush());
        // Hidden files and subfolders are searched as well, so a temporary or backup file holding
        // the secret would also fail the test.
        QDirIterator it(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(secret)) << file.fileName().toStdString();
        }
        for (const QString &line : std::as_const(g_output))
            EXPECT_FALSE(line.contains(QString::fromUtf8(secret))) << line.toStdString();
    }
    void storeSession(const QString &access)
    {
        // An empty access token leaves the credential store as it was and writes the user alone,
        // which gives a stored user without a session. A token from an earlier round has to be
        // removed by the caller.
        if (!access.isEmpty())
            storeToken(access);
        box()->write(QStringLiteral("user"), R"({"id":5,"name":"Ama"})");
    }

    // Put back in TearDown, so that later tests print as before.
    QtMessageHandler previousHandler = nullptr;
    FakeCredentialSignIn provider;
    FakeMessaging messaging;
    RecordingAnalytics analytics;
    FakeAccountPicker picker;
    RecordingNotifier notifier;
    MessageService messages;
    std::unique_ptr<NotificationController> notifications;
    QStringList routes;
    QStringList opened;
    // Declared after the doubles it points to, so it would be destroyed before them even if
    // TearDown did not reset it.
    std::unique_ptr<AuthController> auth;
    std::unique_ptr<QSignalSpy> finishedReplies;
};

// The name differs from the phone number, which keeps the profile form from opening, and the two
// shops make three accounts together with the user's own. The tokens have values that can be
// searched for in files and output.
const QByteArray kLoginReply = R"({"id":5,"access_token":"acc-secret","firebase_token":"fb-secret",)"
                               R"("name":"Ama","phone":"+237600","email":"ama@x.cm",)"
                               R"("shops":[{"id":8,"title":"Boutique"},{"id":9,"title":"Kiosque"}]})";

// ---------------------------------------------------------------- change signals

// A view bound to one group of fields is told of that group's changes only.
TEST_F(AuthControllerTest, EachWritableFieldRaisesOnlyItsGroupsSignal)
{
    // The session is built but onInit() is not called, so no restore raises signals of its own.
    AuthController session { sessionUses() };
    const QMetaObject *meta = session.metaObject();
    const QStringList groups { u"sessionChanged"_s, u"signInChanged"_s, u"accountsChanged"_s,
        u"profileChanged"_s, u"engagementChanged"_s };
    int written = 0;
    // Starting at propertyOffset() leaves out what is inherited, such as QObject's objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        // Counted so that the last check fails if the loop found nothing to write; otherwise the
        // test would pass without testing.
        ++written;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QString &group : groups) {
            // indexOfSignal() wants the full signature, "sessionChanged()" and not the bare name,
            // and gives -1 when there is no such signal.
            const QByteArray signature = group.toLatin1() + "()";
            const int index = meta->indexOfSignal(signature.constData());
            ASSERT_GE(index, 0) << signature.constData();
            spies.push_back(std::make_unique<QSignalSpy>(&session, meta->method(index)));
        }
        // The value has to differ from the field's starting one, or an unchanged write might raise
        // nothing. A property that is neither text nor bool gets 7, so one whose type cannot take
        // a number would fail at the write below.
        const QVariant value = property.metaType() == QMetaType::fromType<QString>() ? QVariant(u"x"_s)
            : property.metaType() == QMetaType::fromType<bool>()                     ? QVariant(true)
                                                                                     : QVariant(7);
        ASSERT_TRUE(property.write(&session, value)) << property.name();
        const QString own = QString::fromLatin1(property.notifySignal().name());
        ASSERT_TRUE(groups.contains(own)) << property.name();
        // One write must raise the property's own signal once and the other four not at all. This
        // catches both a missing signal and one raised for a neighbouring group.
        for (qsizetype g = 0; g < groups.size(); ++g)
            EXPECT_EQ(spies[size_t(g)]->size(), groups.at(g) == own ? 1 : 0)
                << property.name() << " raised " << groups.at(g).toStdString();
    }
    EXPECT_GT(written, 0);
}

// The photo search's consent is each user's: the flag of a version that kept
// one per machine names nobody, a user's consent is not another's, and it
// outlives a restart and a sign-out.
TEST_F(AuthControllerTest, PhotoSearchConsentIsEachUsersOwnAndOutlivesARestart)
{
    // The old form is a bare true for the whole machine, where the present one is a list of user
    // ids.
    box(u"user"_s)->write(QStringLiteral("lensoraTerms"), "true");
    AuthController &first = start();
    EXPECT_FALSE(first.lensoraTerms()) << "nobody signed in";
    // With nobody signed in there is no id to file the consent under, so the call has no effect.
    first.setLensoraTerms(true);
    EXPECT_FALSE(first.lensoraTerms());
    User ama;
    ama.id = 5;
    first.setUser(ama);
    EXPECT_FALSE(first.lensoraTerms()) << "the machine's old flag is no one's consent";
    QSignalSpy told(&first, &AuthController::engagementChanged);
    first.setLensoraTerms(true);
    EXPECT_TRUE(first.lensoraTerms());
    EXPECT_EQ(told.size(), 1);
    User kofi;
    kofi.id = 6;
    first.setUser(kofi);
    EXPECT_FALSE(first.lensoraTerms());
    // One signal came from the consent and one from the change of user, as the answer went from
    // true to false without the setter being called.
    EXPECT_EQ(told.size(), 2) << "the views see the other user's answer";
    settle();
    // Just Ama's id is listed. Asking for Kofi's answer added nothing, and the old true has been
    // replaced.
    EXPECT_EQ(stored(u"lensoraTerms"_s, u"user"_s), Json::parse("[5]"));

    AuthController &again = start();
    // The user is set again by hand: consent is looked up by id 5, and the stored list is what
    // carried it over.
    again.setUser(ama);
    EXPECT_TRUE(again.lensoraTerms());
}

// ---------------------------------------------------------------- restore and guest

TEST_F(AuthControllerTest, FirstStartRegistersTheDeviceAsAGuestTwice)
{
    // The reply's token has a value of its own so that expectNowhere() can look for it at the end.
    server.on("POST", QStringLiteral("/api/firebase/no/token"),
        FakeReply::json(R"({"id":12,"token":"guest-secret","name":"Wisher","username":"wisher"})"));
    AuthController &session = start();
    waitForReplies(2);
    settle();

    EXPECT_FALSE(session.isLogged());
    EXPECT_TRUE(session.chevronIndicated());
    EXPECT_EQ(session.user().id, 0);
    EXPECT_TRUE(session.accounts().isEmpty());
    const QList<FakeRequest> registrations = sentTo(QStringLiteral("/api/firebase/no/token"));
    // The device is registered twice on a first start, and both requests must be in before the
    // values below are read.
    ASSERT_EQ(registrations.size(), 2);
    // The messaging double gives no token here, and the text "no_token" is sent and stored in its
    // place.
    EXPECT_EQ(Json::parse(registrations.at(0).body), Json::parse(R"({"token":"no_token"})"));
    EXPECT_EQ(stored(QStringLiteral("fcm_token")), Json(u"no_token"_s));
    // The id is stored twice in different forms: as the text "12" under guest and as the number 12
    // in the guestuser record.
    EXPECT_EQ(stored(QStringLiteral("guest")), Json(u"12"_s));
    EXPECT_EQ(session.guest().id, 12);
    EXPECT_EQ(session.guest().token, u"guest-secret"_s);
    // The guest's token goes to the credential store. The record in the box is written without it,
    // which expectNowhere() checks below.
    EXPECT_EQ(secrets.read(QStringLiteral("guest_token")), "guest-secret");
    EXPECT_EQ(stored(QStringLiteral("guestuser")).value(u"id"), Json(12));
    // Acting as the guest keeps its token out of the account container too.
    Account asGuest;
    asGuest.type = u"guest"_s;
    asGuest.typeId = 12;
    asGuest.guest = session.guest();
    // The guest handed over here still holds its token, so setAccount() has to leave it out of
    // what it stores.
    session.setAccount(asGuest);
    settle();
    EXPECT_EQ(stored(u"account"_s, u"account"_s).value(u"type"), Json(u"guest"_s));
    // What the views read of it holds no token either.
    const Account shown = session.property("account").value<Account>();
    // The property gives views a copy without the token, while guest() in C++ still returns it, as
    // checked above.
    ASSERT_TRUE(shown.guest);
    EXPECT_TRUE(shown.guest->token.isEmpty());
    EXPECT_TRUE(session.property("guest").value<Guest>().token.isEmpty());
    expectNowhere("guest-secret");

    // Every later request carries the guest id and the messaging token.
    QCoro::waitFor(BaseService::shared().get(QStringLiteral("/v1/home")));
    // The request passes nothing itself; both headers are added from the session's present state.
    EXPECT_EQ(server.lastRequest().header("Qid"), "12");
    EXPECT_EQ(server.lastRequest().header("Firebase-Token"), "no_token");
}

TEST_F(AuthControllerTest, GuestRegistrationRepliesWithoutAGuestChangeNothing)
{
    // A guest is already stored, so a bad reply that wrote anything would show as a change from 3.
    box()->write(QStringLiteral("guest"), R"("3")");
    box()->write(QStringLiteral("guestuser"), R"({"id":3,"name":"Wisher"})");
    // In turn: a list where an object is expected, plain text, an object without an id, an id of
    // null, and an error whose body does hold an id. The last shows that the status is checked
    // before the body is used.
    const QList<FakeReply> replies {
        FakeReply::json(R"([{"id":12}])"),
        FakeReply::text("12"),
        FakeReply::json(R"({"name":"x"})"),
        FakeReply::json(R"({"id":null})"),
        FakeReply::json(R"({"id":12,"message":"refused"})", 500),
    };
    for (const FakeReply &reply : replies) {
        server.on("POST", QStringLiteral("/api/firebase/no/token"), reply);
        // A new session for each reply, which restores guest 3 from the box and registers anew.
        AuthController session(uses());
        AuthController::setInstance(&session);
        session.onInit();
        ASSERT_TRUE(waits::until([&] { return session.authResolved(); }));
        waitForReplies(2);
        settle();
        EXPECT_EQ(stored(QStringLiteral("guest")), Json(u"3"_s));
        EXPECT_EQ(session.guest().id, 3);
        server.reset();
        // Without this the two replies of the round before would satisfy waitForReplies(2) at
        // once.
        finishedReplies->clear();
    }
    // The last round's session has ended, so the shared pointer must not go on naming it.
    AuthController::setInstance(nullptr);

    // An id whose record cannot be read: the id is kept, the guest is not.
    server.on("POST", QStringLiteral("/api/firebase/no/token"), FakeReply::json(R"({"id":"14"})"));
    // The reply's id is the text "14". That is good enough for the stored id, but the guest record
    // wants a number, so the session keeps guest 3 from the box.
    AuthController &session = start();
    waitForReplies(2);
    settle();
    EXPECT_EQ(stored(QStringLiteral("guest")), Json(u"14"_s));
    EXPECT_EQ(session.guest().id, 3);
}

TEST_F(AuthControllerTest, RestoredSessionFollowsTheProvidersFirstState)
{
    struct Case
    {
        const char *name;
        QString access;
        bool providerUser;
        bool loggedAfter;
        bool profileReloaded;
        const char *registration;
    };
    // The stored token decides whether a session stands. With a token and no provider user it
    // stays, as after a password sign-in; with neither, the stored user is dropped; with both, the
    // profile is fetched again.
    const Case cases[] {
        { "password session", u"tok"_s, false, true, false, "/api/firebase/token" },
        { "no token, no provider user", QString(), false, false, false, "/api/firebase/no/token" },
        { "provider user and token", u"tok"_s, true, true, true, "/api/firebase/token" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        // The spy would otherwise still count the replies of the previous case.
        finishedReplies->clear();
        server.on("POST", QStringLiteral("/api/firebase/no/token"), FakeReply::json("{}"));
        server.on("POST", QStringLiteral("/api/firebase/token"), FakeReply::json("{}"));
        server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::json(R"({"id":5,"name":"Ama"})"));
        // storeSession() leaves the credential store alone when the access token is empty, so the
        // token of the case before has to go here.
        secrets.remove(QStringLiteral("token"));
        storeSession(c.access);
        box(u"user"_s)->write(QStringLiteral("shops"), R"([{"id":8,"title":"Boutique"}])");
        box(u"account"_s)
            ->write(QStringLiteral("accounts"), R"([{"id":0,"type":"user","type_id":5,"status":1}])");
        // Set before the session is built, because the provider's first state is taken from it.
        provider.user = c.providerUser ? std::optional(person()) : std::nullopt;
        provider.token = u"identity-1"_s;

        auth = std::make_unique<AuthController>(uses());
        AuthController::setInstance(auth.get());
        auth->onInit();
        // What was stored shows before the provider's first state; the
        // shops and accounts come in from a worker. Without its token the
        // user is no session: nothing is asked in its name.
        EXPECT_EQ(auth->isLogged(), !c.access.isEmpty());
        EXPECT_EQ(auth->user().id, 5);
        ASSERT_TRUE(waits::until([&] { return auth->listsRestored(); }));
        ASSERT_EQ(auth->shops().size(), 1);
        // The stored account leads; with the provider's user the shop's
        // own may already follow it, when that state came first.
        ASSERT_FALSE(auth->accounts().isEmpty());
        EXPECT_EQ(auth->accounts().first().type, u"user"_s);
        EXPECT_EQ(auth->accounts().first().typeId, 5);
        // The stored user account, and with a provider user perhaps the one for shop 8 as well,
        // depending on which came first.
        EXPECT_LE(auth->accounts().size(), c.providerUser ? 2 : 1);
        ASSERT_TRUE(waits::until([&] { return auth->authResolved(); }));
        // The device's registration, and the profile where it is reloaded. These are minimums, so
        // a second registration does no harm.
        waitForReplies(c.profileReloaded ? 2 : 1);
        settle();
        EXPECT_EQ(auth->isLogged(), c.loggedAfter);
        EXPECT_EQ(sentTo(u"/api/v1/profile"_s).size(), c.profileReloaded ? 1 : 0);
        EXPECT_FALSE(sentTo(QString::fromLatin1(c.registration)).isEmpty());
        // A user stored without a token is removed once the provider has said it has nobody
        // either.
        EXPECT_EQ(box()->hasData(u"user"_s), c.loggedAfter);
        // A session that was restored is not exchanged again, even when the provider has a user
        // and an identity token.
        EXPECT_TRUE(sentTo(u"/api/login"_s).isEmpty());
        // Ended before the next case rewrites the boxes, so this session cannot write into them.
        auth.reset();
    }
}

// ---------------------------------------------------------------- accounts and shops

TEST_F(AuthControllerTest, AccountsFollowTheUserAndShops)
{
    AuthController &session = start();
    using Tester = QAbstractItemModelTester;
    // The testers watch the models until the test ends and abort on a wrong row signal, so each
    // later change to the lists is checked without further code.
    const Tester accountsTester(session.accountsModel(), Tester::FailureReportingMode::Fatal);
    const Tester shopsTester(session.shopsModel(), Tester::FailureReportingMode::Fatal);
    const Tester myShopsTester(session.myShopsModel(), Tester::FailureReportingMode::Fatal);
    User ama(5, u"Ama"_s);
    session.setUser(ama);
    Shop boutique;
    boutique.id = 8;
    boutique.title = u"Boutique"_s;
    Shop kiosque;
    kiosque.id = 9;
    kiosque.title = u"Kiosque"_s;
    session.setShops({ boutique, kiosque });
    // Only the type and id are given. The shop itself must be filled in from the session's list,
    // which is checked after the loop.
    Account acting;
    acting.type = u"shop"_s;
    acting.typeId = 9;
    session.setAccount(acting);

    // Building twice must give the same result: the user first, then the shops in list order, with
    // no doubles.
    for (int run = 0; run < 2; ++run) { // again: the same three
        QCoro::waitFor(session.createAccounts());
        ASSERT_EQ(session.accounts().size(), 3);
        EXPECT_EQ(session.accounts().at(0).type, u"user"_s);
        EXPECT_EQ(session.accounts().at(0).typeId, 5);
        EXPECT_EQ(session.accounts().at(1).typeId, 8);
        EXPECT_EQ(session.accounts().at(2).typeId, 9);
        for (const Account &a : session.accounts())
            EXPECT_EQ(a.status, 1);
    }
    // The current shop account is rebuilt from the shop it names.
    ASSERT_TRUE(session.account().shop);
    EXPECT_EQ(session.account().shop->title, u"Kiosque"_s);
    settle();
    EXPECT_EQ(stored(u"accounts"_s, u"account"_s).size(), 3);
    // The acting account is stored apart from the list, in the same container.
    EXPECT_EQ(stored(u"account"_s, u"account"_s).value(u"type_id"), Json(9));

    // Another user: a second user account; nothing is removed.
    session.setUser(User(6, u"Kofi"_s));
    // The three old accounts stay and user 6 is added at the end, which makes four with the new
    // one at index 3.
    QCoro::waitFor(session.createAccounts());
    ASSERT_EQ(session.accounts().size(), 4);
    EXPECT_EQ(session.accounts().at(3).typeId, 6);
    // The views' lists follow the session's.
    auto titles = [](RecordListModelBase *model) {
        // Both kinds of list expose "values", so the element's type decides whether the title
        // comes from an account or a shop.
        QStringList out;
        for (const QVariant &v : model->property("values").toList()) {
            if (v.canConvert<Account>())
                out.append(v.value<Account>().getTitle());
            else
                out.append(v.value<Shop>().title);
        }
        return out;
    };
    QStringList expected;
    for (const Account &a : session.accounts())
        expected.append(a.getTitle());
    EXPECT_EQ(titles(session.accountsModel()), expected);
    EXPECT_EQ(titles(session.shopsModel()), (QStringList { u"Boutique"_s, u"Kiosque"_s }));
    // The search ignores case, so "kio" finds "Kiosque". It narrows myShopsModel, while shopsModel
    // keeps both shops.
    session.setShopSearchText(u"kio"_s);
    EXPECT_EQ(titles(session.myShopsModel()), QStringList { u"Kiosque"_s });
    session.setShopSearchText({});
    EXPECT_EQ(titles(session.myShopsModel()).size(), 2);
}

TEST_F(AuthControllerTest, ProfileLoadReplacesShopsAndAddShopUpserts)
{
    // A token without a provider user: the session stands, but start() does not fetch the profile.
    // The three queued replies are thus left for the three loadUser() calls below.
    storeSession(u"tok"_s);
    box(u"user"_s)->write(QStringLiteral("shops"), R"([{"id":1,"title":"Old"}])");
    // Answered in this order.
    server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::json(R"({"id":5,"name":"Ama K."})"));
    server.on("GET", QStringLiteral("/api/v1/profile"),
        FakeReply::json(
            R"({"id":5,"name":"Ama","shops":[{"id":8,"title":"BouTIQUE du coin"},{"id":9,"title":"Kiosque"}]})"));
    server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::error(500));
    AuthController &session = start();
    // The one reply awaited is the device's registration.
    waitForReplies(1);
    settle();

    // Without "shops" the list stays, and the accounts are still rebuilt.
    QCoro::waitFor(session.loadUser());
    EXPECT_FALSE(session.isLoadingUser());
    EXPECT_EQ(session.user().name, u"Ama K."_s);
    ASSERT_EQ(session.shops().size(), 1);
    // One for the user and one for the old shop 1, which the reply without shops left in place.
    EXPECT_EQ(session.accounts().size(), 2);

    QCoro::waitFor(session.loadUser());
    // The reply does have shops this time, so its list replaces the stored one and shop 1 is gone.
    ASSERT_EQ(session.shops().size(), 2);
    // A copy with the id 8 kept. addShop() goes by the id, so the renamed shop takes the place of
    // the old one at index 0, while id 10 is new and is added at the end, giving three.
    Shop renamed = session.shops().at(0);
    renamed.title = u"Chez Ama"_s;
    session.addShop(renamed);
    Shop added;
    added.id = 10;
    added.title = u"Boutique 2"_s;
    session.addShop(added);
    ASSERT_EQ(session.shops().size(), 3);
    EXPECT_EQ(session.shops().at(0).title, u"Chez Ama"_s);
    settle();
    const Json kept = stored(u"shops"_s, u"user"_s);
    ASSERT_EQ(kept.size(), 3);
    // The stored list is written again on each change and keeps the same order.
    EXPECT_EQ(kept.at(0).value(u"title"), Json(u"Chez Ama"_s));

    session.setShopSearchText(u"BOUTIQUE"_s);
    const QList<Shop> found = session.getMyShops();
    // Shop 8 would have matched under the server's title "BouTIQUE du coin", but it has been
    // renamed, so shop 10 is the one left. The search follows the present titles.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).id, 10);

    // A refused reload changes nothing.
    QCoro::waitFor(session.loadUser());
    EXPECT_EQ(session.shops().size(), 3);
    EXPECT_FALSE(session.isLoadingUser());
}

// The stored shops and accounts come in from a worker after the start. What
// the session does meanwhile is kept: a shop added joins the stored list, a
// list set by the server wins over it, a sign-out leaves nothing to come
// back, and accounts built meanwhile start from the stored ones.
TEST_F(AuthControllerTest, ChangesMadeBeforeTheStoredShopsArriveAreKept)
{
    // What happens between the start and the arrival of the stored lists.
    enum class Meanwhile { AddShop, ServerList, SignOut, BuildAccounts };
    struct Case
    {
        const char *name;
        Meanwhile meanwhile;
        QList<qint64> shops; // the session's shops once the stored lists are in
        qsizetype accounts;
    };
    // The stored shops are 8 and 9 and the one stored account is the user's. An added shop 10 goes
    // behind them, a server list of 7 replaces them, a sign-out leaves nothing, and building
    // accounts gives three: the user, 8 and 9.
    const Case cases[] {
        { "a shop added", Meanwhile::AddShop, { 8, 9, 10 }, 1 },
        { "the server's list", Meanwhile::ServerList, { 7 }, 1 },
        { "a sign-out", Meanwhile::SignOut, {}, 0 },
        { "accounts built", Meanwhile::BuildAccounts, { 8, 9 }, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        storeSession(u"tok"_s);
        box(u"user"_s)->write(u"shops"_s, R"([{"id":8,"title":"Boutique"},{"id":9,"title":"Kiosque"}])");
        box(u"account"_s)->write(u"accounts"_s, R"([{"id":0,"type":"user","type_id":5,"status":1}])");
        // Starts without permits, so the worker stops in acquire() until release() is called. This
        // fixes the order of events without relying on timing.
        QSemaphore held;
        AuthController::Dependencies d = uses();
        // The hook runs on the worker and not inside onInit(); otherwise onInit() would not
        // return. The semaphore must be released before the session is waited for.
        d.beforeListsRestore = [&held] { held.acquire(); };
        auth = std::make_unique<AuthController>(d);
        AuthController::setInstance(auth.get());
        auth->onInit();
        EXPECT_FALSE(auth->listsRestored());
        EXPECT_TRUE(auth->shops().isEmpty());
        // Holds the running task so that it can be awaited after the release. Waiting for it
        // earlier would hang, as it needs the lists the worker is still holding back.
        std::optional<QCoro::Task<>> accounts;
        switch (c.meanwhile) {
        case Meanwhile::AddShop: {
            Shop added;
            added.id = 10;
            added.title = u"Nouveau"_s;
            auth->addShop(added);
            EXPECT_EQ(auth->shops().size(), 1) << "shown at once";
            break;
        }
        case Meanwhile::ServerList: {
            Shop fresh;
            fresh.id = 7;
            auth->setShops({ fresh });
            break;
        }
        case Meanwhile::SignOut:
            // The sign-out finishes while the worker is held, so it does not wait for the stored
            // lists. When they do arrive, they must be thrown away.
            QCoro::waitFor(auth->logout());
            break;
        case Meanwhile::BuildAccounts:
            accounts.emplace(auth->createAccounts());
            break;
        }
        held.release();
        ASSERT_TRUE(waits::until([&] { return auth->listsRestored(); }));
        // The task is moved out because a QCoro task cannot be copied.
        if (accounts)
            QCoro::waitFor(std::move(*accounts));
        // Also makes sure the worker has left the hook before the semaphore goes at the end of the
        // round.
        settle();
        QList<qint64> ids;
        for (const Shop &shop : auth->shops())
            ids.append(shop.id);
        EXPECT_EQ(ids, c.shops);
        EXPECT_EQ(auth->accounts().size(), c.accounts);
        QList<qint64> storedIds;
        const Json kept = stored(u"shops"_s, u"user"_s);
        for (qsizetype i = 0; i < kept.size(); ++i)
            storedIds.append(kept.at(i).value(u"id").toWhole());
        // The box must agree with the session, or the next start would bring back the list that
        // was dropped here.
        EXPECT_EQ(storedIds, c.shops);
        auth.reset();
        AuthController::setInstance(nullptr);
        server.reset();
    }
}

TEST_F(AuthControllerTest, ShopListsSendTheFullPageQuery)
{
    AuthController &session = start();
    server.on(
        "GET", QStringLiteral("/api/v1/my/shops"), FakeReply::json(R"({"data":[{"id":8,"title":"B"}]})"));
    // The call gives nothing to wait on, so the test watches the list itself.
    session.getShopsFromServer();
    ASSERT_TRUE(waits::until([&] { return session.shops().size() == 1; }));
    // A copy, since sentTo() returns a temporary list.
    const FakeRequest sent = sentTo(u"/api/v1/my/shops"_s).constFirst();
    EXPECT_EQ(sent.queryValue(u"per_page"_s), u"1000"_s);
    EXPECT_EQ(sent.queryValue(u"me"_s), u"1"_s);
    EXPECT_EQ(sent.queryValue(u"my"_s), u"false"_s);
    EXPECT_EQ(sent.queryValue(u"direction"_s), u"DESC"_s);

    // A different address from the one above. Its failure must leave the shop already loaded.
    server.on("GET", QStringLiteral("/api/v1/shops"), FakeReply::error(500));
    session.loadUserData();
    ASSERT_TRUE(waits::until([&] { return !sentTo(u"/api/v1/shops"_s).isEmpty(); }));
    // The wait above ends when the request reaches the server; this gives the reply time to come
    // back and be handled.
    settle();
    EXPECT_EQ(session.shops().size(), 1);
}

// ---------------------------------------------------------------- token exchange

TEST_F(AuthControllerTest, ExchangeSignsInAndKeepsTokensInTheCredentialStoreOnly)
{
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(kLoginReply));
    AuthController &session = start();
    // The two guest registrations are let through first, so they do not mix with the exchange.
    waitForReplies(2);
    provider.token = u"identity-secret"_s;
    // Reporting a user is what starts the exchange; the test does not call it directly.
    provider.report(person());
    ASSERT_TRUE(waits::until([&] { return session.token().accessToken == u"acc-secret"; }));
    settle();

    const FakeRequest login = sentTo(u"/api/login"_s).constFirst();
    // The whole body is compared: the phone is empty because person() has none, and the referrer
    // is sent as null and not left out.
    EXPECT_EQ(login.body, R"({"Firebasetoken":"identity-secret","phone":"","referrer":null})");
    EXPECT_EQ(session.token().accessToken, u"acc-secret"_s);
    EXPECT_EQ(session.user().id, 5);
    ASSERT_EQ(session.shops().size(), 2);
    EXPECT_EQ(session.account().type, u"user"_s);
    // The user's own account and one for each of the two shops in the reply.
    EXPECT_EQ(session.accounts().size(), 3);
    EXPECT_TRUE(routes.contains(u"offAll /"_s));
    EXPECT_FALSE(routes.contains(u"to /profileforminfo"_s)); // name differs from phone
    // The device's messaging token is now the signed-in user's.
    EXPECT_TRUE(waits::until([&] { return !sentTo(u"/api/firebase/token"_s).isEmpty(); }));
    EXPECT_EQ(analytics.userIds, QStringList { u"uid-1"_s });
    EXPECT_FALSE(messages.loaderOpen());

    // The token is kept as a JSON record and not as bare text, so it is parsed before the
    // comparison.
    EXPECT_EQ(Json::parse(secrets.read(u"token"_s)).value(u"access_token"), Json(u"acc-secret"_s));
    EXPECT_FALSE(box()->hasData(u"token"_s));
    // The login reply mixes the user's fields with the tokens, so the stored user must be written
    // without them.
    EXPECT_FALSE(stored(u"user"_s).contains(u"access_token"));
    // The identity token is sent to the server but must not be kept either.
    for (const QByteArray &secret :
        { QByteArray("acc-secret"), QByteArray("fb-secret"), QByteArray("identity-secret") })
        expectNowhere(secret);
    QCoro::waitFor(BaseService::shared().get(QStringLiteral("/v1/home")));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer acc-secret");

    // Restarted: the token comes back from the credential store.
    auth.reset();
    AuthController again(uses());
    again.onInit();
    // Read right after onInit(), with no wait: the token is restored at once, while the shops need
    // the wait below.
    EXPECT_EQ(again.token().accessToken, u"acc-secret"_s);
    EXPECT_TRUE(again.isLogged());
    // Its stored shops come back too; the restart's reading is over before
    // the case ends.
    ASSERT_TRUE(waits::until([&] { return again.listsRestored(); }));
    EXPECT_EQ(again.shops().size(), 2);
}

TEST_F(AuthControllerTest, ExchangeKeepsAChosenAccountAndShopsWhenTheReplyHasNone)
{
    box(u"user"_s)->write(QStringLiteral("shops"), R"([{"id":8,"title":"Boutique"}])");
    // The account the user had chosen is shop 8. A login must not switch it back to the user's
    // own.
    box(u"account"_s)->write(QStringLiteral("account"), R"({"id":0,"type":"shop","type_id":8,"status":1})");
    server.on(
        "POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":5,"access_token":"a","name":"Ama"})"));
    AuthController &session = start();
    provider.token = u"identity-1"_s;
    provider.report(person());
    ASSERT_TRUE(waits::until([&] { return session.token().accessToken == u"a"; }));
    settle();
    // A reply without shops leaves the stored list as it was, so the accounts come to two: the
    // user and shop 8.
    ASSERT_EQ(session.shops().size(), 1);
    EXPECT_EQ(session.account().type, u"shop"_s);
    EXPECT_EQ(session.account().typeId, 8);
    EXPECT_EQ(session.accounts().size(), 2);
}

TEST_F(AuthControllerTest, RefusedExchangeShowsTheBestMessageAndStays)
{
    struct Case
    {
        FakeReply reply;
        QString shown;
    };
    // They run from best to worst: the server's own message, then the plain text of the body, then
    // the word "Error" when the reply says nothing.
    const QList<Case> cases {
        { FakeReply::error(422, u"Account blocked"_s), u"Account blocked"_s },
        { FakeReply::text("Service down", 503), u"Service down"_s },
        { FakeReply::json("{}", 500), u"Error"_s },
    };
    // Replies to one address are given in the order they were queued, so exchange number i gets
    // case number i.
    for (const Case &c : cases)
        server.on("POST", QStringLiteral("/api/login"), c.reply);
    AuthController &session = start();
    provider.token = u"identity-1"_s;
    provider.report(person()); // the first exchange follows the report
    ASSERT_TRUE(waits::until([&] { return messages.rowCount() == 1; }));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        const int bars = int(i);
        if (i > 0) {
            // The first round was started by the report above; the others call the exchange
            // themselves and get false for a refusal.
            EXPECT_FALSE(QCoro::waitFor(session.sendTokenToServer()));
        }
        // Messages pile up and are not replaced, so the newest one is at index i.
        ASSERT_EQ(messages.rowCount(), bars + 1);
        EXPECT_EQ(messages.data(messages.index(bars), MessageService::MessageRole).toString(), c.shown);
        // The sending is over but the sign-in is not: the user stays on the page and can try
        // again.
        EXPECT_TRUE(session.isSigningIn());
        EXPECT_FALSE(session.isSendingToken());
        EXPECT_FALSE(messages.loaderOpen());
        EXPECT_FALSE(routes.contains(u"offAll /"_s));
    }
}

TEST_F(AuthControllerTest, OneExchangeAtATimeAndNoIdentitySignsOut)
{
    // The delay keeps the first exchange open while the second one is asked for.
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":5,"access_token":"a","name":"Ama"})").delayed(200));
    AuthController &session = start();
    provider.token = u"identity-1"_s;
    provider.report(person()); // starts the first exchange
    ASSERT_TRUE(waits::until([&] { return session.isSendingToken(); }));
    // Refused because one is already running. It sends nothing, as the count of one login shows
    // further down.
    EXPECT_FALSE(QCoro::waitFor(session.sendTokenToServer()));
    ASSERT_TRUE(waits::until([&] { return session.token().accessToken == u"a"; }));
    EXPECT_EQ(sentTo(u"/api/login"_s).size(), 1);
    EXPECT_TRUE(session.isLogged());

    // With no identity token there is nothing to exchange: the provider is signed out, the session
    // ends and the login count stays at one.
    provider.token.reset();
    EXPECT_FALSE(QCoro::waitFor(session.sendTokenToServer()));
    EXPECT_FALSE(session.isLogged());
    EXPECT_EQ(provider.signOuts, 1);
    EXPECT_EQ(sentTo(u"/api/login"_s).size(), 1);
}

TEST_F(AuthControllerTest, PhoneSignInCompletesTheProfileThenAsksForAPromoter)
{
    // Signed up with nothing but a phone number: the name is the phone.
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":5,"access_token":"a","name":"+237600","phone":"+237600","email":""})"));
    // Saving the profile fails on purpose. The question about the promoter must come all the same.
    server.on("POST", QStringLiteral("/api/users"), FakeReply::error(500));
    AuthController &session = start();
    QSignalSpy dialogs(&session, &AuthController::dialogRequested);
    storeSession(u"old"_s); // dropped by the verification
    // The code is checked together with this id, so it has to be set first.
    session.setVerificationId(u"verif-1"_s);
    session.verifyCode(u"123456"_s);
    ASSERT_TRUE(waits::until([&] { return routes.contains(u"to /profileforminfo"_s); }));
    EXPECT_EQ(sentTo(u"/api/login"_s).size(), 1);
    // What the form asks for follows from the reply: the email is empty and the phone is not.
    EXPECT_TRUE(session.askEmail());
    EXPECT_FALSE(session.askPhone());
    EXPECT_FALSE(session.isPhoneSignIn());
    // The code is confirmed first and the login is logged after the exchange; the second event
    // names the way of signing in.
    EXPECT_EQ(analytics.eventNames(), (QStringList { u"login_code_verified"_s, u"login"_s }));
    EXPECT_EQ(analytics.events.at(1).second.value(u"method"_s), u"phone"_s);
    // The verification page closes, then the whole stack goes to "/".
    EXPECT_EQ(routes.indexOf(u"back"_s) < routes.indexOf(u"offAll /"_s), true);

    // The form edits the user in the session, and closing it with true is what sends the changed
    // user to the server.
    session.editUser([](User &u) { u.name = u"Ama"_s; });
    session.profileFormClosed(true);
    ASSERT_TRUE(waits::until([&] { return dialogs.size() == 1; }));
    EXPECT_EQ(dialogs.at(0).at(0).toString(), u"referrer"_s);
    const FakeRequest posted = sentTo(u"/api/users"_s).constFirst();
    EXPECT_EQ(Json::parse(posted.body).value(u"name"), Json(u"Ama"_s));
}

TEST_F(AuthControllerTest, SignInStartedFromAShopFormReturnsToIt)
{
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":5,"access_token":"a","name":"+237600","phone":"+237600"})"));
    AuthController &session = start();
    // The name equals the phone number here, which would open the profile form. A set source comes
    // first and leads back to the shop form instead.
    session.setSource(u"create-shop"_s);
    session.setShopFormPage(2);
    provider.token = u"identity-1"_s;
    provider.report(person());
    ASSERT_TRUE(waits::until([&] { return routes.contains(u"to /create-shop?page=2"_s); }));
    settle();
    EXPECT_FALSE(routes.contains(u"to /profileforminfo"_s));
    // The form is opened directly after the stack was reset to "/", so going back from it leads
    // home.
    EXPECT_EQ(routes.indexOf(u"offAll /"_s), routes.indexOf(u"to /create-shop?page=2"_s) - 1);
}

TEST_F(AuthControllerTest, RefusedCredentialsLeaveTheSessionAsItWas)
{
    AuthController &session = start();
    // The registrations of the start are let through first, so the checks below see just what the
    // refusals cause.
    waitForReplies(2);
    settle();
    // A wrong code closes the verification page.
    session.verifyCode(u"000000"_s);
    ASSERT_TRUE(waits::until([&] { return routes.contains(u"back"_s); }));
    // A cancelled account picker.
    session.signInWithGoogle();
    // One event from the wrong code and one from the cancelled picker, both under the same name.
    ASSERT_TRUE(waits::until([&] { return analytics.events.size() == 2; }));
    EXPECT_EQ(analytics.eventNames(),
        (QStringList { u"login_code_verification_failed"_s, u"login_code_verification_failed"_s }));
    EXPECT_EQ(picker.picks, 1);
    // Gives a login sent by mistake the time to reach the server before the log is checked for
    // none.
    settle();
    EXPECT_FALSE(session.isLogged());
    EXPECT_FALSE(provider.currentUser());
    EXPECT_TRUE(sentTo(u"/api/login"_s).isEmpty());
    EXPECT_FALSE(messages.loaderOpen());

    // A chosen account goes through the exchange.
    server.on(
        "POST", QStringLiteral("/api/login"), FakeReply::json(R"({"id":5,"access_token":"a","name":"Ama"})"));
    // The picker now hands back an account where it gave none before, so the same call goes on to
    // the exchange.
    picker.account = AccountCredential { u"acc"_s, u"id"_s };
    session.signInWithGoogle();
    ASSERT_TRUE(waits::until([&] { return session.token().accessToken == u"a"; }));
    EXPECT_TRUE(analytics.eventNames().contains(u"login_code_verified"_s));
}

// ---------------------------------------------------------------- sign-out

TEST_F(AuthControllerTest, SignOutClearsEverySessionValueTwiceAsOnce)
{
    // The reply to a signed-in registration also names a guest, so the sign-out below has a user
    // and a guest to clear.
    server.on("POST", QStringLiteral("/api/firebase/token"),
        FakeReply::json(R"({"id":12,"token":"guest-secret"})"));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(kLoginReply));
    AuthController &session = start();
    provider.token = u"identity-1"_s;
    provider.report(person());
    ASSERT_TRUE(waits::until([&] { return session.isLogged() && session.guest().id == 12; }));
    Wish wish;
    wish.id = 3;
    wish.type = u"product"_s;
    session.addWish(wish);
    // These two containers belong to other parts of the program, but their contents are the
    // user's, so the sign-out must empty them as well.
    box(u"notifications"_s)->write(u"notifications"_s, "[]");
    box(u"chats"_s)->write(u"chats"_s, "[]");
    settle();
    // Clears the log, so the registrations looked for at the end can only have come from the
    // sign-out.
    server.reset();
    server.on("POST", QStringLiteral("/api/firebase/no/token"), FakeReply::json("{}"));
    QSignalSpy signedOut(&session, &AuthController::signedOut);
    // Writes still on their way when the sign-out starts never bring the
    // session back.
    session.setUser(session.user());
    session.setAccount(session.account());

    // The second run signs out of an empty session. It must succeed, leave the same state and
    // raise signedOut again, which makes two.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(QCoro::waitFor(session.logout()));
        settle();
        EXPECT_FALSE(session.isLogged());
        EXPECT_EQ(session.token(), Token());
        EXPECT_EQ(session.user().id, 0);
        EXPECT_EQ(session.account(), Account());
        EXPECT_TRUE(session.accounts().isEmpty());
        EXPECT_TRUE(session.shops().isEmpty());
        EXPECT_TRUE(session.wishes().isEmpty());
        EXPECT_EQ(session.guest().id, 0);
        for (const QString &key : { u"token"_s, u"user"_s, u"guest"_s, u"guestuser"_s })
            EXPECT_FALSE(box()->hasData(key)) << key.toStdString();
        EXPECT_FALSE(box(u"account"_s)->hasData(u"account"_s));
        EXPECT_FALSE(box(u"account"_s)->hasData(u"accounts"_s));
        EXPECT_FALSE(box(u"chats"_s)->hasData(u"chats"_s));
        EXPECT_FALSE(box(u"notifications"_s)->hasData(u"notifications"_s));
        // Shops and wishes stay as empty lists, while the keys above are removed altogether.
        EXPECT_EQ(stored(u"shops"_s, u"user"_s), Json::array());
        EXPECT_EQ(stored(u"wishes"_s, u"user"_s), Json::array());
        EXPECT_FALSE(secrets.contains(u"token"_s));
        EXPECT_FALSE(secrets.contains(u"guest_token"_s));
        EXPECT_TRUE(routes.endsWith(u"offAll /"_s));
    }
    EXPECT_EQ(signedOut.size(), 2);
    // The provider's report of no user: registered as a guest again.
    EXPECT_TRUE(waits::until([&] { return !sentTo(u"/api/firebase/no/token"_s).isEmpty(); }));
    // After the sign-out the device must not be registered under the signed-in address again.
    EXPECT_TRUE(sentTo(u"/api/firebase/token"_s).isEmpty());
    EXPECT_FALSE(session.isLogged());
}

// The introduction's exit: a stored user goes home; an identity the server
// never took is signed out before the consent screen opens.
TEST_F(AuthControllerTest, LoginOrHomeGoesHomeOrSignsOutALoneIdentity)
{
    // The login is refused, which leaves the provider with a user the session does not have.
    server.on("POST", QStringLiteral("/api/login"), FakeReply::error(422, u"Account blocked"_s));
    server.on("POST", QStringLiteral("/api/firebase/no/token"), FakeReply::json("{}"));
    AuthController &session = start();
    QSignalSpy cleared(&session, &AuthController::sessionCleared);

    // Nobody: straight on to the consent screen.
    routes.clear();
    session.loginOrHome();
    ASSERT_TRUE(waits::until([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QStringList { u"to /privacyscreen"_s });
    // With no identity there is nothing to sign out, so the session is not cleared.
    EXPECT_EQ(cleared.size(), 0);

    // A provider identity that the server refused: no user is stored.
    provider.token = u"identity-1"_s;
    provider.report(person());
    // The exchange must be over as well, or loginOrHome() would run into it.
    ASSERT_TRUE(waits::until([&] { return messages.rowCount() == 1 && !session.isSendingToken(); }));
    ASSERT_TRUE(session.firebaseUser().has_value());
    // Leftovers in both places where a token may lie, so their removal can be seen.
    storeToken(u"acc-secret"_s);
    box()->write(u"token"_s, R"("stale")");
    routes.clear();
    session.loginOrHome();
    ASSERT_TRUE(waits::until([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QStringList { u"to /privacyscreen"_s });
    EXPECT_EQ(provider.signOuts, 1);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(box()->hasData(u"token"_s));
    EXPECT_FALSE(box()->hasData(u"user"_s));
    EXPECT_FALSE(secrets.contains(u"token"_s));
    EXPECT_TRUE(session.token().accessToken.isEmpty());
    // Waited for, because the session learns of it from the provider's own report and not from the
    // call.
    EXPECT_TRUE(waits::until([&] { return !session.firebaseUser().has_value(); }));
    EXPECT_FALSE(session.isLogged());

    // A stored user: home, replacing the whole stack, nothing signed out.
    box()->write(u"user"_s, R"({"id":5,"name":"Ama"})");
    routes.clear();
    session.loginOrHome();
    ASSERT_TRUE(waits::until([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes, QStringList { u"offAll /"_s });
    EXPECT_EQ(provider.signOuts, 1);
    EXPECT_EQ(cleared.size(), 1);
}

TEST_F(AuthControllerTest, ReauthenticationKeepsTheUserAndSharesOneLogin)
{
    storeSession(u"old"_s);
    provider.user = person();
    provider.token = u"identity-1"_s;
    server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::json(R"({"id":5,"name":"Ama"})"));
    AuthController &session = start();
    // The reloaded profile and the registration, both answered before the orders are asked for.
    waitForReplies(2);
    settle();

    // Two refusals, one for each request below, and then a reply that serves both repeats.
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::json("{}"));
    // The delay lets the second refusal arrive while the first renewal is still open, so they can
    // share it. The id 1 in the reply must not replace user 5.
    server.on("POST", QStringLiteral("/api/login"),
        FakeReply::json(R"({"id":1,"access_token":"fresh"})").delayed(50));
    // Both tasks start when they are called, so the two requests are on their way before the first
    // one is awaited.
    auto a = BaseService::shared().get(QStringLiteral("/orders"));
    auto b = BaseService::shared().get(QStringLiteral("/orders"));
    EXPECT_TRUE(QCoro::waitFor(std::move(a)).ok());
    EXPECT_TRUE(QCoro::waitFor(std::move(b)).ok());
    EXPECT_EQ(sentTo(u"/api/login"_s).size(), 1);
    EXPECT_EQ(session.token().accessToken, u"fresh"_s);
    EXPECT_TRUE(session.isLogged());
    // A renewal takes over the new token and leaves the user alone, unlike a sign-in.
    EXPECT_EQ(session.user().id, 5);
    EXPECT_TRUE(box()->hasData(u"user"_s));

    // A refused renewal signs out.
    server.reset();
    server.on("POST", QStringLiteral("/api/firebase/no/token"), FakeReply::json("{}"));
    server.on("GET", QStringLiteral("/api/orders"), FakeReply::error(401));
    server.on("POST", QStringLiteral("/api/login"), FakeReply::error(401));
    provider.user = person();
    // The caller gets the original 401 back, while the sign-out may still be running; that is why
    // the next line waits.
    EXPECT_EQ(QCoro::waitFor(BaseService::shared().get(QStringLiteral("/orders"))).status, 401);
    ASSERT_TRUE(waits::until([&] { return !session.isLogged() && !box()->hasData(u"user"_s); }));
}

// ---------------------------------------------------------------- messaging

TEST_F(AuthControllerTest, PushMessagesReachTheNotificationHandlerOnce)
{
    // The request for a token succeeds but brings none. This is told apart from a missing answer:
    // the text "null" is registered and not "no_token".
    messaging.answer = MessagingToken { .failed = false, .token = std::nullopt };
    // The message that started the program. Its route is opened during the start, without a signal
    // from the messaging double.
    messaging.startedBy
        = MessagingMessage { QJsonObject { { u"click_action"_s, u"/orders"_s } }, std::nullopt };
    AuthController &session = start();
    waitForReplies(2);
    settle();
    // A token request answered without a token registers "null".
    EXPECT_EQ(Json::parse(sentTo(u"/api/firebase/no/token"_s).constFirst().body),
        Json::parse(R"({"token":"null"})"));
    EXPECT_EQ(opened, QStringList { u"/orders"_s });
    EXPECT_GE(messaging.permissionRequests, 1);

    // Set up several times (every provider state), yet one delivery each.
    session.firebaseSetup();
    settle();
    // Received while the program runs: it is listed and shown, but opens nothing. The opened
    // message after it does the reverse, so one list entry and one new route are expected.
    Q_EMIT messaging.messageReceived(MessagingMessage {
        QJsonObject { { u"type"_s, u"order"_s }, { u"id"_s, u"n-1"_s }, { u"to"_s, u"/orders/1"_s } },
        MessagingMessage::Visible { u"New order"_s, u"Order #1"_s } });
    Q_EMIT messaging.messageOpened(
        MessagingMessage { QJsonObject { { u"click_action"_s, u"/orders/1"_s } }, std::nullopt });
    settle();
    ASSERT_EQ(notifications->notifications().size(), 1);
    EXPECT_EQ(notifications->notifications().at(0).id, std::optional<QString>(u"n-1"_s));
    EXPECT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(opened, (QStringList { u"/orders"_s, u"/orders/1"_s }));
}

// Work started and let go reports its failure: a push message whose chat
// reload throws leaves its console line instead of vanishing with its task.
TEST_F(AuthControllerTest, APushMessageWhoseHandlingThrowsIsTold)
{
    NotificationController::Dependencies deps;
    deps.store = store.get();
    deps.server = &NotificationProvider::instance();
    deps.orders = &OrderProvider::instance();
    deps.home = &HomeProvider::instance();
    deps.notifier = &notifier;
    deps.messages = &messages;
    // Stands in for the chat list and fails. The wait puts the throw after a suspension, when the
    // code that emitted the signal has long returned and cannot catch it.
    deps.loadLatestChatMessages = [](QList<qint64>) -> QCoro::Task<> {
        QTimer wait;
        wait.start(1);
        co_await wait;
        throw std::runtime_error("the chat list is gone");
    };
    // Replaced before start(), because the session gets a plain pointer to it from uses().
    notifications = std::make_unique<NotificationController>(std::move(deps));
    notifications->onInit();
    messaging.answer = MessagingToken { .failed = false, .token = std::nullopt };
    start();
    waitForReplies(2);
    settle();
    // Drops the output of the start, so the single line counted below belongs to the push message.
    g_output.clear();
    Q_EMIT messaging.messageReceived(
        MessagingMessage { QJsonObject { { u"type"_s, u"chat"_s }, { u"chat_id"_s, 4 } }, std::nullopt });
    ASSERT_TRUE(waits::until([] { return !g_output.filter(u"Handling a push message failed"_s).isEmpty(); }));
    EXPECT_EQ(g_output.filter(u"Handling a push message failed: the chat list is gone"_s).size(), 1);
}

// ---------------------------------------------------------------- stored size

// A shop as the server lists it: a description, `photos` photos, and `depth`
// levels of sub-shops below it, `width` at each level.
QByteArray shopJson(qint64 id, int depth, int width, int photos)
{
    QByteArray out = "{\"id\":" + QByteArray::number(id) + R"(,"title":"Boutique )" + QByteArray::number(id)
        + R"(","description":"Pagnes, chaussures et sacs, livraison a Douala et Yaounde","photos":[)";
    for (int p = 0; p < photos; ++p) {
        if (p > 0)
            out += ',';
        // Photo ids come from the shop's id: shop 3 has photos 300, 301 and so on, which keeps
        // them apart between shops.
        out += R"({"id":)" + QByteArray::number(id * 100 + p) + R"(,"url":"https://cdn.example.cm/shops/)"
            + QByteArray::number(id) + "/" + QByteArray::number(p) + R"(.jpg"})";
    }
    out += "],\"shops\":[";
    // A depth of 0 ends the recursion with an empty list. Sub-shops get the parent's id times ten
    // plus their place: shop 3 with width 2 holds 30 and 31. A chain from 5000 that is 12 deep
    // ends at 5 followed by 15 zeros, and its photo ids at a hundred times that, which still fits
    // a qint64.
    for (int c = 0; depth > 0 && c < width; ++c) {
        if (c > 0)
            out += ',';
        out += shopJson(id * 10 + c, depth - 1, width, photos);
    }
    return out + "]}";
}
// The shops are numbered from 1 to count. The text must end in "]}", because the test below cuts
// off those two characters to add one more shop.
QByteArray shopListReply(int count, int depth, int width, int photos)
{
    QByteArray shops;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            shops += ',';
        shops += shopJson(i, depth, width, photos);
    }
    return R"({"id":5,"access_token":"a","name":"Ama","shops":[)" + shops + "]}";
}

// The full forms of the reply's shops, as the session stores them.
Json storedForm(const QByteArray &reply)
{
    // Each shop goes through the model and back, so fields the model drops or fills in do not
    // count as differences from the stored list.
    const Json shops = Json::parse(reply).value(u"shops");
    Json out = Json::array();
    for (qsizetype i = 0; i < shops.size(); ++i)
        out.append(readJson<Shop>(shops.at(i)).toJson());
    return out;
}

// A shop's lists are kept as text in text, so each level of shops in shops
// doubled what was stored. The session keeps a shop's sub-shops, not theirs: a
// deep chain stores what a one-level one does, and a large list with one
// level is stored whole.
TEST_F(AuthControllerTest, ShopsNestedPastOneLevelAreNotKept)
{
    // 300 shops with two sub-shops each are 900 shops with 3600 photos, a large list that must be
    // stored whole.
    const QByteArray plausible = shopListReply(300, 1, 2, 4);
    // A single line of 13 shops, one inside the other.
    const QByteArray deep = shopJson(5000, 12, 1, 4);
    auto withChain = [&](const QByteArray &chain) {
        QByteArray reply = plausible;
        // Removes the closing "]}" so that the chain can be put in as the last shop, and the end
        // is then written again.
        reply.chop(2);
        return reply + ',' + chain + "]}";
    };
    // Files written before keep their deep chain until the session reads them.
    box(u"user"_s)->write(u"shops"_s, '[' + deep + ']');
    box(u"account"_s)->write(u"accounts"_s, R"([{"type":"shop","type_id":5000,"accountable":)" + deep + "}]");
    server.on("POST", QStringLiteral("/api/login"), FakeReply::json(withChain(deep)));
    AuthController &session = start();
    ASSERT_EQ(session.shops().size(), 1);
    // The sub-shop is kept but its own list is empty: the cut is made on reading, before anything
    // has been written back.
    EXPECT_EQ(session.shops().at(0).shops.at(0).shops.size(), 0);
    EXPECT_FALSE(session.shops().at(0).shops.at(0).shop);
    ASSERT_EQ(session.accounts().size(), 1);
    EXPECT_TRUE(session.accounts().at(0).shop->shops.at(0).shops.isEmpty());

    provider.token = u"identity-1"_s;
    provider.report(person());
    // The 300 shops and the chain added at the end.
    ASSERT_TRUE(waits::until([&] { return session.isLogged() && session.shops().size() == 301; }));
    settle();
    const Json kept = stored(u"shops"_s, u"user"_s);
    // The expected chain is built with a depth of 1, so the stored one must be exactly what a
    // chain without the deeper levels gives.
    EXPECT_TRUE(kept == storedForm(withChain(shopJson(5000, 1, 1, 4))));
    const Shop &chain = session.shops().constLast();
    ASSERT_EQ(chain.shops.size(), 1);
    EXPECT_TRUE(chain.shops.at(0).shops.isEmpty());
    // Looked up by the id, so the check does not depend on where the account stands in the list.
    const auto chainAccount = std::find_if(session.accounts().cbegin(), session.accounts().cend(),
        [](const Account &a) { return a.typeId == 5000; });
    ASSERT_NE(chainAccount, session.accounts().cend());
    EXPECT_TRUE(chainAccount->shop->shops.at(0).shops.isEmpty());
    // The user container holds the list once, the account one each shop twice ("shop" and "accountable").
    const qint64 files
        = QFileInfo(path() + u"/user.json"_s).size() + QFileInfo(path() + u"/account.json"_s).size();
    // One copy in user.json and two in account.json make three times the size of the list. The
    // fixed 100000 bytes leave room for escaped quotes and the other fields; a copy that doubled
    // with each level would soon go past it.
    EXPECT_LT(files, 3 * kept.dump().size() + 100000);
}

} // namespace
