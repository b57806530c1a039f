// Start-up's wiring of the session and the shop's shared state: the
// reference lists, printing, notifications, the session, the data hub,
// the current shop, the home sections, the contacts and the visits.

#include "app/StartUp.h"

#include "app/StartUpWiring.h"
#include "app/bindings/HomeBinding.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/ContactController.h"
#include "controllers/ContainerKeys.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/SettingController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/ObjectBox.h"
#include "features/cart/controllers/GroupController.h"
#include "features/chat/ChatApp.h"
#include "features/listings/controllers/SellController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/printing/pages/PushPrinting.h"
#include "features/profiles/controllers/UserController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "features/shop/controllers/ViewController.h"
#include "features/shop/pages/PrintStation.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/AddressBook.h"
#include "platform/kvstore/KvStore.h"
#include "providers/FollowProvider.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "providers/SellProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"
#include "utils/RouteTable.h"

#include <QPointer>
#include <utility>

QCoro::Task<QString> StartUp::sharedLink(
    QString description, QString image, QString title, QString link, bool shortLink)
{
    const RemoteConfig *config = RemoteConfig::instance();
    QString key = config ? config->getString(QStringLiteral("firebase_web_api_key")) : QString();
    return buildDynamicLinks(std::move(description), std::move(image), std::move(title), std::move(link),
        shortLink, shortLinkService(), std::move(key));
}

// The controllers every other area is handed come first.
void StartUp::wireSession(Wired &w)
{
    // Every controller is built here and handed what it uses; the ones that
    // refer to each other are built first and handed each other. The
    // language service is one of them; it is set up with the root settings.
    m_language = std::make_unique<LanguageService>(m_store->container(Containers::language));
    // The reference lists; the printer settings keep their templates in its
    // printer list.
    auto settingController = std::make_unique<SettingController>(SettingController::Dependencies {
        .printers = m_store->container(QStringLiteral("printers")), .home = &HomeProvider::instance() });
    settingController->setSettingsContainer(m_store->container(QStringLiteral("settings")));
    SettingController *referenceData = settingController.get();
    {
        // The current shop; a business page's shop adds its own categories
        // to the reference lists.
        ShopController::Dependencies shopUses;
        shopUses.messages = MessageService::instance();
        shopUses.shopProvider = &ShopProvider::instance();
        shopUses.views = &ViewProvider::instance();
        shopUses.users = &UserProvider::instance();
        shopUses.remoteText = [config = QPointer<RemoteConfig>(m_remoteConfig.get())](
                                  const QString &key) { return config ? config->getString(key) : QString(); };
        shopUses.loadShopTypes = [settings = QPointer<SettingController>(referenceData)](qint64 shopId) {
            if (settings)
                settings->loadShopTypes(true, double(shopId));
        };
        m_controllers.shops = std::make_unique<ShopController>(std::move(shopUses));
    }
    ShopController *shops = m_controllers.shops.get();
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
    m_printerSettings->setServer(&HomeProvider::instance());
    PrinterSettings::setInstance(m_printerSettings.get());
    // A pushed record joins the shop's orders and the hub's stock, which are
    // built after the session: found when a record arrives.
    PushPrinting::Lists pushedInto {
        .addOrder =
            [](const Order &order) {
                if (OrderController *orders = OrderController::instance())
                    orders->addShopOrder(order);
            },
        .addStock =
            [](const Stock &stock) {
                if (DataController *hub = DataController::instance())
                    hub->addStock(stock);
            },
    };
    m_pushPrinting = std::make_unique<PushPrinting>(
        m_printerSettings.get(), MessageService::instance(),
        [this] { return m_language ? m_language->loadLanguageFromBox() : QStringLiteral("en"); },
        std::move(pushedInto), BluetoothPrompt::instance());
    NotificationController::Dependencies notifications;
    notifications.printing = m_pushPrinting.get();
    notifications.store = m_store.get();
    notifications.server = &NotificationProvider::instance();
    notifications.orders = &OrderProvider::instance();
    notifications.home = &HomeProvider::instance();
    notifications.notifier = m_notifier.get();
    notifications.messages = MessageService::instance();
    notifications.session = m_notificationSession.get();
    notifications.openRoute = [](const QString &route) { Navigation::to(route); };
    // Routes come from the server and from push messages: only the
    // program's own open.
    notifications.isKnownRoute = [](const QString &route) { return RouteTable::match(route).found(); };
    // A "chat" push: the newest messages of its conversation, merged into
    // the chat's list (the chat controller is registered below).
    notifications.loadLatestChatMessages
        = [registry = m_registry.get()](QList<qint64> chatIds) -> QCoro::Task<> {
        if (!registry->isRegistered<ChatController>())
            co_return;
        QPointer<ChatController> chats = registry->find<ChatController>();
        if (chats)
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
    sessionUses.users = &UserProvider::instance();
    sessionUses.shopsServer = &ShopProvider::instance();
    sessionUses.follows = &FollowProvider::instance();
    sessionUses.checkoutAfterSignIn
        = [registry = m_registry.get()] { registry->find<GroupController>()->createOrders(); };
    m_controllers.auth = std::make_unique<AuthController>(sessionUses);
    AuthController *session = m_controllers.auth.get();
    shops->setAuthController(session);
    m_notificationSession->auth = session;
    m_notificationSession->shops = shops;
    // The print page's station, which its page makes.
    PrintStation::setDefaults(
        { .messaging = m_messaging.get(), .shops = shops, .messages = MessageService::instance() });
    m_controllers.data
        = std::make_unique<DataController>(DataController::Dependencies { .objects = m_objectBox,
            .shops = shops,
            .auth = session,
            .config = m_store->container(Containers::config),
            .servers = programHubServers() });
    DataController *hub = m_controllers.data.get();
    // The lists of the kinds the features keep in the store, before any
    // page or controller asks for one.
    for (const FeatureEntry &e : featureEntries())
        if (e.hubLists)
            e.hubLists(*hub);
    shops->setDataController(hub);
    installImageMatching(hub);
    // The home sections' lists, restored from their containers.
    m_controllers.sells = std::make_unique<SellController>(
        SellController::Dependencies { .box = m_store->open(QStringLiteral("sells")),
            .sells = &SellProvider::instance(),
            .home = &HomeProvider::instance() });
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
    m_controllers.shopSearch = std::make_unique<ShopSearchController>(
        ShopSearchController::Dependencies { .box = m_store->container(),
            .shops = shops,
            .shopProvider = &ShopProvider::instance(),
            .searchRadius = [config = QPointer<RemoteConfig>(m_remoteConfig.get())] {
                return config ? config->getDouble(QStringLiteral("max_search_radius")) : 0.0;
            } });
    {
        ShopController::Sharing sharing;
        sharing.webHost = m_settings.webHost;
        QPointer<LanguageService> language(m_language.get());
        sharing.language = [language] { return language ? language->loadLanguageFromBox() : QString(); };
        sharing.buildLink = sharedLink;
        shops->setSharing(std::move(sharing));
    }
    m_controllers.users = std::make_unique<UserController>(UserController::Dependencies {
        .auth = session, .users = &UserProvider::instance(), .uploads = &UploadProvider::instance() });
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
        contactUses.match = [users = &UserProvider::instance()](QStringList numbers) {
            return ContactController::matchOnServer(users, std::move(numbers));
        };
        contactUses.container
            = [containers = m_store.get()] { return containers->open(QStringLiteral("contacts")); };
        m_controllers.contacts = std::make_unique<ContactController>(std::move(contactUses));
    }
    {
        // The visits page reads the current shop and reloads the shop's
        // staff through the data hub.
        ViewController::Dependencies visits;
        visits.visits = &ViewProvider::instance();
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
    w.shops = shops;
    w.referenceData = referenceData;
    w.session = session;
    w.hub = hub;
    w.friends = friends;
}
