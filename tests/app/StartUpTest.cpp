#include "app/StartUp.h"
#include "app/InstanceGuard.h"
#include "app/ProgramServiceList.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/ContactController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/chat/ChatApp.h"
#include "features/listings/controllers/SellController.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/profiles/controllers/UserController.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/objectstore/Store.h"
#include "services/IdbService.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"
#include "support/FakeServer.h"
#include "support/FileSizeLimit.h"
#include "support/Frames.h"
#include "support/HeldCredentials.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"
#include <QFileInfo>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

class StartUpTest : public TempDir
{
protected:
    StartUp::Options options(bool window = false)
    {
        StartUp::Options o;
        o.dataFolder = path();
        CloudSettings s;
        // An address where nothing answers: remote configuration is unreachable.
        s.remoteConfigUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/config").arg(closedPort()));
        o.settings = s;
        o.deviceLocale = QLocale(QStringLiteral("iw_IL")); // reported under a legacy code
        o.showWindow = window;
        return o;
    }

    // Seeds a container before start-up opens it.
    void seed(const QString &container, const QString &key, const QByteArray &json)
    {
        KvStore store(path());
        store.open(container)->write(key, json);
        ASSERT_TRUE(store.flush());
    }

    static quint16 closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort(); // closed again when the probe goes
    }
};

const QStringList kOrder {
    QStringLiteral("binding"),
    QStringLiteral("timeZones"),
    QStringLiteral("localNotifications"),
    QStringLiteral("legacyDatabase"),
    QStringLiteral("objectStore"),
    QStringLiteral("cloudApp"),
    QStringLiteral("containers"),
    QStringLiteral("locale"),
    QStringLiteral("push"),
    QStringLiteral("remoteConfig"),
    QStringLiteral("session"),
    QStringLiteral("contacts"),
    QStringLiteral("initialRoute"),
    QStringLiteral("relativeTime"),
    QStringLiteral("dateSymbols"),
    QStringLiteral("rootSettings"),
    QStringLiteral("rootApp"),
};

} // namespace

TEST_F(StartUpTest, FirstRunRunsEveryStepInOrderAndReachesTheFirstFrame)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    StartUp startUp(options(true));
    QStringList seen;
    QObject::connect(&startUp, &StartUp::stepDone, [&seen](const QString &name) { seen << name; });
    QSignalSpy frame(&startUp, &StartUp::firstFrame);

    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    EXPECT_EQ(seen, kOrder);
    EXPECT_EQ(startUp.steps(), kOrder);
    // The object store is open for the whole run, in its own folder.
    ASSERT_NE(startUp.objectStore(), nullptr);
    ASSERT_NE(startUp.objectBox(), nullptr);
    EXPECT_EQ(startUp.objectBox()->store, startUp.objectStore());
    EXPECT_TRUE(QDir(path()).exists(QStringLiteral("quorvel.db")));
    ASSERT_NE(startUp.engine(), nullptr);
    ASSERT_FALSE(startUp.engine()->rootObjects().isEmpty());
    // the frame may have come while the sequence ran
    EXPECT_TRUE(!frame.isEmpty() || frame.wait(10000));
    // Once it is up, the window answers the prints no page asked for.
    WAIT_FOR(BluetoothPrompt::instance()->hasHostFor(nullptr));

    // No stored route and nobody signed in: the guard shows the login screen.
    EXPECT_EQ(startUp.initialRoute(), u"/");
    EXPECT_EQ(startUp.router()->location(), u"/login");
    EXPECT_EQ(startUp.router()->pageName(), u"LoginScreen");
    // The sign-in screen itself is shown, not the page of a route that does not exist.
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    WAIT_FOR(shownItem(window, QStringLiteral("loginScreen")));
    EXPECT_EQ(shownItem(window, QStringLiteral("errorScreen")), nullptr);
    EXPECT_EQ(Router::instance(), startUp.router());

    // The device's language is stored under its canonical code; the locale
    // stays the device's own.
    EXPECT_EQ(startUp.store()->container(QStringLiteral("language"))->read(QStringLiteral("language")),
        QByteArrayLiteral("\"he\""));
    EXPECT_EQ(startUp.localeName(), u"he_IL");

    // Every container of the start list is open.
    for (const QString &name : StartUp::containerNames())
        EXPECT_NE(startUp.store()->container(name), nullptr) << name.toStdString();

    EXPECT_TRUE(startUp.legacyDatabase().result());
    EXPECT_TRUE(QFile::exists(filePath(IdbService::databaseName())));
}

TEST_F(StartUpTest, RemoteConfigurationUnreachableLeavesTheDefaults)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    // started, not awaited: start-up did not wait for it
    RemoteConfig *config = startUp.remoteConfig();
    ASSERT_EQ(RemoteConfig::instance(), config);
    EXPECT_TRUE(config->getBool(QStringLiteral("login_with_google")));
    EXPECT_EQ(config->getString(QStringLiteral("quorvel_terms_url")), u"");
    EXPECT_TRUE(QTest::qWaitFor([&] { return startUp.remoteConfigDone(); }, 15000));
    EXPECT_TRUE(config->getBool(QStringLiteral("login_with_google")));
    EXPECT_EQ(config->getInt(QStringLiteral("lensoraers_count")), 5);
}

TEST_F(StartUpTest, StoredLanguageAndRouteAreUsed)
{
    struct Case
    {
        QByteArray language;
        const char *locale;
    };
    for (const Case &c : { Case { "\"fr\"", "fr_FR" }, Case { "\"en\"", "en_EN" } }) {
        seed(QStringLiteral("language"), QStringLiteral("language"), c.language);
        seed(QStringLiteral("routes"), QStringLiteral("current"), QByteArrayLiteral("\"/businesses/12\""));
        StartUp startUp(options());
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        EXPECT_EQ(startUp.localeName(), QString::fromLatin1(c.locale));
        EXPECT_EQ(Translator::instance()->localeName(), QString::fromLatin1(c.locale));
        // the stored language is kept, not replaced by the device's
        EXPECT_EQ(startUp.store()->container(QStringLiteral("language"))->read(QStringLiteral("language")),
            c.language);
        // the stored route is the first route and goes through the table
        EXPECT_EQ(startUp.initialRoute(), u"/businesses/12");
        EXPECT_EQ(startUp.router()->stack().constLast().location, u"/businesses/12");
    }
}

// The translation tables are read on a worker while the other steps run; the
// first route is shown in the stored language all the same.
TEST_F(StartUpTest, TablesReadInTheBackgroundAreInForTheFirstRoute)
{
    Translator *translator = Translator::instance();
    seed(QStringLiteral("language"), QStringLiteral("language"), QByteArrayLiteral("\"fr\""));
    translator->clearTables();
    {
        StartUp startUp(options());
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        EXPECT_EQ(translator->localeName(), u"fr_FR");
        EXPECT_TRUE(translator->tableNames().contains(u"fr_FR"));
        EXPECT_EQ(tr_("Settings could not be saved."), u"Les paramètres n'ont pas pu être enregistrés.");
    }
    // Already loaded, a second start in the process uses them as they are.
    StartUp again(options());
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    EXPECT_EQ(tr_("Settings could not be saved."), u"Les paramètres n'ont pas pu être enregistrés.");
}

TEST_F(StartUpTest, SessionAndContactsAreStartedBeforeTheBindingsAndKept)
{
    StartUp startUp(options());
    AuthController *seenAtSession = nullptr;
    QObject::connect(&startUp, &StartUp::stepDone, [&](const QString &name) {
        if (name == u"session")
            seenAtSession = AuthController::instance();
    });
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    ASSERT_NE(seenAtSession, nullptr);
    EXPECT_EQ(startUp.registry().find<AuthController>(), seenAtSession);
    EXPECT_EQ(AuthController::instance(), seenAtSession);
    // a signed-in user without a stored route lands home
    seenAtSession->setLogged(true);
    startUp.router()->offAll(QStringLiteral("/"));
    EXPECT_EQ(startUp.router()->location(), u"/");
    // Code that navigates without a router in hand reaches the one built
    // here, whatever Router::instance() answers.
    Router::setInstance(nullptr);
    Navigation::to(QStringLiteral("/login"));
    EXPECT_EQ(startUp.router()->location(), u"/login");
    Navigation::back();
    EXPECT_EQ(startUp.router()->location(), u"/");
    Router::setInstance(startUp.router());
}

TEST_F(StartUpTest, EveryControllerIsHandedTheObjectsStartUpOwns)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    Registry &registry = startUp.registry();
    AuthController *auth = registry.find<AuthController>();
    NotificationController *notifications = registry.find<NotificationController>();
    DataController *data = registry.find<DataController>();
    ShopController *shops = registry.find<ShopController>();
    UserController *users = registry.find<UserController>();
    ASSERT_NE(startUp.credentialStore(), nullptr);
    ASSERT_NE(startUp.signInProvider(), nullptr);

    const AuthController::Dependencies &session = auth->dependencies();
    EXPECT_EQ(session.secrets, startUp.credentialStore());
    EXPECT_EQ(session.signIn, startUp.signInProvider());
    EXPECT_EQ(session.messaging, startUp.messaging());
    EXPECT_EQ(session.analytics, startUp.analytics());
    EXPECT_EQ(session.picker, startUp.accountPicker());
    EXPECT_EQ(session.remoteConfig, startUp.remoteConfig());
    EXPECT_EQ(session.language, startUp.languageService());
    EXPECT_EQ(session.messages, MessageService::instance());
    EXPECT_EQ(session.notifications, notifications);
    EXPECT_EQ(session.shopController, shops);
    // A guest who signs in from checkout goes on with the basket.
    EXPECT_TRUE(session.checkoutAfterSignIn);

    const NotificationController::Dependencies &handler = notifications->dependencies();
    EXPECT_EQ(handler.store, startUp.store());
    EXPECT_EQ(handler.notifier, startUp.notifier());
    EXPECT_EQ(handler.messages, MessageService::instance());
    // Its view of the session is the registered session's.
    ASSERT_NE(handler.session, nullptr);
    EXPECT_FALSE(handler.session->isLogged());
    // The conversations see the registered session too.
    ChatController *chats = registry.find<ChatController>();
    EXPECT_FALSE(chats->session().signedIn);
    auth->setLogged(true);
    EXPECT_TRUE(handler.session->isLogged());
    EXPECT_TRUE(chats->session().signedIn);
    auth->setLogged(false);

    EXPECT_EQ(data->shopController(), shops);
    EXPECT_EQ(data->authController(), auth);
    EXPECT_EQ(shops->dataController(), data);
    EXPECT_EQ(shops->authController(), auth);
    EXPECT_EQ(users->authController(), auth);

    // The bindings evaluated again (a stock route) keep every instance.
    HomeBinding::Controllers none;
    HomeBinding::dependencies(registry, none, *programServices());
    EXPECT_EQ(registry.find<AuthController>(), auth);
    EXPECT_EQ(registry.find<ShopController>(), shops);
    EXPECT_EQ(registry.find<UserController>(), users);
    EXPECT_EQ(registry.find<DataController>(), data);
    EXPECT_EQ(registry.find<ContactController>(), ContactController::instance());
    // The home sections' controllers are registered like the rest, and
    // answer instance() from the registry's objects.
    EXPECT_EQ(registry.find<SellController>(), SellController::instance());
    EXPECT_EQ(registry.find<CategoryCache>(), CategoryCache::instance());
    EXPECT_NE(SellController::instance(), nullptr);
}

TEST_F(StartUpTest, AContainerOfTheWrongKindIsSetAsideAndTheStartGoesOn)
{
    // A folder where a container file should be is no file: it is set aside
    // like a damaged one, the person is told once, and the program starts.
    ASSERT_TRUE(dir().mkpath(QStringLiteral("config.json")));
    ASSERT_TRUE(dir().mkpath(QStringLiteral("user.json")));
    StartUp startUp(options(true));
    EXPECT_TRUE(QCoro::waitFor(startUp.run()));
    EXPECT_TRUE(startUp.steps().contains(u"containers"));
    MessageService *messages = MessageService::instance();
    const QString told = QStringLiteral(
        "Some saved settings were damaged. They have been kept aside and the program starts without them.");
    WAIT_FOR(messages->rowCount() > 0);
    int shown = 0;
    for (int row = 0; row < messages->rowCount(); ++row)
        shown += messages->data(messages->index(row), MessageService::MessageRole).toString() == told;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(QFileInfo(dir().filePath(QStringLiteral("config.json"))).isDir());
    // Said before the window's first frame, it shows in the window's bars
    // once the first frame is up.
    auto *window = qobject_cast<QQuickWindow *>(startUp.engine()->rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    QQuickItem *top = window->contentItem();
    while (top->parentItem())
        top = top->parentItem();
    WAIT_FOR(shownTextsUnder(top, QStringLiteral("messageBarText")).contains(told));
}

// One program per data folder: a second start on the folder of a running one
// says so, brings the running one's window forward (out of the taskbar) and
// ends before it opens anything; once the first is gone, the folder is free
// again.
TEST_F(StartUpTest, ASecondStartOnARunningDataFolderBringsTheFirstForwardAndEnds)
{
    auto first = std::make_unique<StartUp>(options(true));
    ASSERT_TRUE(QCoro::waitFor(first->run()));
    auto *window = qobject_cast<QWindow *>(first->engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->showMinimized();
    QSignalSpy forward(first.get(), &StartUp::broughtForward);
    {
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &line) { lines.append(line); });
        StartUp second(options());
        const bool started = QCoro::waitFor(second.run());
        qInstallMessageHandler(previous);
        EXPECT_FALSE(started);
        EXPECT_FALSE(second.steps().contains(u"containers"));
        EXPECT_EQ(lines.filter(QStringLiteral("already running on this data folder")).size(), 1);
    }
    ASSERT_TRUE(forward.wait(5000));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowStates() & Qt::WindowMinimized);
    first.reset();
    StartUp again(options());
    EXPECT_TRUE(QCoro::waitFor(again.run()));
}

// The socket answers one word: a peer that says anything else, or says it
// with more after it, raises nothing; a dead program's socket is taken over.
TEST_F(StartUpTest, TheRunningProgramsSocketRaisesForItsOneWordOnly)
{
    // A file left where the socket goes, as by a program that died.
    const QString name = InstanceGuard::socketName(path());
    if (name.contains(u'/')) {
        QFile left(name);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    StartUp first(options());
    ASSERT_TRUE(QCoro::waitFor(first.run()));
    QSignalSpy forward(&first, &StartUp::broughtForward);
    for (const QByteArray &said :
        { QByteArray("open /etc/passwd\n"), QByteArray("raise\nraise\n"), QByteArray(1 << 20, 'r') }) {
        QLocalSocket peer;
        peer.connectToServer(name);
        ASSERT_TRUE(peer.waitForConnected(2000)) << said.left(20).constData();
        peer.write(said);
        peer.flush();
        // The program hangs up on what it does not expect.
        EXPECT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 5000))
            << said.left(20).constData();
    }
    EXPECT_EQ(forward.size(), 0);
    QLocalSocket peer;
    peer.connectToServer(name);
    ASSERT_TRUE(peer.waitForConnected(2000));
    peer.write("raise\n");
    peer.flush();
    EXPECT_TRUE(forward.wait(5000));
}

// A store write still running on a worker when the program goes (a slow
// disk, a large list) ends before the program is gone: the next start opens
// the same store.
TEST_F(StartUpTest, AStoreWriteStillRunningAsTheProgramEndsDoesNotKeepTheStoreFromTheNextStart)
{
    std::atomic<bool> written = false;
    {
        StartUp startUp(options());
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        const std::shared_ptr<objectstore::Store> store = startUp.objectStore();
        ASSERT_NE(store, nullptr);
        const QFuture<void> slow = QtConcurrent::run(workerPool(), [held = store, &written] {
            // The slow write.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            written = held->isOpen();
        });
    }
    EXPECT_TRUE(written.load());
    StartUp again(options());
    EXPECT_TRUE(QCoro::waitFor(again.run()));
    EXPECT_NE(again.objectStore(), nullptr);
}

// A view's item let go with deleteLater as the program ends (a list's
// delegate, a loader's old page) goes with the program, while its engine still
// lives: let go later, a picture it was still loading would reach the engine's
// image reader after the reader is gone.
TEST_F(StartUpTest, WhatTheViewsLetGoGoesBeforeTheirEngine)
{
    QPointer<QObject> letGo;
    bool engineLived = false;
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        StartUp startUp(options(true));
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        QPointer<QQmlEngine> engine(startUp.engine());
        ASSERT_FALSE(engine.isNull());
        auto *item = new QQuickItem;
        QObject::connect(
            item, &QObject::destroyed, [&engineLived, engine] { engineLived = !engine.isNull(); });
        letGo = item;
        item->deleteLater();
    }
    EXPECT_TRUE(letGo.isNull());
    EXPECT_TRUE(engineLived);
}

TEST_F(StartUpTest, ThemeAndLanguageSwitchesLastAcrossARestart)
{
    {
        StartUp startUp(options());
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        EXPECT_FALSE(startUp.themeService()->isDark());
        startUp.themeService()->switchTheme();
        startUp.languageService()->switchLanguage(QStringLiteral("fr"));
        // in force at once
        EXPECT_EQ(Translator::instance()->localeName(), u"fr_FR");
        EXPECT_EQ(QLocale().name(), u"fr_FR");
    }
    StartUp again(options());
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    EXPECT_TRUE(again.themeService()->isDark());
    EXPECT_EQ(again.languageService()->loadLanguageFromBox(), u"fr");
    EXPECT_EQ(again.localeName(), u"fr_FR");
}

// Start-up wires the language switch to the session: a signed-in user's
// profile is asked for again, in the new language; nobody signed in, nothing
// is asked.
// With a user kept, the credential service is read on its own thread from
// the containers' step on: the steps up to the session's do not wait for
// it, and the session starts signed in with the stored token.
TEST_F(StartUpTest, TheSessionsTokensAreReadOffTheUiThreadAndTheSignedInSessionArrives)
{
    User user;
    user.id = 5;
    user.name = QStringLiteral("Ama");
    seed(KvStore::defaultName(), ContainerKeys::user, user.toJson().dump());
    Token token;
    token.accessToken = QStringLiteral("acc-1");
    auto service = std::make_shared<HeldCredentials>(
        QHash<QString, QByteArray> { { QStringLiteral("token"), token.toJson().dump() } }, true);
    StartUp::Options o = options();
    o.credentialService = service;
    StartUp startUp(o);
    bool openedWithTheContainers = false;
    QObject::connect(&startUp, &StartUp::stepDone, &startUp, [&](const QString &name) {
        if (name != u"containers")
            return;
        openedWithTheContainers = true;
        service->open();
    });
    // Had a step before the containers' waited for the read, it would still end.
    QTimer::singleShot(5000, &startUp, [&] {
        if (!openedWithTheContainers)
            service->open();
    });
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    EXPECT_TRUE(openedWithTheContainers);
    EXPECT_NE(service->readOn(), QThread::currentThread());
    AuthController *session = AuthController::instance();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->isLogged());
    EXPECT_EQ(session->token().accessToken, u"acc-1");
    EXPECT_EQ(session->user().id, 5);
}

// Nobody signed in: no page needs a secret or the legacy database before
// the window's first frame, so neither the credential service nor the
// database is touched until the frame is on screen.
TEST_F(StartUpTest, SignedOutTheSecretsAndTheLegacyDatabaseWaitForTheFirstFrame)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    auto service = std::make_shared<HeldCredentials>(
        QHash<QString, QByteArray> { { QStringLiteral("sign_in"), "kept" } });
    StartUp::Options o = options(true);
    o.credentialService = service;
    StartUp startUp(o);
    bool framed = false;
    bool readBeforeTheFrame = true;
    bool databaseBeforeTheFrame = true;
    QObject::connect(&startUp, &StartUp::firstFrame, &startUp, [&] {
        framed = true;
        readBeforeTheFrame = service->readOn() != nullptr;
        databaseBeforeTheFrame = QFile::exists(filePath(IdbService::databaseName()));
    });
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    EXPECT_EQ(startUp.router()->pageName(), u"LoginScreen");
    WAIT_FOR(framed);
    EXPECT_FALSE(readBeforeTheFrame);
    EXPECT_FALSE(databaseBeforeTheFrame);
    WAIT_FOR(service->readOn() != nullptr);
    WAIT_EQ(CredentialStore::instance()->read(QStringLiteral("sign_in")), QByteArray("kept"));
    EXPECT_TRUE(startUp.legacyDatabase().result());
}

TEST_F(StartUpTest, LanguageSwitchReloadsTheSignedInProfile)
{
    FakeServer server;
    ASSERT_TRUE(server.isListening());
    server.on("GET", QStringLiteral("/api/v1/profile"), FakeReply::json(R"({"id":5,"name":"Ama"})"));
    StartUp::Options o = options();
    o.osCredentialStore = false;
    o.settings->apiUrl = server.url(QStringLiteral("/api"));
    o.settings->allowPlainHttp = true; // the fake server speaks plain http on loopback
    StartUp startUp(o);
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    AuthController *session = AuthController::instance();
    ASSERT_NE(session, nullptr);
    const auto profileRequests = [&] {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v1/profile")
                out.append(r);
        return out;
    };

    startUp.languageService()->switchLanguage(QStringLiteral("en"));

    Token token;
    token.accessToken = QStringLiteral("acc");
    session->setToken(token);
    User user;
    user.id = 5;
    session->setUser(user);
    session->setLogged(true);
    startUp.languageService()->switchLanguage(QStringLiteral("fr"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->user().name == u"Ama"; }));
    // One request: the switch made while signed out asked for nothing.
    ASSERT_EQ(profileRequests().size(), 1);
    EXPECT_EQ(profileRequests().constFirst().header("Accept-Language"), "fr");
}

TEST_F(StartUpTest, AFullDiskIsToldOnceAndTheSettingsFileStaysWhole)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    KvContainer *box = startUp.store()->container();
    ASSERT_TRUE(box->write(QStringLiteral("kept"), "1"));
    ASSERT_TRUE(startUp.store()->flush());
    QFile file(filePath(QStringLiteral("default.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    MessageService *messages = MessageService::instance();
    const auto told = [messages] {
        int n = 0;
        for (int i = 0; i < messages->rowCount(); ++i)
            n += messages->data(messages->index(i), MessageService::MessageRole).toString()
                == u"Settings could not be saved.";
        return n;
    };
    const int toldBefore = told();
    {
        const FileSizeLimit full(rlim_t(before.size()) + 10);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(box->write(QStringLiteral("big%1").arg(i), '"' + QByteArray(10000, 'b') + '"'));
            EXPECT_FALSE(startUp.store()->flush());
        }
        // The writer's signal reaches the window's thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return told() > toldBefore; }, 5000));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
    EXPECT_TRUE(startUp.store()->flush());
    QCoreApplication::processEvents();
    EXPECT_EQ(told() - toldBefore, 1);
}

TEST_F(StartUpTest, ADamagedStoreIsSetAsideTheUserToldAndTheProgramStarts)
{
    ASSERT_TRUE(dir().mkpath(QStringLiteral("quorvel.db")));
    QFile empty(filePath(QStringLiteral("quorvel.db/data.mdb")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    MessageService *messages = MessageService::instance();
    const int before = messages->rowCount();
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    ASSERT_NE(startUp.objectStore(), nullptr);
    EXPECT_TRUE(QFile::exists(startUp.objectStore()->damagedFile()));
    ASSERT_EQ(messages->rowCount(), before + 1);
    EXPECT_TRUE(messages->data(messages->index(before), MessageService::MessageRole)
                    .toString()
                    .startsWith(u"The saved shop data was damaged."));
}
