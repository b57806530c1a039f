#pragma once

#include "app/bindings/HomeBinding.h"
#include "platform/cloud/CloudSettings.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AddressBook;
struct RegistryLookup;
class DataController;
class ImageMatching;
class AccountPicker;
class Analytics;
class AppRecordContext;
class CredentialService;
class CredentialStore;
class KeychainCredentialStore;
class LocalNotifier;
class MapPlacePicker;
class QtGeolocation;
class Messaging;
class NotificationSession;
class PrinterSettings;
class PushPrinting;
class SignInProvider;
namespace objectstore {
class Store;
}
namespace objectbox {
class ObjectBox;
}
class KvStore;
class LanguageService;
class InstanceGuard;
class QNetworkAccessManager;
class PictureCache;
class ProgramServices;
class QQmlApplicationEngine;
class QQmlComponent;
class Registry;
class RemoteConfig;
class Router;
class ShortLinks;
class ThemeService;

// The program's start: every service the screens rely on, in one fixed
// order, then the window on the first route. Owns what it starts for the
// whole run.
class StartUp : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString dataFolder; // containers, legacy database, remote cache; empty: the data folder
        std::optional<CloudSettings> settings; // empty: read from the file and the environment
        std::optional<QLocale> deviceLocale; // empty: the system's
        bool showWindow = true; // false: everything but the window
        QString mainQml = QStringLiteral("qrc:/Quorvel/Main.qml");
        // The object store's folder; empty: "quorvel.db" in the documents
        // folder, or in dataFolder when one is given.
        QString objectStoreFolder;
        // false: the session's tokens are kept in memory for this run (tests).
        bool osCredentialStore = true;
        // With osCredentialStore, the service read and written in place of
        // the system's (tests).
        std::shared_ptr<CredentialService> credentialService = {};
        // Runs on the worker before the controllers' stored lists are
        // decoded; tests hold the restore with it.
        std::function<void()> beforeRestore = {};
        // Runs on a loader thread before a container's file is read, with
        // its name; tests hold a container's load with it.
        std::function<void(const QString &container)> beforeContainerLoad = {};
        // The wait before each payment check of the basket and the wallet;
        // empty: the event loop's timer (tests give a clock of their own).
        std::function<QCoro::Task<>(std::chrono::milliseconds delay)> paymentWait = {};
        // The local time the reverse geocoder's request rule and the
        // references made at the till read; empty: the system's (tests give
        // a clock of their own).
        std::function<QDateTime()> clock = {};
    };

    // The containers opened at start, in order, after the default one: the
    // session's, then those every feature's entry declares.
    static const QStringList &containerNames();
    // Those of them whose files are read once the window's first frame is
    // on screen (or at their first use, if sooner): the entries' big lists.
    static const QStringList &containersReadLater();
    // What breaks the rules of the features' entries (checkFeatureEntries(),
    // the session's containers among them), one line each; run() refuses to
    // start when there is any.
    static QStringList entryProblems();

    explicit StartUp(Options options, QObject *parent = nullptr);
    ~StartUp() override;

    // True once the window has been loaded (or every step ran, without a
    // window). False when an awaited step failed: the error is on the
    // console and no screen is shown.
    QCoro::Task<bool> run();

    // The steps in the order they ran.
    QStringList steps() const { return m_steps; }
    QString initialRoute() const { return m_initialRoute; }
    QString localeName() const { return m_localeName; }

    KvStore *store() const { return m_store.get(); }
    Router *router() const { return m_router.get(); }
    RemoteConfig *remoteConfig() const { return m_remoteConfig.get(); }
    ThemeService *themeService() const { return m_theme.get(); }
    LanguageService *languageService() const { return m_language.get(); }
    AppRecordContext *recordContext() const { return m_context.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    Registry &registry() const { return *m_registry; }
    // The platform services start-up owns and hands the controllers.
    CredentialStore *credentialStore() const { return m_secrets.get(); }
    SignInProvider *signInProvider() const { return m_signIn.get(); }
    Messaging *messaging() const { return m_messaging.get(); }
    Analytics *analytics() const { return m_analytics.get(); }
    AccountPicker *accountPicker() const { return m_picker.get(); }
    LocalNotifier *notifier() const { return m_notifier.get(); }
    std::shared_ptr<objectstore::Store> objectStore() const { return m_objectStore; }
    // The store service over that store.
    std::shared_ptr<objectbox::ObjectBox> objectBox() const { return m_objectBox; }
    // The legacy database's opening, started with the first frame (or at the
    // end of run() without a window), not awaited; none before.
    QFuture<bool> legacyDatabase() const { return m_idb; }
    // Remote configuration's set-up (started, not awaited).
    bool remoteConfigDone() const;

Q_SIGNALS:
    void stepDone(const QString &name);
    // The window's first frame is on screen.
    void firstFrame();
    // A second start on the data folder asked for this program: its window
    // (when it shows one) is raised.
    void broughtForward();

private:
    class SessionOfNotifications;
    struct Wired;
    void step(const QString &name);
    void serveWindowReading();
    // The controllers, area by area, in the order they are registered
    // (StartUpSession.cpp, StartUpBuyer.cpp, StartUpShop.cpp); the features'
    // own are in their entries (FeatureEntry::wire), the chat's in ChatApp.
    void wireSession(Wired &w);
    // The home tabs and the catalogue, over the stock (StartUpShop.cpp).
    void wireCatalogue(Wired &w);
    // The till's tag and what the shop's list controllers use, before the
    // shop's lists (StartUpShop.cpp).
    void wireListUses(Wired &w);
    // The shop's data import, after the shop's lists (StartUpShop.cpp).
    void wireImport(const RegistryLookup &registry);
    void wirePlaces(Wired &w);
    // The link a share page shows: the long link, or the short-link
    // service's when one is asked for and configured.
    static QCoro::Task<QString> sharedLink(
        QString description, QString image, QString title, QString link, bool shortLink);
    // Takes the data folder's instance lock; false (with a console line) when
    // another running program holds it, which is asked to come forward.
    bool lockDataFolder();
    void bringForward();
    bool signInConfigured() const;
    // Reads the session's secrets now when the session's step needs them,
    // else once the first frame is on screen.
    void startReadingSecrets();
    // What waits for the first frame: the containers read later, the legacy
    // database, the secrets no page needs yet, the time-zone database, the
    // desktop's notification service. Once.
    void startAfterFirstFrame();
    void settleLocale();
    void applyLocale(const QString &localeName);
    static std::unique_ptr<QQmlApplicationEngine> makeEngine();
    void startReadingWindow();
    void startReadingFirstPage();
    bool loadWindow();
    QString picturesFolder() const;
    // The photo searches' matcher, as the settings choose.
    void installImageMatching(DataController *hub);

    Options m_options;
    QString m_folder;
    // Held while this program runs on the data folder: one instance per folder.
    std::unique_ptr<InstanceGuard> m_instance;
    QStringList m_steps;
    bool m_toldSetAside = false;
    QString m_initialRoute;
    QString m_localeName;
    CloudSettings m_settings;
    std::unique_ptr<SessionOfNotifications> m_notificationSession;
    // The printer settings of this machine and the target of pushed print
    // requests; they outlive the controllers that use them.
    std::unique_ptr<PrinterSettings> m_printerSettings;
    std::unique_ptr<PushPrinting> m_pushPrinting;
    // Read by the contact controller, which the registry holds.
    std::unique_ptr<AddressBook> m_addressBook;
    std::unique_ptr<Registry> m_registry;
    // The services the views and the features' wiring find, handed to the
    // window's engine.
    std::shared_ptr<const ProgramServices> m_services;
    // Built and wired at the session step; each moves into the registry at
    // its binding.
    HomeBinding::Controllers m_controllers;
    std::unique_ptr<KvStore> m_store;
    std::shared_ptr<objectbox::ObjectBox> m_objectBox;
    std::shared_ptr<objectstore::Store> m_objectStore;
    std::unique_ptr<CredentialStore> m_secrets;
    // m_secrets when it is the system's credential service.
    KeychainCredentialStore *m_keychain = nullptr;
    std::unique_ptr<SignInProvider> m_signIn;
    std::unique_ptr<LocalNotifier> m_notifier;
    std::unique_ptr<Messaging> m_messaging;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<AccountPicker> m_picker;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<RemoteConfig> m_remoteConfig;
    std::unique_ptr<ShortLinks> m_shortLinks;
    std::unique_ptr<ThemeService> m_theme;
    std::unique_ptr<LanguageService> m_language;
    std::unique_ptr<AppRecordContext> m_context;
    std::unique_ptr<Router> m_router;
    // The window's picture cache: made before the engine, gone after it.
    std::unique_ptr<PictureCache> m_pictures;
    std::unique_ptr<ImageMatching> m_imageMatching;
    // The map page as the location field's picker; the played-back position log.
    std::unique_ptr<MapPlacePicker> m_placePicker;
    std::unique_ptr<QtGeolocation> m_geolocation;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The window's engine from the first step on, while its loader reads
    // the window's QML; it becomes m_engine once the window is made.
    std::unique_ptr<QQmlApplicationEngine> m_readingEngine;
    // The first route's page, read by the same loader once the route is
    // known, while the window is made; the engine owns it.
    QPointer<QQmlComponent> m_firstPage;
    std::optional<QCoro::Task<>> m_remoteTask;
    // The session's secrets, read on the keychain thread from the
    // containers' step on when the session's step waits for them; else read
    // once the first frame is on screen (m_laterSecrets).
    std::optional<QCoro::Task<>> m_secretsLoading;
    std::optional<QCoro::Task<>> m_laterSecrets;
    // Finished once the first frame is on screen; cancelled when this goes first.
    QPromise<void> m_firstFrameShown;
    bool m_pastFirstFrame = false;
    QFuture<bool> m_idb;
    QFuture<void> m_timeZones;
    // The translation tables', the TLS library's and the font database's
    // loading on the workers.
    QFuture<void> m_tables;
    QFuture<void> m_tls;
    QFuture<void> m_fonts;
};
