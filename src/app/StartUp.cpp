#include "app/StartUp.h"

#include "app/AppRecordContext.h"
#include "app/InstanceGuard.h"
#include "app/ProgramServiceList.h"
#include "app/StartUpWiring.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/vision/LocalImageMatching.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/LogText.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/catalogue/pages/ImportProducts.h"
#include "features/chat/ChatApp.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/location/pages/MapView.h"
#include "features/orders/controllers/OrderController.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/printing/pages/PushPrinting.h"
#include "features/shop/pages/PrintStation.h"
#include "features/shop/pages/ShopBoard.h"
#include "features/stocks/StockApp.h"
#include "models/people/Account.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/AccountPicker.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/cloud/RestSignIn.h"
#include "platform/cloud/ShortLinks.h"
#include "platform/cloud/SignInProvider.h"
#include "platform/device/AddressBook.h"
#include "platform/device/Geolocation.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/PictureCache.h"
#include "platform/notify/LocalNotifier.h"
#include "platform/vision/ImageMatching.h"
#include "providers/ImageMatches.h"
#include "services/BaseService.h"
#include "services/IdbService.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"
#include "utils/FeatureEntry.h"
#include "utils/Links.h"
#include "utils/Permissions.h"
#include "utils/RouteTable.h"
#include "utils/Router.h"
#include "utils/ai/ProductFinderModel.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif
#include <QStandardPaths>
#include <QTimeZone>
#include <QTimer>
#include <QtConcurrentRun>
#include <QtDebug>

#include <utility>

namespace {

// How long after the window's load what waits for its first frame (the
// containers read later, the legacy database, a session's secrets no page
// needs yet, the time-zone database, the desktop's notification service)
// waits at most.
constexpr std::chrono::seconds laterLoadsAtTheLatest { 3 };

// The desktop's notification service, found once the first frame is on
// screen or at the first notification, whichever comes first: finding it
// is a call on the session bus from the UI thread, and pages in the bus's
// libraries, which nothing before the first frame needs.
class NotifierFoundLater final : public LocalNotifier
{
public:
    using LocalNotifier::LocalNotifier;

    bool show(const LocalNotification &notification) override { return found()->show(notification); }

    LocalNotifier *found()
    {
        if (!m_found) {
            m_found = LocalNotifier::createDefault();
            connect(m_found.get(), &LocalNotifier::tapped, this, &LocalNotifier::tapped);
        }
        return m_found.get();
    }

private:
    std::unique_ptr<LocalNotifier> m_found;
};

// The containers of the session and the shell, which no feature's entry
// declares: the features' are in their entries (utils/FeatureEntry.h).
const QStringList &sessionContainers()
{
    static const QStringList names {
        QStringLiteral("notifications_count"),
        QStringLiteral("language"),
        QStringLiteral("config"),
        QStringLiteral("nav"),
        QStringLiteral("links"),
        QStringLiteral("user"),
        QStringLiteral("friends"),
        QStringLiteral("notifications"),
        QStringLiteral("settings"),
        QStringLiteral("account"),
        // The data import's marks of records not yet accepted by the server.
        QStringLiteral("outbox"),
    };
    return names;
}

// The session's containers as an entry of their own, before the features'.
QList<FeatureEntry> entriesWithTheSession()
{
    QList<FeatureEntry> all { FeatureEntry { QStringLiteral("the session"), {}, sessionContainers() } };
    all.append(featureEntries());
    return all;
}

// One list of the containers every entry names in `list`, in the entries' order.
QStringList entriesContainers(QStringList FeatureEntry::*list)
{
    QStringList all;
    for (const FeatureEntry &e : entriesWithTheSession())
        all.append(e.*list);
    return all;
}

} // namespace

const QStringList &StartUp::containerNames()
{
    static const QStringList names = entriesContainers(&FeatureEntry::containers);
    return names;
}

const QStringList &StartUp::containersReadLater()
{
    static const QStringList names = entriesContainers(&FeatureEntry::containersReadLater);
    return names;
}

QStringList StartUp::entryProblems()
{
    return checkFeatureEntries(entriesWithTheSession(), RouteTable::rootEntries(), endpointTable());
}

StartUp::StartUp(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_notificationSession(std::make_unique<SessionOfNotifications>())
    , m_registry(std::make_unique<Registry>())
    , m_services(programServices())
{
    m_folder = m_options.dataFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : m_options.dataFolder;
    // Pictures kept for a later upload live here; no other stored path is
    // ever read into one.
    LocalFiles::setFolder(QDir(m_folder).filePath(QStringLiteral("files")));
    m_firstFrameShown.start();
}

StartUp::~StartUp()
{
    // Store reads and writes still running on the workers end first, while
    // what they use is alive: each holds the store open, and the next run
    // in this process (or a restart) could not open it again.
    workerPool()->waitForDone();
    // What the views let go with deleteLater (a list's delegates, a loader's
    // or a stack's old page) goes now, while its engine lives: a picture
    // still loading in such an item, let go after the engine's image reader,
    // has Qt write into the reader's freed request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window goes first: its views still read the services below.
    m_engine.reset();
    m_readingEngine.reset();
    Navigation::install({});
    if (Router::instance() == m_router.get())
        Router::setInstance(nullptr);
    if (ThemeService::instance() == m_theme.get())
        ThemeService::setInstance(nullptr);
    if (LanguageService::instance() == m_language.get()) {
        LanguageService::setInstance(nullptr);
        PagedTableModel::setLanguageSource({});
    }
    if (RemoteConfig::instance() == m_remoteConfig.get())
        RemoteConfig::setInstance(nullptr);
    if (shortLinkService() == m_shortLinks.get())
        setShortLinkService(nullptr);
    if (&RecordContext::current() == m_context.get())
        RecordContext::install(nullptr);
    PrintStation::setDefaults({});
    ProductFinderModel::setDefaults({});
    m_registry->clear();
    if (BaseService::environment().store == m_store.get())
        BaseService::setEnvironment({});
    if (CredentialStore::instance() == m_secrets.get())
        CredentialStore::setInstance(nullptr);
    if (SignInProvider::instance() == m_signIn.get())
        SignInProvider::setInstance(nullptr);
    if (Messaging::instance() == m_messaging.get())
        Messaging::setInstance(nullptr);
    if (Analytics::instance() == m_analytics.get())
        Analytics::setInstance(nullptr);
    if (AccountPicker::instance() == m_picker.get())
        AccountPicker::setInstance(nullptr);
    if (m_placePicker && PlacePicker::instance() == m_placePicker.get())
        PlacePicker::setInstance(nullptr);
    if (m_geolocation && &Geolocation::instance() == m_geolocation.get())
        Geolocation::setInstance(nullptr);
    if (m_imageMatching && &ImageMatching::instance() == m_imageMatching.get())
        ImageMatching::setInstance(nullptr);
    if (m_placePicker) {
        NominatimGeocoding::reset();
        MapView::setDefaults({});
    }
    m_idb.waitForFinished();
    m_timeZones.waitForFinished();
    m_tables.waitForFinished();
    m_tls.waitForFinished();
    m_fonts.waitForFinished();
    if (m_store)
        m_store->flush();
}

void StartUp::step(const QString &name)
{
    m_steps.append(name);
    Q_EMIT stepDone(name);
    serveWindowReading();
}

void StartUp::serveWindowReading()
{
    // The engine's loader reads the window on its own thread, but a Qt
    // module with a plugin stops it until this thread has started the
    // plugin for the engine: a call it posts here (as a plain user event)
    // and waits for, eight times before the first frame. The steps run
    // for milliseconds at a time without returning to the event loop, and
    // the loader sat idle through them; between steps those calls alone
    // are taken.
    if (m_readingEngine)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

bool StartUp::remoteConfigDone() const
{
    return m_remoteTask && m_remoteTask->isReady();
}

bool StartUp::lockDataFolder()
{
    m_instance = std::make_unique<InstanceGuard>(m_folder);
    if (m_instance->take()) {
        connect(m_instance.get(), &InstanceGuard::raiseRequested, this, &StartUp::bringForward);
        return true;
    }
    if (m_instance->unwritable())
        qCWarning(lcApp).noquote() << QStringLiteral(
            "The data folder %1 cannot be written (is the disk full?): "
            "this start ends.")
                                          .arg(m_folder);
    else
        qCWarning(lcApp).noquote() << QStringLiteral(
            "Quorvel is already running on this data folder (process %1): "
            "its window is brought forward and this start ends.")
                                          .arg(m_instance->runningPid());
    m_instance.reset();
    return false;
}

void StartUp::bringForward()
{
    if (m_engine && !m_engine->rootObjects().isEmpty())
        if (auto *window = qobject_cast<QWindow *>(m_engine->rootObjects().constFirst())) {
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->requestActivate();
        }
    Q_EMIT broughtForward();
}

QCoro::Task<bool> StartUp::run()
{
    QPointer<StartUp> self(this);
    // 1. The application object exists: platform services can be called.
    if (!QCoreApplication::instance()) {
        qCWarning(lcApp) << "start-up: no application object";
        co_return false;
    }
    // The window's QML and all it imports are read by the engine's loader
    // thread while the steps below run, the data folder's lock and the
    // entries' check first; making the window waits only for what is left
    // of that. A start that ends at the lock has only read.
    if (m_options.showWindow) {
        // The font database (the system's font configuration and a
        // description of every installed font) is read once per process,
        // by whoever first asks for a font: the window's style does, on the
        // loader's thread, halfway through reading the window. Read on a
        // worker from now, it is ready (or nearly) by then.
        m_fonts = QtConcurrent::run(workerPool(), [] { QFontDatabase::families(); });
        startReadingWindow();
    }
    // Two programs on one data folder would each write the other's settings
    // and store over: the second one brings the first forward and ends.
    if (!lockDataFolder())
        co_return false;
    serveWindowReading();
    // The cloud app's settings come from the configuration file and the
    // environment, never from the program. The server is reached over TLS:
    // its library and default configuration are loaded on a worker once
    // the folder is ours, not by the first request of the steps below on
    // this thread. Started with the cloud app, the worker was not done by
    // that request, which then held the steps (and the window's loader,
    // which waits for them) until it was.
    m_settings = m_options.settings ? *m_options.settings : CloudSettings::load();
#if QT_CONFIG(ssl)
    if (m_settings.apiBase().scheme() == u"https")
        m_tls = QtConcurrent::run(workerPool(), [] { QSslConfiguration::defaultConfiguration(); });
#endif
    // The features' entries keep to their rules (no two routes match one
    // path, no container or endpoint row is declared twice), or nothing
    // starts.
    if (const QStringList problems = entryProblems(); !problems.isEmpty()) {
        for (const QString &p : problems)
            qCWarning(lcApp).noquote() << "start-up: the features' entries:" << p;
        co_return false;
    }
    // The session's tokens live in the system's credential service; they are
    // read once the containers tell whether a session is kept (step 6).
    if (m_options.osCredentialStore) {
        auto keychain = std::make_unique<KeychainCredentialStore>(
            QStringLiteral("Quorvel"), m_options.credentialService);
        m_keychain = keychain.get();
        m_secrets = std::move(keychain);
    } else {
        m_secrets = std::make_unique<MemoryCredentialStore>();
    }
    step(QStringLiteral("binding"));

    // 2. The time-zone database: nothing before the first frame needs more
    // than the system's zone, so the whole database is read on a worker
    // once the frame is on screen (startAfterFirstFrame).
    step(QStringLiteral("timeZones"));

    // 3. Local notifications: the desktop's service (or the console), found
    // once the first frame is on screen or at the first notification. Then
    // the legacy database.
    m_notifier = std::make_unique<NotifierFoundLater>();
    step(QStringLiteral("localNotifications"));
    // Nothing reads or writes the legacy database after its creation: it is
    // opened once the first frame is on screen (startAfterFirstFrame), and
    // its library is not paged in before.
    step(QStringLiteral("legacyDatabase"));

    // 4. The object store.
    try {
        QString storeFolder = m_options.objectStoreFolder;
        if (storeFolder.isEmpty() && !m_options.dataFolder.isEmpty())
            storeFolder = QDir(m_options.dataFolder).filePath(QStringLiteral("quorvel.db"));
        QCoro::Task<std::shared_ptr<objectbox::ObjectBox>> opening
            = objectbox::ObjectBox::create(storeFolder);
        std::shared_ptr<objectbox::ObjectBox> service = co_await std::move(opening);
        if (!self)
            co_return false;
        m_objectBox = std::move(service);
        m_objectStore = m_objectBox->store;
        if (!m_objectStore->damagedFile().isEmpty())
            MessageService::instance()->showError(
                tr_(QStringLiteral("The saved shop data was damaged. It has been kept aside and the program "
                                   "starts without it.")));
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "start-up: the object store cannot be opened:" << e.what();
        co_return false;
    }
    step(QStringLiteral("objectStore"));

    // 5. The cloud app, on the settings read at the start.
    m_network = std::make_unique<QNetworkAccessManager>();
    m_shortLinks = std::make_unique<ShortLinks>(
        m_network.get(), m_settings.shortLinkEndpoint, m_settings.shortLinkDomain, m_settings.appId);
    setShortLinkService(m_shortLinks.get());
    step(QStringLiteral("cloudApp"));

    // 6. The key-value containers: the default one, then the named ones in
    // order, their files read and parsed on the store's loaders. Whoever
    // reads a container waits for its own file alone; the big ones (the
    // cached product lists) are read once the first frame is on screen, so
    // the window neither waits for them nor holds them before it shows.
    m_store = std::make_unique<KvStore>(m_folder);
    m_store->setBeforeLoad(m_options.beforeContainerLoad);
    // Said once for each run of failed saves, not for every retry.
    connect(m_store.get(), &KvStore::saveFailed, this,
        [] { MessageService::instance()->showError(tr_(QStringLiteral("Settings could not be saved."))); });
    // Once however many containers were set aside: one message, not a pile.
    connect(m_store.get(), &KvStore::setAside, this, [this] {
        if (std::exchange(m_toldSetAside, true))
            return;
        MessageService::instance()->showError(
            tr_(QStringLiteral("Some saved settings were damaged. They have been kept aside and the program "
                               "starts without them.")));
    });
    if (!m_store->openAllInBackground(containerNames(), containersReadLater())) {
        qCWarning(lcApp) << "start-up: a key-value container cannot be opened";
        co_return false;
    }
    startReadingSecrets();
    step(QStringLiteral("containers"));

    // 7. The locale. The translation tables it reads are read and parsed on
    // a worker while the steps below run (another language's are read when
    // a switch reaches them); the window's step waits for them. Until then no
    // language is set, so a text looked up meanwhile is its own key either way.
    settleLocale();
    if (Translator *translator = Translator::instance(); translator->tableNames().isEmpty())
        m_tables = QtConcurrent::run(workerPool(), [translator, locale = m_localeName] {
            translator->loadTables(Translator::defaultTablesPath(), locale);
        });
    step(QStringLiteral("locale"));

    // 8. Push handling (nothing runs in the background on the desktop; no
    // push service is configured, so the device registers "no_token"), then
    // remote configuration, started and not awaited.
    m_messaging = std::make_unique<NoMessaging>();
    Messaging::setInstance(m_messaging.get());
    m_analytics = std::make_unique<NoAnalytics>();
    Analytics::setInstance(m_analytics.get());
    m_picker = std::make_unique<NoAccountPicker>();
    AccountPicker::setInstance(m_picker.get());
    step(QStringLiteral("push"));
    m_remoteConfig = std::make_unique<RemoteConfig>(m_network.get());
    m_remoteConfig->setEndpoint(m_settings.remoteConfigUrl);
    m_remoteConfig->setCacheFile(QDir(m_folder).filePath(QStringLiteral("remote_config.json")));
    RemoteConfig::setInstance(m_remoteConfig.get());
    m_remoteTask.emplace(setRemoteConfig(m_remoteConfig.get(), remoteConfigDefaults(m_settings)));
    step(QStringLiteral("remoteConfig"));

    // 9, 10. The session and contacts controllers, started at once. The
    // server client first: its address, the containers and the tokens, which
    // live in the system's credential store and never in a container file.
    if (m_secretsLoading) {
        co_await std::move(*m_secretsLoading);
        if (!self)
            co_return false;
    }
    CredentialStore::setInstance(m_secrets.get());
    // The identity service's REST sign-in where one is configured; without
    // it sessions come from the password sign-in alone.
    if (signInConfigured())
        m_signIn = std::make_unique<RestSignInProvider>(m_network.get(), m_settings.signInUrl,
            m_settings.firebaseWebApiKey, m_secrets.get(), m_settings.signInRefreshUrl);
    else
        m_signIn = std::make_unique<NoSignInProvider>();
    SignInProvider::setInstance(m_signIn.get());
    BaseService::Environment server;
    server.network = m_network.get();
    server.store = m_store.get();
    server.secrets = m_secrets.get();
    server.signIn = m_signIn.get();
    server.baseUrl = m_settings.apiBase();
    server.allowPlainHttp = m_settings.allowPlainHttp;
    if (m_settings.maxReplyBytes > 0)
        server.maxReplyBytes = m_settings.maxReplyBytes;
    if (m_settings.maxImportErrorLines > 0)
        ImportReply::maxErrorLines = m_settings.maxImportErrorLines;
    if (m_settings.maxStoredTemplates > 0)
        SettingController::maxPrinters = m_settings.maxStoredTemplates;
    if (m_settings.maxStoredShops > 0)
        AuthController::maxShops = m_settings.maxStoredShops;
    BaseService::setEnvironment(std::move(server));
    // Every area is wired in turn, each handed what the earlier ones built;
    // the features' entries in their phases, handed what the session built.
    Wired wired;
    wireSession(wired);
    FeatureWiring features;
    features.store = m_store.get();
    features.session = wired.session;
    features.messages = MessageService::instance();
    features.remoteConfig = m_remoteConfig.get();
    features.language = m_language.get();
    features.settings = &m_settings;
    features.shops = wired.shops;
    features.referenceData = wired.referenceData;
    features.hub = wired.hub;
    features.sells = m_controllers.sells.get();
    features.contacts = wired.friends;
    features.analytics = m_analytics.get();
    features.imageMatching = m_imageMatching.get();
    features.objects = m_objectBox;
    features.now = m_options.clock;
    features.beforeRestore = m_options.beforeRestore;
    features.paymentWait = m_options.paymentWait;
    features.shareLink = sharedLink;
    features.putEager
        = [this](ServiceRegistration service) { return m_registry->putEager(std::move(service)); };
    features.services = m_services;
    features.registry.findIfRegistered
        = [this](std::type_index type) { return m_registry->findIfRegistered(type); };
    const auto wireEntries = [&features](WiringPhase phase) {
        for (const FeatureEntry &e : featureEntries())
            if (e.wire && e.wiringPhase == phase)
                e.wire(features);
    };
    wireEntries(WiringPhase::BuyerLists);
    StockApp::wire(features);
    wireCatalogue(wired);
    wireListUses(wired);
    features.till = wired.till;
    features.listUses = wired.listUses;
    wireEntries(WiringPhase::ShopLists);
    wireImport(features.registry);
    wirePlaces(wired);
    ChatApp::wire(features);
    wireEntries(WiringPhase::Last);

    // 11. The first route: the stored one, else "/".
    const QString stored = storedString(m_store->container(Containers::routes), ContainerKeys::current);
    qCDebug(lcApp).noquote() << QStringLiteral("route go ")
            + (stored.isEmpty() ? QStringLiteral("null") : logText(stored));
    m_initialRoute = stored.isEmpty() ? QStringLiteral("/") : stored;
    if (m_readingEngine)
        startReadingFirstPage();
    step(QStringLiteral("initialRoute"));

    // 12, 13. Relative-time texts and date symbols: Qt's locales carry both.
    step(QStringLiteral("relativeTime"));
    step(QStringLiteral("dateSymbols"));

    // 14. The root application's settings: themes, the not-found page, the
    // bindings (every eager controller starts now), the route table.
    m_theme = std::make_unique<ThemeService>(m_store->container());
    ThemeService::setInstance(m_theme.get());
    m_language->setLocaleHandler([this](const QString &locale) { applyLocale(locale); });
    QPointer<AuthController> signedInSession(m_registry->find<AuthController>());
    m_language->setSignedIn([signedInSession] { return signedInSession && signedInSession->isLogged(); });
    // A switch asks the server for the signed-in user's profile again, in
    // the new language ...
    m_language->setReloadProfile([signedInSession] {
        if (signedInSession && !signedInSession->isLoadingUser())
            startDetached(signedInSession->loadUser(), QStringLiteral("Reloading the profile"));
    });
    // ... and the reference lists, which leave the profile to the hook above.
    m_language->setReloadSettings([settings = QPointer<SettingController>(wired.referenceData)] {
        if (settings)
            settings->loadReferenceLists();
    });
    LanguageService::setInstance(m_language.get());
    // The tables write their dates in the stored language.
    PagedTableModel::setLanguageSource([language = QPointer<LanguageService>(m_language.get())] {
        return language ? language->loadLanguageFromBox() : QStringLiteral("en");
    });
    // The permission checks read the current shop, its staff member and the
    // staff list from the controllers that hold them.
    m_context = std::make_unique<AppRecordContext>(AppRecordContext::Dependencies { .shops = wired.shops,
        .data = wired.hub,
        .auth = wired.session,
        .orders = m_registry->find<OrderController>(),
        .settings = wired.referenceData,
        .theme = m_theme.get(),
        .remoteConfig = m_remoteConfig.get() });
    RecordContext::install(m_context.get());
    HomeBinding::dependencies(*m_registry, m_controllers, *m_services);
    KvContainer *routes = m_store->container(Containers::routes);
    // A page that needs a right opens only for someone who has it, whether
    // a button, a link or a typed route leads there.
    const auto allows = [](const RouteMatch &route) {
        const bool allowed = mayOpen(route);
        if (!allowed)
            MessageService::instance()->showError(tr_("You are not allowed to do this."));
        return allowed;
    };
    m_router = std::make_unique<Router>(
        Router::Guard { [signedInSession] { return signedInSession && signedInSession->isLogged(); },
            [routes] { return storedString(routes, ContainerKeys::current); }, allows });
    m_router->setRebind([this] { HomeBinding::dependencies(*m_registry, m_controllers, *m_services); });
    Router::setInstance(m_router.get());
    LinkOpener::Hooks hooks = LinkOpener::hooks();
    // The hooks hold the router built here, not whatever instance() says.
    QPointer<Router> router(m_router.get());
    hooks.navigate = [router](const QString &route) {
        if (router)
            router->to(route);
    };
    hooks.webHost = m_settings.webHost;
    LinkOpener::setHooks(std::move(hooks));
    Navigation::install(Navigation::Hooks { [router](const QString &location) {
                                               if (router)
                                                   router->to(location);
                                           },
        [router](const QString &location) {
            if (router)
                router->off(location);
        },
        [router](const QString &location) {
            if (router)
                router->offAll(location);
        },
        [router] {
            if (router)
                router->back();
        },
        [this]() -> int {
            if (m_engine && !m_engine->rootObjects().isEmpty())
                if (auto *window = qobject_cast<QWindow *>(m_engine->rootObjects().constFirst()))
                    return window->width();
            return 0;
        } });
    // A lone page's back leads a member of the current shop's staff to the
    // shop's dashboard, as the drawer's "Dashboard" does; anyone else home.
    m_router->setHome([session = QPointer<AuthController>(signedInSession),
                          shops = QPointer<ShopController>(m_registry->find<ShopController>())] {
        if (!session || !shops || !session->isLogged())
            return QStringLiteral("/");
        const qint64 shop = shops->currentShopId();
        const Administrator &member = shops->currentAdministrator();
        if (shop <= 0 || member.shopId != shop || member.userId != session->user().id)
            return QStringLiteral("/");
        return ShopBoard::dashboardRoute(shop, Navigation::windowWidth());
    });
    step(QStringLiteral("rootSettings"));
    // Every container the wiring asked for is one the list opened: one no
    // entry declares would keep its rows in memory only.
    if (const QStringList missing = m_store->askedButNotOpen(); !missing.isEmpty()) {
        qCWarning(lcApp).noquote() << "start-up: containers no entry declares:" << missing.join(u", ");
        co_return false;
    }

    // 15. The root application on the first route.
    applyLocale(m_localeName);
    if (m_options.showWindow && !loadWindow())
        co_return false;
    m_router->offAll(m_initialRoute);
    if (!m_options.showWindow)
        startAfterFirstFrame();
    step(QStringLiteral("rootApp"));
    co_return true;
}

bool StartUp::signInConfigured() const
{
    return !m_settings.signInUrl.isEmpty() && !m_settings.firebaseWebApiKey.isEmpty();
}

void StartUp::startReadingSecrets()
{
    if (!m_keychain)
        return;
    const QStringList keys { QStringLiteral("token"), QStringLiteral("guest_token"),
        QStringLiteral("sign_in") };
    // A kept user or guest is signed in only with its token, and a sign-in
    // service's kept identity decides the session's first state: the
    // session's step waits for the read. Without either, nothing before the
    // first frame reads a secret, and the service (with the libraries it
    // loads) is asked once the frame is on screen; what a sign-in writes
    // meanwhile wins over what the read brings.
    KvContainer *box = m_store->container();
    const bool sessionKept
        = box && (box->hasData(ContainerKeys::user) || box->hasData(ContainerKeys::guestUser));
    if (sessionKept || signInConfigured())
        m_secretsLoading.emplace(m_keychain->load(keys));
    else
        m_laterSecrets.emplace(m_keychain->load(keys, m_firstFrameShown.future()));
}

void StartUp::startAfterFirstFrame()
{
    if (std::exchange(m_pastFirstFrame, true))
        return;
    m_store->startLaterLoads();
    m_idb = IdbService::create(m_folder);
    m_timeZones = QtConcurrent::run(workerPool(), [] { QTimeZone::availableTimeZoneIds(); });
    // Made only by run(), always of this kind.
    static_cast<NotifierFoundLater *>(m_notifier.get())->found();
    m_firstFrameShown.finish();
}

void StartUp::settleLocale()
{
    KvContainer *box = m_store->container(Containers::language);
    const QString code = storedString(box, QStringLiteral("language"));
    if (!code.isEmpty()) {
        m_localeName = code + QLatin1Char('_') + code.toUpper();
        return;
    }
    const QLocale device = m_options.deviceLocale ? *m_options.deviceLocale : QLocale::system();
    m_localeName = device.name();
    // Stored under its canonical code, as Qt names the language.
    if (box)
        box->write(QStringLiteral("language"), Json(QLocale::languageToCode(device.language())).dump());
}

void StartUp::applyLocale(const QString &localeName)
{
    m_localeName = localeName;
    QLocale::setDefault(QLocale(localeName));
    Translator *translator = Translator::instance();
    if (m_tables.isValid()) {
        // Read in the background since the start; not read again if that failed.
        m_tables.waitForFinished();
        m_tables = {};
    } else if (translator->tableNames().isEmpty()) {
        translator->loadTables(Translator::defaultTablesPath(), localeName);
    }
    translator->setLanguage(localeName);
}

QString StartUp::picturesFolder() const
{
    return m_options.dataFolder.isEmpty() ? PictureCache::defaultFolder()
                                          : m_options.dataFolder + QStringLiteral("/pictures");
}

void StartUp::installImageMatching(DataController *hub)
{
    if (m_settings.imageMatching == u"device") {
        m_imageMatching = std::make_unique<LocalImageMatching>(LocalImageMatching::Dependencies {
            .hub = hub, .cachedPicture = [folder = picturesFolder()](const QString &url) {
                return PictureCache::cachedCopy(folder, QUrl(url));
            } });
    } else {
        if (m_settings.imageMatching != u"service")
            qCWarning(lcApp).noquote() << "start-up: unknown image_matching" << m_settings.imageMatching
                                       << "- the service recognises photos";
        m_imageMatching = std::make_unique<ServiceImageMatching>();
    }
    ImageMatching::setInstance(m_imageMatching.get());
}

std::unique_ptr<QQmlApplicationEngine> StartUp::makeEngine()
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // The application engine's file selector, made at its first load, looks
    // for "+selector" folders beside every file it reads, one resource lookup
    // per selector through every module's resources: our files come in one
    // form only, and the window and its first page read hundreds of them
    // before the first frame. A first load of nothing makes it, and it is
    // taken out again.
    engine->loadData(QByteArrayLiteral("import QtQml\nQtObject {}"));
    qDeleteAll(engine->rootObjects());
    for (QQmlAbstractUrlInterceptor *interceptor : engine->urlInterceptors())
        engine->removeUrlInterceptor(interceptor);
    engine->addImportPath(QStringLiteral("qrc:/"));
    return engine;
}

void StartUp::startReadingWindow()
{
    m_readingEngine = makeEngine();
    // Only read, never made: the engine keeps what its loader read, and
    // the window's own load finds it there, or waits for the rest of it.
    // The engine owns the component.
    new QQmlComponent(
        m_readingEngine.get(), QUrl(m_options.mainQml), QQmlComponent::Asynchronous, m_readingEngine.get());
}

void StartUp::startReadingFirstPage()
{
    // Only read, as the window is: the page the first route names, with all
    // it imports, is read by the loader while the window is made, and the
    // window's show of it finds it read (or waits for the rest of it). A
    // route the guard sends elsewhere only leaves it unused.
    const RouteMatch route = RouteTable::match(m_initialRoute);
    if (!route.found())
        return;
    m_firstPage = new QQmlComponent(
        m_readingEngine.get(), QUrl(route.pageUrl()), QQmlComponent::Asynchronous, m_readingEngine.get());
}

bool StartUp::loadWindow()
{
    Translator *translator = Translator::instance();
    QCoreApplication::installTranslator(translator);
    m_engine = m_readingEngine ? std::move(m_readingEngine) : makeEngine();
    // Network pictures through the disk cache: in the data folder when one
    // is given, else the user's cache location.
    PictureLimits pictureLimits;
    if (m_settings.maxPictureBytes > 0)
        pictureLimits.maxBytes = m_settings.maxPictureBytes;
    m_pictures
        = std::make_unique<PictureCache>(picturesFolder(), PictureCache::kDefaultMaxBytes, pictureLimits);
    m_pictures->install(*m_engine);
    connect(translator, &Translator::languageChanged, m_engine.get(), &QQmlEngine::retranslate);
    // What the window's own objects find when they ask for a service.
    ProgramServices::handTo(m_engine.get(), m_services);
    // The window is made from a line naming its type in its module
    // ("qrc:/Quorvel/Main.qml": Main of Quorvel), not loaded by its address:
    // an engine that loads a file looks for "qml_<language>" translations in
    // the file's "i18n" folder first, some thirty names each looked up
    // through every module's resources, on the way to the first frame. The
    // program translates through its own tables and ships no such files.
    // The type is the file the loader has read (or reads).
    const QUrl mainQml(m_options.mainQml);
    const QString module = mainQml.adjusted(QUrl::RemoveFilename)
                               .path()
                               .split(QLatin1Char('/'), Qt::SkipEmptyParts)
                               .join(u'.');
    const QString type = mainQml.fileName().section(QLatin1Char('.'), 0, 0);
    m_engine->loadData(QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8());
    if (m_engine->rootObjects().isEmpty()) {
        qCWarning(lcApp) << "start-up: the main window cannot be loaded";
        return false;
    }
    // What waits for the first frame starts with it; a window that shows
    // nothing for a while (started minimised) does not hold it back past a
    // few seconds.
    connect(this, &StartUp::firstFrame, this, &StartUp::startAfterFirstFrame, Qt::SingleShotConnection);
    QTimer::singleShot(laterLoadsAtTheLatest, this, &StartUp::startAfterFirstFrame);
    if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst())) {
        connect(window, &QQuickWindow::frameSwapped, this, &StartUp::firstFrame, Qt::SingleShotConnection);
        window->requestUpdate();
    } else {
        startAfterFirstFrame();
    }
    return true;
}

#include "moc_StartUp.cpp"
