#pragma once

#include "core/RecordListModel.h"
#include "models/people/Account.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/Singleton.h"
#include "platform/cloud/SignInProvider.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class AccountPicker;
class Analytics;
class CredentialStore;
class FollowProvider;
class Json;
class LanguageService;
class MessageService;
class Messaging;
class NotificationController;
class RemoteConfig;
class ShopController;
class ShopProvider;
class UserProvider;
struct Follow;
struct Token;
struct Will;
struct Wish;
struct PushMessage;

// A wish, follow or will the server did not take: its "message", or the
// unknown-error text when the reply carried none (or no reply came).
struct SessionRefusal
{
    QString message = {};
};

// The session of the person using the program: the sign-in provider's
// identity, the server's access token, the signed-in user, this device's
// guest identity, the account acted as and the accounts to switch between,
// the user's shops and the wishes, follows and wills made.
//
// The session is mirrored into key-value containers so that the next start
// shows it before the server answers. Secrets are the exception: the access
// token, the guest's token and the sign-in provider's tokens live only in the
// credential store ("token", "guest_token"), never in a container file and
// never on the console. The default container's "token" key is therefore
// never written; it is only removed where the session is cleared.
//
// Each group of fields has its change signal, so a view bound to one group
// is not re-evaluated when another changes; notifyListeners() raises them all.
//
// The work is spread over files by concern: AuthController.cpp (state,
// restore, write-back, accounts), AuthSignIn.cpp (provider states, token
// exchange, provider sign-ins), AuthMessaging.cpp (messaging token, guest
// registration, push messages), AuthSignOut.cpp, AuthProfile.cpp (profile
// loads, the profile forms and wizard) and AuthActions.cpp (wishes, follows,
// wills, codes, sharing).
class AuthController : public QObject, public Singleton<AuthController>
{
    Q_OBJECT
    Q_PROPERTY(bool isLogged READ isLogged NOTIFY sessionChanged)
    Q_PROPERTY(bool authResolved READ authResolved NOTIFY sessionChanged)
    Q_PROPERTY(bool isSigningIn READ isSigningIn NOTIFY signInChanged)
    Q_PROPERTY(bool isSendingToken READ isSendingToken NOTIFY signInChanged)
    Q_PROPERTY(bool isPhoneSignIn READ isPhoneSignIn NOTIFY signInChanged)
    Q_PROPERTY(bool isLoadingUser READ isLoadingUser NOTIFY profileChanged)
    Q_PROPERTY(bool isLoadingShops READ isLoadingShops NOTIFY accountsChanged)
    Q_PROPERTY(bool askPhone READ askPhone NOTIFY profileChanged)
    Q_PROPERTY(bool askEmail READ askEmail NOTIFY profileChanged)
    Q_PROPERTY(bool chevronIndicated READ chevronIndicated WRITE setChevronIndicated NOTIFY engagementChanged)
    Q_PROPERTY(bool showEngagementTools READ showEngagementTools WRITE setShowEngagementTools NOTIFY
            engagementChanged)
    // The signed-in user's consent to the photo search's terms (read only:
    // nobody signed in has any to give).
    Q_PROPERTY(bool lensoraTerms READ lensoraTerms NOTIFY engagementChanged)
    Q_PROPERTY(int imageSearchCount READ imageSearchCount WRITE setImageSearchCount NOTIFY engagementChanged)
    Q_PROPERTY(int shopFormPage READ shopFormPage WRITE setShopFormPage NOTIFY signInChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY signInChanged)
    Q_PROPERTY(QString verificationId READ verificationId WRITE setVerificationId NOTIFY signInChanged)
    Q_PROPERTY(QString telephone READ telephone NOTIFY signInChanged)
    Q_PROPERTY(QString promoterCode READ promoterCode WRITE setPromoterCode NOTIFY profileChanged)
    Q_PROPERTY(QString promoCode READ promoCode WRITE setPromoCode NOTIFY profileChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY profileChanged)
    Q_PROPERTY(QString shopSearchText READ shopSearchText WRITE setShopSearchText NOTIFY accountsChanged)
    Q_PROPERTY(qint64 userId READ userId NOTIFY sessionChanged)
    Q_PROPERTY(User user READ user NOTIFY sessionChanged)
    Q_PROPERTY(Guest guest READ shownGuest NOTIFY sessionChanged)
    Q_PROPERTY(Account account READ shownAccount NOTIFY accountsChanged)
    Q_PROPERTY(RecordListModelBase *accounts READ accountsModel CONSTANT)
    Q_PROPERTY(RecordListModelBase *shops READ shopsModel CONSTANT)
    // The user's shops whose title holds shopSearchText.
    Q_PROPERTY(RecordListModelBase *myShops READ myShopsModel CONSTANT)

public:
    // What the session works with; start-up hands every one. A null entry
    // falls back to that class's instance() (a test that builds its own).
    // Only the message bars are required; a service left out is one this
    // session goes without (no secrets kept, no sign-in provider, no push).
    struct Dependencies
    {
        // Where the session's tokens are kept.
        CredentialStore *secrets = nullptr;
        SignInProvider *signIn = nullptr;
        Messaging *messaging = nullptr;
        Analytics *analytics = nullptr;
        AccountPicker *picker = nullptr;
        RemoteConfig *remoteConfig = nullptr;
        LanguageService *language = nullptr;
        MessageService *messages = nullptr; // required
        // Handed push messages; cleared at sign-out.
        NotificationController *notifications = nullptr;
        // The current shop a staff sign-in sets.
        ShopController *shopController = nullptr;
        // A guest who signed in from checkout goes on with the basket's orders.
        std::function<void()> checkoutAfterSignIn = {};
        // Runs on the worker before the stored shops and accounts are
        // decoded; tests hold that restore with it.
        std::function<void()> beforeListsRestore = {};
        // The server's users, shops and follows; required.
        UserProvider *users = nullptr;
        ShopProvider *shopsServer = nullptr;
        FollowProvider *follows = nullptr;
    };

    explicit AuthController(Dependencies dependencies, QObject *parent = nullptr);
    ~AuthController() override;

    // Start hook, run once when the controller is registered: restores the
    // stored session, attaches the write-back watchers, follows the sign-in
    // provider and takes the server client's re-authentication hooks.
    void onInit();

    // Session records.
    std::optional<ProviderUser> firebaseUser() const;
    const User &user() const;
    void setUser(const User &user);
    const Token &token() const;
    void setToken(const Token &token);
    const Guest &guest() const;
    void setGuest(const Guest &guest);
    const Account &account() const;
    void setAccount(const Account &account);
    // Writes the current account to "account"/"account" now.
    QCoro::Task<> storeAccount();
    const QList<Account> &accounts() const;
    const QList<Shop> &shops() const;
    // The stored wishes, shops and accounts (and the photo-search counters)
    // are read on a worker at start and arrive after the first frame: until
    // then they hold only what this run set. Completes at once when they are in.
    bool listsRestored() const;
    QCoro::Task<> waitForLists();
    // Keeps (and stores) the first `maxShops` of them: a server cannot make
    // every start read an unbounded list.
    void setShops(const QList<Shop> &shops);
    // How many of the user's shops the session keeps; start-up sets it from
    // the settings (`max_stored_shops`).
    static inline qsizetype maxShops = 500;
    const QList<Wish> &wishes() const;
    const QList<Follow> &follows() const;
    const QList<Will> &wills() const;
    void setLogged(bool logged);
    void notifyListeners();
    // The account of the user: id 0, type "user", type_id the user's id,
    // status 1.
    static Account userAccount(const User &user);
    // The account of one of the user's shops: id 0, type "shop", type_id the
    // shop's id, status 1. Every place that makes a shop account (the
    // session's account list, the password sign-in's shop choice) uses it.
    static Account shopAccount(const Shop &shop);

    // Plain fields.
    bool isLogged() const;
    bool authResolved() const;
    bool isSigningIn() const;
    bool isSendingToken() const;
    bool isPhoneSignIn() const;
    bool isLoadingUser() const;
    bool isLoadingShops() const;
    bool askPhone() const;
    bool askEmail() const;
    bool chevronIndicated() const;
    void setChevronIndicated(bool value);
    bool showEngagementTools() const;
    void setShowEngagementTools(bool value);
    // Whether the signed-in user accepted the photo search's terms on this
    // machine; each user is asked once, whoever used the machine before.
    bool lensoraTerms() const;
    void setLensoraTerms(bool value);
    int imageSearchCount() const;
    void setImageSearchCount(int value);
    int shopFormPage() const;
    void setShopFormPage(int value);
    QString source() const;
    void setSource(const QString &value);
    QString verificationId() const;
    void setVerificationId(const QString &value);
    QString telephone() const;
    QString promoterCode() const;
    void setPromoterCode(const QString &value);
    QString promoCode() const;
    void setPromoCode(const QString &value);
    QString username() const;
    void setUsername(const QString &value);
    QString shopSearchText() const;
    void setShopSearchText(const QString &value);
    qint64 userId() const;

    // What the views read: the guest and the account without the guest's
    // token, the lists as list models.
    Guest shownGuest() const;
    Account shownAccount() const;
    RecordListModelBase *accountsModel();
    RecordListModelBase *shopsModel();
    RecordListModelBase *myShopsModel();

    // Each sign-in state the provider reports.
    QCoro::Task<> setUserState(std::optional<ProviderUser> user);
    // Profile, shops and accounts.
    QCoro::Task<> loadUser();
    void loadUserData();
    void getShopsFromServer();
    QCoro::Task<> createAccounts();
    QList<Shop> getMyShops() const;
    void addShop(const Shop &shop);

    // Sign-in, token exchange and sign-out.
    QCoro::Task<bool> sendTokenToServer();
    Q_INVOKABLE void verifyCode(const QString &code);
    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void signInWithFacebook();
    QCoro::Task<bool> logout();
    // The views' sign-out: starts logout().
    Q_INVOKABLE void signOut();
    // The introduction's exit: home when a user is stored; else a provider
    // identity left without a user is signed out and its tokens removed
    // (sessionCleared), then the consent screen opens over the introduction.
    Q_INVOKABLE void loginOrHome();
    // The profile wizard's answer to the token exchange.
    Q_INVOKABLE void profileFormClosed(bool finished);

    // Messaging token and push messages.
    QCoro::Task<> getToken();
    QCoro::Task<> setUpMessaging();
    QCoro::Task<> setupInteractedMessage();
    QCoro::Task<> setupMessagesListener();
    QCoro::Task<> sendMessagingTokenToServer(QString token);
    void firebaseSetup();

    // Session actions (AuthActions.cpp).
    // The saved wish, or the refusal with the server's word; nothing when
    // the type is empty or no object is given. `status` is the state wanted
    // (true wishes, false takes back); a wish in no list sends its
    // collection and owner as null, and an empty owner type is none.
    QCoro::Task<std::optional<std::variant<Wish, SessionRefusal>>> addToWishList(
        std::optional<qint64> collection, QString description, std::optional<qint64> objectId, bool status,
        QString type, std::optional<qint64> ownableId = std::nullopt, QString ownableType = {},
        std::optional<qint64> variantId = 0);
    void addWish(const Wish &wish);
    // The filed follow, or the refusal; nothing when the type is empty.
    QCoro::Task<std::optional<std::variant<Follow, SessionRefusal>>> follow(
        std::optional<qint64> targetId, bool status, QString type);
    void addFollow(const Follow &follow);
    QCoro::Task<std::variant<Will, SessionRefusal>> createWill(qint64 wishId);
    void addWill(const Will &will);
    Q_INVOKABLE void referrer();
    Q_INVOKABLE void createReferrer();
    Q_INVOKABLE bool isReferral() const;
    Q_INVOKABLE void createUserName();
    Q_INVOKABLE void shareProfile();
    // The promo-code dialog's "Share": the user's referral link to the share
    // page; nothing without a promo code.
    Q_INVOKABLE void shareReferralLink();
    // "https://<web host>/r/<code>?&l=<language>", the code percent-encoded.
    // In the language of the language service this session was handed.
    QString referralLink(const QString &promoCode) const;
    Q_INVOKABLE void sendLensoraRequest();
    Q_INVOKABLE void savePromoterCode();
    Q_INVOKABLE void savePromoCode();
    Q_INVOKABLE void saveUserName();

    // The profile forms' edits: `edit` changes fields of the session user in
    // place; the write-back stores the user and the views are told.
    void editUser(const std::function<void(User &)> &edit);

    // What start-up handed over.
    const Dependencies &dependencies() const;

Q_SIGNALS:
    // Signed in or not, the user and the guest identity.
    void sessionChanged();
    // The sign-in in progress: its flags, the phone verification, where it
    // was started from.
    void signInChanged();
    // The account acted as, the accounts to switch between, the user's shops.
    void accountsChanged();
    // The profile load and the profile dialogs' fields.
    void profileChanged();
    // The engagement tools, the photo-search counters and terms.
    void engagementChanged();
    void dialogRequested(const QString &name);
    void dialogClosed(const QString &name);
    void shareRequested(const QString &link, const QString &text);
    void signedOut();
    // A wish or a follow the user just filed and the server took.
    void wishFiled(const Wish &wish);
    void followFiled(const Follow &follow);
    // The controllers built for the session that just ended must be built
    // afresh at their next use.
    void sessionCleared();
    void profileFormDone(bool finished);
    // The stored shops and accounts are in (see listsRestored()).
    void storedListsRestored();

private:
    struct State;

    SignInProvider *signIn() const;
    Messaging *messaging() const;
    Analytics *analytics() const;
    AccountPicker *picker() const;
    RemoteConfig *remoteConfig() const;
    LanguageService *language() const;
    MessageService *messages() const;
    const UserProvider &users() const;
    NotificationController *notificationController() const;
    ShopController *shopController() const;

    void attachWatchers();
    void restore();
    QCoro::Task<> restoreLists();
    void tokenCleared();
    void tokenRenewed(const JsonIn &tokenMap);
    void writeToken();
    void writeGuest();
    void applyMessage(const PushMessage &message, bool opened, bool stopSound);
    // Brings the list models to the session's lists.
    void syncLists();
    QCoro::Task<> afterExchange(bool phoneSignIn);

    std::unique_ptr<State> d;
};
