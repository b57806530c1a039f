#include "app/StartUp.h"

#include "app/AppRecordContext.h"
#include "app/InstanceGuard.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "apps/chat/ChatApp.h"
#include "apps/stocks/StockApp.h"
#include "controllers/AdController.h"
#include "controllers/AddressController.h"
#include "controllers/AdministratorController.h"
#include "controllers/AuthController.h"
#include "controllers/BatchController.h"
#include "controllers/CartController.h"
#include "controllers/CollectionController.h"
#include "controllers/ContactController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/CustomerController.h"
#include "controllers/DataController.h"
#include "controllers/DataImport.h"
#include "controllers/ExpenseController.h"
#include "controllers/FeedController.h"
#include "controllers/FilterController.h"
#include "controllers/FollowController.h"
#include "controllers/GroupController.h"
#include "controllers/LocationController.h"
#include "controllers/NotificationController.h"
#include "controllers/OrderController.h"
#include "controllers/PaymentController.h"
#include "controllers/ProductController.h"
#include "controllers/PromotionController.h"
#include "controllers/PurchaseController.h"
#include "controllers/SellController.h"
#include "controllers/SettingController.h"
#include "controllers/ShipmentControllers.h"
#include "controllers/ShopController.h"
#include "controllers/ShopSearchController.h"
#include "controllers/SupplierController.h"
#include "controllers/UserController.h"
#include "controllers/ViewController.h"
#include "controllers/WarehouseController.h"
#include "controllers/WillController.h"
#include "controllers/WishController.h"
#include "controllers/WithdrawController.h"
#include "controllers/vision/LocalImageMatching.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/LogText.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "models/Account.h"
#include "pages/location/MapPlacePicker.h"
#include "pages/location/MapView.h"
#include "pages/printing/PrinterSettings.h"
#include "pages/printing/PushPrinting.h"
#include "pages/product/ImportProducts.h"
#include "platform/Log.h"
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
#include "platform/objectstore/Store.h"
#include "platform/vision/ImageMatching.h"
#include "providers/ImageMatches.h"
#include "screens/NavController.h"
#include "services/BaseService.h"
#include "services/IdbService.h"
#include "services/LanguageService.h"
#include "services/ThemeService.h"
#include "utils/Links.h"
#include "utils/Permissions.h"
#include "utils/RecordRoutes.h"
#include "utils/RouteTable.h"
#include "utils/Router.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif
#include <QStandardPaths>
#include <QTimeZone>
#include <QtConcurrent>
#include <QtDebug>

#include <utility>

namespace {

// The link a share page shows: the long link, or the short-link service's
// when one is asked for and configured.
QCoro::Task<QString> sharedLink(
    QString description, QString image, QString title, QString link, bool shortLink)
{
    return buildDynamicLinks(
        std::move(description), std::move(image), std::move(title), std::move(link), shortLink);
}

// A record sent again through its controller for the data import: true
// when the controller says the server took it.
template<class C, class R> QCoro::Task<bool> resendThrough(C *controller, R record)
{
    if (!controller)
        co_return false;
    QCoro::Task<bool> sending = controller->saveOld(std::move(record));
    const bool taken = co_await std::move(sending);
    co_return taken;
}

} // namespace

// What the notification handler asks of the session: start-up hands it the
// session and the current-shop controller once they are built.
class StartUp::SessionOfNotifications : public NotificationSession
{
public:
    QPointer<AuthController> auth;
    QPointer<ShopController> shops;

    bool isLogged() const override { return auth && auth->isLogged(); }
    // Only a print station holding a live code takes pushed print
    // requests, and only for its own shop.
    qint64 servedShopId() const override { return shops ? shops->printStationShop() : 0; }
};

const QStringList &StartUp::containerNames()
{
    static const QStringList names {
        QStringLiteral("notifications_count"),
        QStringLiteral("language"),
        QStringLiteral("config"),
        QStringLiteral("chats"),
        QStringLiteral("nav"),
        QStringLiteral("links"),
        QStringLiteral("sells"),
        QStringLiteral("address"),
        QStringLiteral("admin"),
        QStringLiteral("user"),
        QStringLiteral("carts"),
        QStringLiteral("collections"),
        QStringLiteral("friends"),
        QStringLiteral("filter"),
        QStringLiteral("groups"),
        QStringLiteral("location"),
        QStringLiteral("notifications"),
        QStringLiteral("orders"),
        QStringLiteral("returns"),
        QStringLiteral("deliveries"),
        QStringLiteral("payments"),
        QStringLiteral("products"),
        QStringLiteral("settings"),
        QStringLiteral("shops"),
        QStringLiteral("will"),
        QStringLiteral("wishes"),
        QStringLiteral("withdraw"),
        QStringLiteral("account"),
        QStringLiteral("customers"),
        QStringLiteral("warehouses"),
        QStringLiteral("suppliers"),
        QStringLiteral("stocks"),
        QStringLiteral("purchases"),
        QStringLiteral("batches"),
        QStringLiteral("expenses"),
        QStringLiteral("attributes"),
        QStringLiteral("features"),
        QStringLiteral("reviews"),
        QStringLiteral("printer"),
        QStringLiteral("campaigns"),
        QStringLiteral("sources"),
        // The shop's order networks as last listed.
        QStringLiteral("mediums"),
        QStringLiteral("routes"),
        QStringLiteral("printers"),
        // The data import's marks of records not yet accepted by the server.
        QStringLiteral("outbox"),
    };
    return names;
}

StartUp::StartUp(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_notificationSession(std::make_unique<SessionOfNotifications>())
    , m_registry(std::make_unique<Registry>())
{
    m_folder = m_options.dataFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : m_options.dataFolder;
    // Pictures kept for a later upload live here; no other stored path is
    // ever read into one.
    LocalFiles::setFolder(QDir(m_folder).filePath(QStringLiteral("files")));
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
    if (LanguageService::instance() == m_language.get())
        LanguageService::setInstance(nullptr);
    if (RemoteConfig::instance() == m_remoteConfig.get())
        RemoteConfig::setInstance(nullptr);
    if (shortLinkService() == m_shortLinks.get())
        setShortLinkService(nullptr);
    if (&RecordContext::current() == m_context.get())
        RecordContext::install(nullptr);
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
    m_tables.waitForFinished();
    m_tls.waitForFinished();
    if (m_store)
        m_store->flush();
}

void StartUp::step(const QString &name)
{
    m_steps.append(name);
    Q_EMIT stepDone(name);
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
    // Two programs on one data folder would each write the other's settings
    // and store over: the second one brings the first forward and ends.
    if (!lockDataFolder())
        co_return false;
    // The translation tables are read and parsed on a worker while the
    // steps below run; the locale's step waits for them. Until then no
    // language is set, so a text looked up meanwhile is its own key either way.
    if (Translator *translator = Translator::instance(); translator->tableNames().isEmpty())
        m_tables = QtConcurrent::run(workerPool(), [translator] { translator->loadTables(); });
    // The session's tokens are read from the system's credential service on
    // its own thread while the steps below run; the session waits for them.
    if (m_options.osCredentialStore) {
        auto keychain = std::make_unique<KeychainCredentialStore>(
            QStringLiteral("Quorvel"), m_options.credentialService);
        m_secretsLoading.emplace(keychain->load(
            { QStringLiteral("token"), QStringLiteral("guest_token"), QStringLiteral("sign_in") }));
        m_secrets = std::move(keychain);
    } else {
        m_secrets = std::make_unique<MemoryCredentialStore>();
    }
    step(QStringLiteral("binding"));
    // The window's QML and all it imports are read by the engine's loader
    // thread while the steps below run; making the window waits only for
    // what is left of that.
    if (m_options.showWindow)
        startReadingWindow();

    // 2. The time-zone database, loaded off the UI thread.
    co_await QtConcurrent::run([] { return QTimeZone::availableTimeZoneIds().size(); });
    if (!self)
        co_return false;
    step(QStringLiteral("timeZones"));

    // 3. Local notifications: the desktop's service (or the console). Then
    // the legacy database, started and not awaited.
    m_notifier = LocalNotifier::createDefault();
    step(QStringLiteral("localNotifications"));
    m_idb = IdbService::create(m_folder);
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

    // 5. The cloud app: its settings come from the configuration file and
    // the environment, never from the program.
    m_settings = m_options.settings ? *m_options.settings : CloudSettings::load();
    m_network = std::make_unique<QNetworkAccessManager>();
    m_shortLinks = std::make_unique<ShortLinks>(
        m_network.get(), m_settings.shortLinkEndpoint, m_settings.shortLinkDomain, m_settings.appId);
    setShortLinkService(m_shortLinks.get());
#if QT_CONFIG(ssl)
    // The server is reached over TLS: its library and default configuration
    // are loaded on a worker, not by the session's first request on the UI
    // thread (which waits for them if it comes first).
    if (m_settings.apiBase().scheme() == u"https")
        m_tls = QtConcurrent::run(workerPool(), [] { QSslConfiguration::defaultConfiguration(); });
#endif
    step(QStringLiteral("cloudApp"));

    // 6. The key-value containers: the default one, then the named ones in
    // order, their files read and parsed on the store's loaders. The window
    // does not wait for a big one (the cached product lists): whoever reads
    // a container waits for its own file alone.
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
    if (!m_store->openAllInBackground(containerNames())) {
        qCWarning(lcApp) << "start-up: a key-value container cannot be opened";
        co_return false;
    }
    step(QStringLiteral("containers"));

    // 7. The locale.
    settleLocale();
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
    if (!m_settings.signInUrl.isEmpty() && !m_settings.firebaseWebApiKey.isEmpty())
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
    // Every controller is built here and handed what it uses; the ones that
    // refer to each other are built first and handed each other. The
    // language service is one of them; it is set up with the root settings.
    m_language = std::make_unique<LanguageService>(m_store->container(Containers::language));
    m_controllers.shops = std::make_unique<ShopController>();
    ShopController *shops = m_controllers.shops.get();
    // The reference lists; the printer settings keep their templates in its
    // printer list.
    auto settingController
        = std::make_unique<SettingController>(m_store->container(QStringLiteral("printers")));
    settingController->setSettingsContainer(m_store->container(QStringLiteral("settings")));
    SettingController *referenceData = settingController.get();
    connect(Translator::instance(), &Translator::languageChanged, referenceData,
        &SettingController::relabelOrderStatuses);
    // The returns' and deliveries' tables follow the language.
    connect(Translator::instance(), &Translator::languageChanged, settingController.get(),
        &SettingController::shipmentTablesChanged);
    connect(Translator::instance(), &Translator::languageChanged, settingController.get(),
        &SettingController::refreshRoles);
    // The printer settings and pushed print requests.
    m_printerSettings = std::make_unique<PrinterSettings>(
        m_store->container(QStringLiteral("printer")), settingController.get());
    PrinterSettings::setInstance(m_printerSettings.get());
    m_pushPrinting = std::make_unique<PushPrinting>(m_printerSettings.get(),
        [this] { return m_language ? m_language->loadLanguageFromBox() : QStringLiteral("en"); });
    NotificationController::Dependencies notifications;
    notifications.printing = m_pushPrinting.get();
    notifications.store = m_store.get();
    notifications.notifier = m_notifier.get();
    notifications.messages = MessageService::instance();
    notifications.session = m_notificationSession.get();
    notifications.openRoute = [](const QString &route) { Navigation::to(route); };
    // Routes come from the server and from push messages: only the
    // program's own open.
    notifications.isKnownRoute = [](const QString &route) { return RouteTable::match(route).found(); };
    // A "chat" push: the newest messages of its conversation, merged into
    // the chat's list (the chat controller is registered below).
    notifications.loadLatestChatMessages = [](QList<qint64> chatIds) -> QCoro::Task<> {
        if (ChatController *chats = ChatController::instance())
            co_await chats->loadLatestMessagesFromServer(std::move(chatIds));
    };
    auto notificationController = std::make_unique<NotificationController>(std::move(notifications));
    AuthController::Dependencies sessionUses;
    sessionUses.secrets = m_secrets.get();
    sessionUses.signIn = m_signIn.get();
    sessionUses.messaging = m_messaging.get();
    sessionUses.analytics = m_analytics.get();
    sessionUses.picker = m_picker.get();
    sessionUses.remoteConfig = m_remoteConfig.get();
    sessionUses.language = m_language.get();
    sessionUses.messages = MessageService::instance();
    sessionUses.notifications = notificationController.get();
    sessionUses.shopController = shops;
    m_controllers.auth = std::make_unique<AuthController>(sessionUses);
    AuthController *session = m_controllers.auth.get();
    m_notificationSession->auth = session;
    m_notificationSession->shops = shops;
    m_controllers.data
        = std::make_unique<DataController>(DataController::Dependencies { .objects = m_objectBox,
            .shops = shops,
            .auth = session,
            .config = m_store->container(Containers::config) });
    DataController *hub = m_controllers.data.get();
    shops->setDataController(hub);
    installImageMatching(hub);
    // The home sections' lists, restored from their containers.
    m_controllers.sells = std::make_unique<SellController>(m_store->open(QStringLiteral("sells")));
    m_controllers.categories = std::make_unique<CategoryCache>(m_store->open(QStringLiteral("settings")));
    m_controllers.sells->setCategoryCache(m_controllers.categories.get());
    m_controllers.sells->setNewShopsLoader([shops = QPointer<ShopController>(shops)] {
        if (shops)
            shops->loadNewShops(true);
    });
    // The reference lists hand the staff roles to the hub and the shop
    // types' categories to the cache; the lists kept in "settings" first.
    referenceData->setDataController(hub);
    referenceData->setAuthController(session);
    referenceData->setCategoryCache(m_controllers.categories.get());
    referenceData->restoreLists();
    shops->restoreShops(m_store->open(QStringLiteral("shops")));
    shops->setRoutesContainer(m_store->container(Containers::routes));
    // The income statement's export is built on the service's host.
    shops->setServiceBase(m_settings.apiBase());
    m_controllers.shopSearch = std::make_unique<ShopSearchController>(m_store->container(), shops);
    {
        ShopController::Sharing sharing;
        sharing.webHost = m_settings.webHost;
        QPointer<LanguageService> language(m_language.get());
        sharing.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        sharing.buildLink = sharedLink;
        shops->setSharing(std::move(sharing));
    }
    m_controllers.users = std::make_unique<UserController>(session);
    // What one person looked up, worked in or kept to reopen goes at their
    // sign-out: the next person starts with none of it.
    connect(session, &AuthController::signedOut, m_controllers.users.get(), &UserController::forget);
    connect(session, &AuthController::signedOut, shops, &ShopController::forgetBusiness);
    {
        // The address book's people; a guest's book is not read.
        m_addressBook = std::make_unique<AddressBook>();
        AddressBook::setInstance(m_addressBook.get());
        ContactController::Dependencies contactUses;
        contactUses.book = m_addressBook.get();
        QPointer<AuthController> reader(session);
        contactUses.isLogged = [reader] { return reader && reader->isLogged(); };
        contactUses.match
            = [](QStringList numbers) { return ContactController::matchOnServer(std::move(numbers)); };
        contactUses.container
            = [containers = m_store.get()] { return containers->open(QStringLiteral("contacts")); };
        m_controllers.contacts = std::make_unique<ContactController>(std::move(contactUses));
    }
    {
        // The visits page reads the current shop and reloads the shop's
        // staff through the data hub.
        ViewController::Dependencies visits;
        QPointer<ShopController> currentShop(shops);
        visits.currentShopId = [currentShop] { return currentShop ? currentShop->currentShopId() : 0; };
        QPointer<DataController> hub(m_controllers.data.get());
        visits.offline = [hub] { return hub && hub->isOffline(); };
        visits.loadStaff = [hub](qint64 shopId) {
            if (hub)
                startDetached(hub->loadAdministrators(shopId), QStringLiteral("Loading the shop's staff"));
        };
        visits.fetchStaff = [hub](qint64 shopId) {
            if (hub)
                startDetached(
                    hub->getAdministratorsFromServer(shopId), QStringLiteral("Fetching the shop's staff"));
        };
        visits.refreshShop = [currentShop] {
            if (!currentShop)
                return;
            ShopFetchQuery query;
            query.refresh = true;
            query.today = query.week = query.month = query.year = true;
            startDetached(currentShop->getShop(QString::number(currentShop->currentShopId()), query),
                QStringLiteral("Refreshing the shop"));
        };
        m_controllers.views = std::make_unique<ViewController>(std::move(visits));
    }

    // The data hub over the object store, first of the controllers.
    m_registry->putEager(std::move(m_controllers.data));
    m_registry->putEager(std::move(settingController));
    // The notification handler first: the session hands it push messages
    // from its start hook on.
    m_registry->putEager(std::move(notificationController));
    m_registry->putEager(std::move(m_controllers.auth));
    // Sign-out builds the non-permanent controllers afresh at their next use.
    connect(session, &AuthController::signedOut, this, [this] { m_registry->dropInstances(); });
    connect(session, &AuthController::sessionCleared, this, [this] { m_registry->dropInstances(); });
    step(QStringLiteral("session"));
    ContactController *friends = m_registry->putEager(std::move(m_controllers.contacts));
    connect(session, &AuthController::signedOut, friends, &ContactController::forget);
    step(QStringLiteral("contacts"));
    // The buyer's follows, wishes, wills and feed. "followes" and "feeds"
    // are opened at their first use.
    KvStore *containers = m_store.get();
    FollowController *follows = m_registry->putEager(std::make_unique<FollowController>(
        [containers] { return containers->open(QStringLiteral("followes")); }));
    connect(session, &AuthController::followFiled, follows, &FollowController::addMyFollow);
    WishController *wishes = nullptr;
    {
        WishController::Dependencies wishUses;
        wishUses.container = m_store->container(QStringLiteral("wishes"));
        wishUses.webHost = m_settings.webHost;
        wishUses.shareLink = [host = m_settings.webHost](qint64 id, const QString &language) {
            return RecordRoutes::wishShareLink(host, id, language);
        };
        QPointer<LanguageService> language(m_language.get());
        wishUses.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        wishUses.buildLink = sharedLink;
        wishes = m_registry->putEager(std::make_unique<WishController>(std::move(wishUses)));
        connect(session, &AuthController::signedOut, wishes, &WishController::forgetWishes);
        connect(session, &AuthController::wishFiled, wishes, &WishController::addMyWish);
    }
    WillController *wills
        = m_registry->putEager(std::make_unique<WillController>(m_store->container(QStringLiteral("will"))));
    {
        FeedController::Dependencies feedUses;
        feedUses.feeds = [containers] { return containers->open(QStringLiteral("feeds")); };
        feedUses.filter = m_store->container(QStringLiteral("filter"));
        feedUses.store = [objects = m_objectBox] { return objects ? objects->store : nullptr; };
        m_registry->putEager(std::make_unique<FeedController>(std::move(feedUses)));
    }
    // The stock's branch filter, which the order form and its stock grid read.
    // The listing search, over the market's category choice.
    m_registry->putEager(std::make_unique<FilterController>(
        m_store->open(QStringLiteral("filter")), m_controllers.sells.get()));
    StockController *stocks
        = m_registry->putEager(std::make_unique<StockController>(StockController::Dependencies { .data = hub,
            .shops = shops,
            .serviceBase = m_settings.apiBase(),
            .messages = MessageService::instance() }));
    shops->setOwnBranchChooser([stocks = QPointer<StockController>(stocks)](const Warehouse &branch) {
        if (stocks)
            stocks->chooseBranch(branch);
    });
    {
        // The catalogue: its lists live in "products"; shares and links take
        // the service's web host and the language setting.
        ProductController::Dependencies catalogue;
        catalogue.hub = hub;
        catalogue.shops = shops;
        catalogue.container = m_store->container(QStringLiteral("products"));
        catalogue.messages = MessageService::instance();
        catalogue.webHost = m_settings.webHost;
        catalogue.beforeRestore = m_options.beforeRestore;
        catalogue.productSaved
            = [market = QPointer<SellController>(m_controllers.sells.get())](const Product &saved) {
                  if (market)
                      market->productChanged(saved);
              };
        QPointer<LanguageService> language(m_language.get());
        catalogue.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        catalogue.buildLink = sharedLink;
        Registry *collectionRegistry = m_registry.get();
        catalogue.addToCollection
            = [collectionRegistry](const Collection &collection, const Product &product) {
                  if (CollectionController *collections = collectionRegistry->find<CollectionController>())
                      collections->addProductToCollection(collection, product);
              };
        catalogue.newCollection = [collectionRegistry] {
            return CollectionController::openFormAndWait(
                collectionRegistry->find<CollectionController>(), QStringLiteral("/collection?"));
        };
        // The home tabs, and links to products of other sites as drafts.
        NavController::Dependencies navUses;
        navUses.box = m_store->container(Containers::nav);
        navUses.feed = m_registry->find<FeedController>();
        navUses.wishes = wishes;
        navUses.messages = MessageService::instance();
        navUses.user
            = [session = QPointer<AuthController>(session)] { return session ? session->user() : User(); };
        navUses.setProduct = [collectionRegistry](const Product &draft) {
            collectionRegistry->find<ProductController>()->setProduct(draft);
        };
        navUses.webHost = m_settings.webHost;
        navUses.shortLinkDomain = m_settings.shortLinkDomain;
        NavController *nav = m_registry->putEager(std::make_unique<NavController>(std::move(navUses)));
        catalogue.loadFromUrl = [nav = QPointer<NavController>(nav)](const QString &link) {
            if (nav)
                nav->openLink(link);
        };
        catalogue.openLinkDialog = [nav = QPointer<NavController>(nav)] {
            if (nav)
                nav->requestLinkDialog();
        };
        ProductController *catalogueController
            = m_registry->putEager(std::make_unique<ProductController>(std::move(catalogue)));
        // The collections: their lists live in "collections".
        CollectionController::Dependencies collectionUses;
        collectionUses.hub = hub;
        collectionUses.shops = shops;
        collectionUses.session = session;
        collectionUses.products = catalogueController;
        collectionUses.container = m_store->container(QStringLiteral("collections"));
        collectionUses.messages = MessageService::instance();
        collectionUses.shareLink = [host = m_settings.webHost](qint64 id, const QString &language) {
            return RecordRoutes::collectionShareLink(host, id, language);
        };
        collectionUses.language
            = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        collectionUses.languageCodes = [settings = QPointer<SettingController>(referenceData)] {
            QStringList codes;
            if (settings)
                for (const Language &l : settings->languages())
                    codes.append(l.code);
            return codes;
        };
        collectionUses.buildLink = sharedLink;
        collectionUses.sellCollectionChanged
            = [market = QPointer<SellController>(m_controllers.sells.get())](const Collection &collection) {
                  if (market)
                      market->collectionChanged(collection);
              };
        collectionUses.wishCollectionChanged
            = [wishes = QPointer<WishController>(wishes)](const Collection &collection) {
                  if (wishes)
                      wishes->collectionChanged(collection);
              };
        collectionUses.willCollectionChanged
            = [wills = QPointer<WillController>(wills)](const Collection &collection) {
                  if (wills)
                      wills->collectionChanged(collection);
              };
        collectionUses.addMyWish = [wishes = QPointer<WishController>(wishes)](const Wish &wish) {
            if (wishes)
                wishes->addMyWish(wish);
        };
        CollectionController *collectionList
            = m_registry->putEager(std::make_unique<CollectionController>(std::move(collectionUses)));
        // A deleted collection's wishes leave the user's own.
        connect(collectionList, &CollectionController::collectionDeleted, wishes,
            &WishController::forgetCollection);
        // The orders: the counter's current order and the shop's order lists.
        OrderController::Dependencies orders;
        orders.data = hub;
        orders.shops = shops;
        orders.objects = m_objectBox;
        orders.orders = m_store->container(QStringLiteral("orders"));
        orders.outbox = m_store->container(QStringLiteral("outbox"));
        orders.messages = MessageService::instance();
        orders.isShopAdmin = [] { return hasRole(); };
        QPointer<AuthController> user(session);
        orders.reloadUser = [user] {
            if (user)
                startDetached(user->loadUser(), QStringLiteral("Reloading the profile after a payment"));
        };
        orders.serviceBase = m_settings.apiBase();
        orders.webHost = m_settings.webHost;
        QPointer<RemoteConfig> config(m_remoteConfig.get());
        orders.countTrackables
            = [config] { return config && config->getBool(QStringLiteral("count_trackables")); };
        orders.beforeRestore = m_options.beforeRestore;
        // The order form hands its order back to whoever opened it.
        Registry *formRegistry = m_registry.get();
        orders.openForm = [formRegistry](QString route) {
            return OrderController::openFormAndWait(formRegistry->find<OrderController>(), std::move(route));
        };
        OrderController *orderLists
            = m_registry->putEager(std::make_unique<OrderController>(std::move(orders)));
        connect(session, &AuthController::signedOut, orderLists, &OrderController::forgetMyOrders);
        // The return and the delivery that the order card starts.
        const auto workflowUses = [&](const QString &container) {
            ListDependencies uses;
            uses.data = hub;
            uses.shops = shops;
            uses.objects = m_objectBox;
            uses.container = m_store->container(container);
            uses.outbox = m_store->container(QStringLiteral("outbox"));
            uses.messages = MessageService::instance();
            uses.isShopAdmin = [] { return hasRole(); };
            uses.can = [](const QString &action, const QString &resource) { return can(action, resource); };
            uses.serviceBase = m_settings.apiBase();
            uses.webHost = m_settings.webHost;
            // The branches chosen with the stock pages' branch button: the
            // partners' local pages and the forms' offline pickers read them.
            uses.chosenBranches = [] {
                const StockController *stocks = StockController::instance();
                return stocks ? stocks->chosenBranchIds() : QList<qint64> {};
            };
            return uses;
        };
        m_registry->putEager(std::make_unique<ReturnController>(workflowUses(QStringLiteral("returns"))));
        m_registry->putEager(
            std::make_unique<DeliveryController>(workflowUses(QStringLiteral("deliveries"))));
        m_registry->putEager(std::make_unique<ReceiverController>());
        // The expenses and the promotions.
        m_registry->putEager(std::make_unique<ExpenseController>(workflowUses(QStringLiteral("expenses"))));
        {
            auto promotions
                = std::make_unique<PromotionController>(workflowUses(QStringLiteral("promotions")));
            LanguageService *language = m_language.get();
            // A stored language the promotion's texts are not kept in (a
            // device language) falls back to English, so that what is typed
            // in the English fields names the promotion.
            promotions->setLanguageSource([language] {
                const QString code = language ? language->loadLanguageFromBox() : QString();
                const SettingController *settings = SettingController::instance();
                if (settings)
                    for (const Language &offered : settings->languages())
                        if (offered.code == code)
                            return code;
                return QStringLiteral("en");
            });
            m_registry->putEager(std::move(promotions));
        }
        // The purchases from suppliers and the supplies received against them.
        m_registry->putEager(std::make_unique<PurchaseController>(workflowUses(QStringLiteral("purchases"))));
        m_registry->putEager(std::make_unique<BatchController>(workflowUses(QStringLiteral("batches"))));
        // The shop's branches and staff.
        const auto allows
            = [](const QString &action, const QString &resource) { return can(action, resource); };
        m_registry->putEager(
            std::make_unique<WarehouseController>(WarehouseController::Dependencies { .data = hub,
                .shops = shops,
                .container = m_store->container(QStringLiteral("warehouses")),
                .messages = MessageService::instance(),
                .can = allows,
                .location = m_store->container(QStringLiteral("location")),
                .outbox = m_store->container(QStringLiteral("outbox")) }));
        m_registry->putEager(
            std::make_unique<AdministratorController>(AdministratorController::Dependencies { .data = hub,
                .shops = shops,
                .container = m_store->container(QStringLiteral("admin")),
                .messages = MessageService::instance(),
                .can = allows,
                .showOrdersOf = [r = m_registry.get()](const Administrator &member) {
                    if (OrderController *orders = r->find<OrderController>()) {
                        orders->creators = { member };
                        Q_EMIT orders->filtersChanged();
                    }
                } }));
        // The shop's customers and suppliers.
        m_registry->putEager(std::make_unique<CustomerController>(workflowUses(QStringLiteral("customers"))));
        m_registry->putEager(std::make_unique<SupplierController>(workflowUses(QStringLiteral("suppliers"))));
    }
    {
        // The data import sends each kind through its own controller's
        // re-send.
        Registry *r = m_registry.get();
        DataImport::Dependencies importing;
        importing.store = m_objectBox->store;
        importing.outbox = m_store->container(QStringLiteral("outbox"));
        importing.sendOrder
            = [r](Order o) { return resendThrough(r->find<OrderController>(), std::move(o)); };
        importing.sendDelivery
            = [r](Delivery d) { return resendThrough(r->find<DeliveryController>(), std::move(d)); };
        importing.sendPurchase
            = [r](Purchase p) { return resendThrough(r->find<PurchaseController>(), std::move(p)); };
        importing.sendExpense
            = [r](Expense e) { return resendThrough(r->find<ExpenseController>(), std::move(e)); };
        importing.sendProduct
            = [r](Product p) { return resendThrough(r->find<ProductController>(), std::move(p)); };
        importing.sendCollection
            = [r](Collection c) { return resendThrough(r->find<CollectionController>(), std::move(c)); };
        importing.sendSupply
            = [r](Batch b) { return resendThrough(r->find<BatchController>(), std::move(b)); };
        importing.sendStock
            = [r](Stock s) { return resendThrough(r->find<StockController>(), std::move(s)); };
        importing.sendCustomer
            = [r](Customer c) { return resendThrough(r->find<CustomerController>(), std::move(c)); };
        importing.sendBranch
            = [r](Warehouse w) { return resendThrough(r->find<WarehouseController>(), std::move(w)); };
        importing.sendPromotion
            = [r](Promotion p) { return resendThrough(r->find<PromotionController>(), std::move(p)); };
        m_registry->putEager(std::make_unique<DataImport>(std::move(importing)));
    }
    {
        // The buyer's basket, checkout and wallet: their containers, the
        // session, the buyer's orders, the cached shops.
        CartDependencies buying;
        buying.groups = m_store->container(QStringLiteral("groups"));
        buying.carts = m_store->container(QStringLiteral("carts"));
        buying.payments = m_store->container(QStringLiteral("payments"));
        buying.messages = MessageService::instance();
        buying.wait = m_options.paymentWait;
        QPointer<AuthController> buyer(session);
        buying.isLogged = [buyer] { return buyer && buyer->isLogged(); };
        buying.user = [buyer] { return buyer ? buyer->user() : User(); };
        buying.reloadUser = [buyer] {
            if (buyer)
                startDetached(buyer->loadUser(), QStringLiteral("Reloading the profile after a payment"));
        };
        Registry *buyingRegistry = m_registry.get();
        buying.reloadBuyerOrders = [buyingRegistry] {
            OrderController *orders = buyingRegistry->find<OrderController>();
            orders->myPagination = Pagination();
            Q_EMIT orders->changed();
            startDetached(orders->searchOrdersFromServer(), QStringLiteral("Reloading the buyer's orders"));
        };
        QPointer<ShopController> cachedShops(shops);
        buying.cachedShop = [cachedShops](qint64 shopId) -> std::optional<Shop> {
            if (cachedShops)
                for (const Shop &shop : cachedShops->knownShops())
                    if (shop.id == shopId)
                        return shop;
            return std::nullopt;
        };
        // The saved addresses and the cities: their controllers come later,
        // and are found when checkout asks.
        buying.savedAddresses = [] {
            const AddressController *book = AddressController::instance();
            return book ? book->addresses() : QList<Address> {};
        };
        buying.knownCities = [] {
            const LocationController *places = LocationController::instance();
            return places ? places->cities() : QList<City> {};
        };
        buying.searchCities = [] {
            if (LocationController *places = LocationController::instance())
                places->reloadCities();
        };
        QPointer<SettingController> methods(referenceData);
        // The checkout's method row follows the list once it has come.
        buying.loadPaymentMethods = [methods, buyingRegistry] {
            auto load = [](QPointer<SettingController> methods, Registry *registry) -> QCoro::Task<> {
                if (!methods)
                    co_return;
                co_await methods->searchPaymentMethodsFromServer();
                registry->find<GroupController>()->refreshCheckoutGroup();
            };
            startDetached(load(methods, buyingRegistry), QStringLiteral("Loading the payment methods"));
        };
        QPointer<Analytics> analytics(m_analytics.get());
        buying.logEvent = [analytics](QString name, QVariantMap parameters) {
            if (analytics)
                startDetached(analytics->logEvent(std::move(name), std::move(parameters)),
                    QStringLiteral("Analytics event"));
        };
        GroupController *basket = m_registry->putEager(std::make_unique<GroupController>(buying));
        m_registry->putEager(std::make_unique<CartController>(buying.carts));
        m_registry->putEager(std::make_unique<PaymentController>(buying));
        connect(session, &AuthController::signedOut, basket, [basket, registry = m_registry.get()] {
            basket->forgetHistory();
            registry->find<CartController>()->setCarts({});
        });
    }

    {
        // The conversations, kept in "chats"; sign-out forgets them.
        ChatController::Dependencies chat;
        chat.box = m_store->container(QStringLiteral("chats"));
        QPointer<LanguageService> language(m_language.get());
        chat.language
            = [language] { return language ? language->loadLanguageFromBox() : QStringLiteral("en"); };
        ChatController *chats = m_registry->putEager(std::make_unique<ChatController>(std::move(chat)));
        connect(session, &AuthController::signedOut, chats, &ChatController::forget);
        connect(session, &AuthController::sessionCleared, chats, &ChatController::forget);
    }

    {
        // The saved addresses, and the places the forms offer: "country"
        // opens when the countries are first read.
        m_registry->putEager(
            std::make_unique<AddressController>(m_store->container(QStringLiteral("address"))));
        LocationController::Dependencies places;
        places.location = m_store->container(QStringLiteral("location"));
        places.country = [containers] { return containers->open(QStringLiteral("country")); };
        m_registry->putEager(std::make_unique<LocationController>(std::move(places)));
        // The map picker and its geocoder, which opens its container and
        // registers when a map or a location field first needs it.
        NominatimSettings geocoding;
        geocoding.container
            = [containers] { return containers->open(QStringLiteral("nominatim_geocoding")); };
        geocoding.network = m_network.get();
        geocoding.server = m_settings.geocoderUrl;
        geocoding.allowPlainHttp = m_settings.allowPlainHttp;
        QPointer<LanguageService> language(m_language.get());
        geocoding.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        geocoding.now = m_options.clock;
        NominatimGeocoding::configure(std::move(geocoding));
        MapView::Defaults maps;
        maps.tileTemplate = m_settings.mapTilesUrl;
        maps.cacheFolder = QDir(m_folder).filePath(QStringLiteral("tiles"));
        maps.network = m_network.get();
        maps.allowPlainHttp = m_settings.allowPlainHttp;
        MapView::setDefaults(std::move(maps));
        m_placePicker = std::make_unique<MapPlacePicker>();
        PlacePicker::setInstance(m_placePicker.get());
        MapPlacePicker::setInstance(m_placePicker.get());
        if (!m_settings.positionLog.isEmpty()) {
            m_geolocation = std::make_unique<QtGeolocation>(m_settings.positionLog);
            Geolocation::setInstance(m_geolocation.get());
        }
        // The user's withdrawals, kept in "withdraw", and the adverts kept
        // in the default container.
        WithdrawController::Dependencies withdrawing;
        withdrawing.box = m_store->container(QStringLiteral("withdraw"));
        withdrawing.messages = MessageService::instance();
        QPointer<AuthController> earner(session);
        withdrawing.available = [earner] {
            return earner ? earner->user().referralBalance + earner->user().salesBalance : 0.0;
        };
        withdrawing.reloadUser = [earner] {
            if (earner)
                startDetached(earner->loadUser(), QStringLiteral("Reloading the profile after a withdrawal"));
        };
        withdrawing.minimum = [config = QPointer<RemoteConfig>(m_remoteConfig.get())] {
            return config ? config->getDouble(QStringLiteral("quorvel_min_withdrawal")) : 0.0;
        };
        WithdrawController *withdrawals
            = m_registry->putEager(std::make_unique<WithdrawController>(std::move(withdrawing)));
        connect(session, &AuthController::signedOut, withdrawals, &WithdrawController::forget);
        m_registry->putEager(std::make_unique<AdController>(m_store->container()));
    }

    // 11. The first route: the stored one, else "/".
    const QString stored = storedString(m_store->container(Containers::routes), ContainerKeys::current);
    qCDebug(lcApp).noquote() << QStringLiteral("route go ")
            + (stored.isEmpty() ? QStringLiteral("null") : logText(stored));
    m_initialRoute = stored.isEmpty() ? QStringLiteral("/") : stored;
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
    m_language->setReloadSettings([settings = QPointer<SettingController>(referenceData)] {
        if (settings)
            settings->loadReferenceLists();
    });
    LanguageService::setInstance(m_language.get());
    // The permission checks read the current shop, its staff member and the
    // staff list from the controllers that hold them.
    m_context = std::make_unique<AppRecordContext>(shops, hub, session);
    RecordContext::install(m_context.get());
    HomeBinding::dependencies(*m_registry, m_controllers);
    KvContainer *routes = m_store->container(Containers::routes);
    // A page that needs a right opens only for someone who has it, whether
    // a button, a link or a typed route leads there.
    const auto allows = [staff = QPointer<AdministratorController>(
                             m_registry->find<AdministratorController>())](const RouteMatch &route) {
        if (route.entry.page != u"AdministratorPage" || !staff)
            return true;
        if (staff->mayOpen(route.params.value(QStringLiteral("administratorId")).toString()))
            return true;
        MessageService::instance()->showError(tr_("You are not allowed to do this."));
        return false;
    };
    m_router = std::make_unique<Router>(
        Router::Guard { [signedInSession] { return signedInSession && signedInSession->isLogged(); },
            [routes] { return storedString(routes, ContainerKeys::current); }, allows });
    m_router->setRebind([this] { HomeBinding::dependencies(*m_registry, m_controllers); });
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
    step(QStringLiteral("rootSettings"));

    // 15. The root application on the first route.
    applyLocale(m_localeName);
    if (m_options.showWindow && !loadWindow())
        co_return false;
    m_router->offAll(m_initialRoute);
    step(QStringLiteral("rootApp"));
    co_return true;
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
        translator->loadTables();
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
    m_engine->load(QUrl(m_options.mainQml));
    if (m_engine->rootObjects().isEmpty()) {
        qCWarning(lcApp) << "start-up: the main window cannot be loaded";
        return false;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst())) {
        connect(window, &QQuickWindow::frameSwapped, this, &StartUp::firstFrame, Qt::SingleShotConnection);
        window->requestUpdate();
    }
    return true;
}
