/*
 * Keeps the signed-in session in memory and mirrors it to storage. The start hook restores what
 * was stored, then follows the sign-in provider: an identity with a stored user and access token
 * reloads the profile, any other identity is exchanged for a server token. Setters of stored
 * fields write back only once restore() has raised their watch flags, tokens to the credential
 * store and the rest to containers. Sign-out raises a generation number that drops worker writes
 * still under way. Coroutines hold a QPointer to the controller, since it may be gone when a wait
 * ends.
 */
#include "controllers/AuthController.h"

#include "controllers/NotificationController.h"
#include "controllers/ShopController.h"
#include "core/Upsert.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "models/Account.h"
#include "models/Follow.h"
#include "models/Guest.h"
#include "models/Pagination.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/Token.h"
#include "models/User.h"
#include "models/Will.h"
#include "models/Wish.h"
#include "platform/cloud/AccountPicker.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RestSignIn.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "providers/EndpointTable.h"
#include "services/BaseService.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Not owned: setInstance() fills it and the destructor empties it, so instance() is null before
// start-up and after the controller is gone.
AuthController *g_instance = nullptr;

// Keys of the credential store: the only place the tokens live.
const QString kSecretToken = u"token"_s;
const QString kSecretGuestToken = u"guest_token"_s;

// Containers and keys of the session.
const QString kAccount = u"account"_s;
// Names both the container of the user's lists and counters and, in the default container, the key
// of the user record.
const QString kUser = u"user"_s;

KvContainer *container(const QString &name = KvStore::defaultName())
{
    // The environment is read at each call, so a store put there later is found. Without a store
    // the result is null, and callers skip the read or write.
    KvStore *store = BaseService::environment().store;
    return store ? store->container(name) : nullptr;
}

CredentialStore *secrets()
{
    if (CredentialStore *s = BaseService::environment().secrets)
        return s;
    return CredentialStore::instance();
}

// Keys of a sign-in reply that belong to the token, never to the user record
// kept in a container.
bool isSecretKey(const QString &key)
{
    return key == u"access_token" || key == u"firebase_token" || key == u"token" || key == u"refresh_token";
}

// The reply itself keeps its token keys: sendTokenToServer() reads the token from it and the user
// from this copy.
Json withoutSecrets(const Json &body)
{
    Json out = Json::object();
    for (const QString &key : body.keys())
        if (!isSecretKey(key))
            out.set(key, body.value(key));
    return out;
}

Json jsonOf(const QJsonObject &object)
{
    return Json::parse(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A stored list read element by element: an unreadable element costs only
// itself.
template<class T> std::optional<QList<T>> storedList(KvContainer *box, const QString &key)
{
    // No box or no key gives nothing, which differs from an empty list: restore() then leaves its
    // field untouched.
    if (!box || !box->hasData(key))
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(box->read(key));
        const JsonIn root = doc.root();
        if (!root.isArray())
            return std::nullopt;
        QList<T> out;
        for (qsizetype i = 0; i < root.size(); ++i) {
            // The inner try lets the loop go on: of three entries with an unreadable second, the
            // first and third are returned in order.
            try {
                if (root.at(i).isObject())
                    out.append(T::fromJson(root.at(i)));
            } catch (const JsonError &e) {
                qWarning().noquote() << u"A stored entry of \"%1\" cannot be read:"_s.arg(key) << e.what();
            }
        }
        return out;
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The stored \"%1\" cannot be read:"_s.arg(key) << e.what();
        return std::nullopt;
    }
}

// All or nothing, unlike storedList(): an unreadable record gives nothing, and the stored text
// stays where it is.
template<class T> std::optional<T> storedRecord(KvContainer *box, const QString &key)
{
    if (!box || !box->hasData(key))
        return std::nullopt;
    try {
        return readJson<T>(box->read(key));
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The stored \"%1\" cannot be read:"_s.arg(key) << e.what();
        return std::nullopt;
    }
}

std::optional<Json> storedValue(KvContainer *box, const QString &key)
{
    if (!box || !box->hasData(key))
        return std::nullopt;
    try {
        return Json::parse(box->read(key));
    } catch (const JsonError &) {
        // Small values fall back to their defaults without a warning.
        return std::nullopt;
    }
}

template<class T> Json arrayOf(const QList<T> &list)
{
    Json array = Json::array();
    for (const T &item : list)
        array.append(item.toJson());
    return array;
}

// A shop's full form writes each of its lists as one JSON text, so every
// level of shops nested in shops (sub-shops, the parent, a product's shops)
// escapes the level below once more and the stored size doubles per level.
// The session keeps `levels` levels below a shop of its own and drops the rest.
void boundNesting(Shop &shop, int levels)
{
    // With levels 1, shop A keeps its sub-shop B and its parent. The calls for those two run with
    // 0 and clear their own shops and parent, so a shop C below B is dropped. The count must not
    // start negative, as only an exact 0 cuts.
    if (levels == 0) {
        shop.shops.clear();
        shop.shop.reset();
    } else {
        for (Shop &child : shop.shops)
            boundNesting(child, levels - 1);
        if (shop.shop)
            boundNesting(*shop.shop, levels - 1);
    }
    // A product's shops count as a level too: at 0 they are emptied, above it each one is cut one
    // level lower.
    for (Product &product : shop.products) {
        if (!product.shops)
            continue;
        if (levels == 0)
            product.shops->clear();
        else
            for (Shop &other : *product.shops)
                boundNesting(other, levels - 1);
    }
}

// The user's shops as the session keeps them: each with its sub-shops and
// its parent shop, but not theirs.
QList<Shop> sessionShops(QList<Shop> shops)
{
    for (Shop &shop : shops)
        boundNesting(shop, 1);
    return shops;
}

Account shopAccount(const Shop &shop)
{
    Account a;
    a.type = u"shop"_s;
    a.typeId = shop.id;
    a.status = 1;
    a.shop = shop;
    return a;
}

// An account as it may be kept in a container or shown: a guest account
// without the guest's token, a shop account with its shop as the session
// keeps the user's shops.
Json storableAccount(const Account &account)
{
    const bool guestToken = account.guest && !account.guest->token.isEmpty();
    // Nothing to strip: the account is written without copying it first.
    if (!guestToken && !account.shop)
        return account.toJson();
    // Stripping works on a copy; the live account keeps its token and its nesting.
    Account kept = account;
    if (guestToken)
        kept.guest->token.clear();
    if (kept.shop)
        boundNesting(*kept.shop, 1);
    return kept.toJson();
}

Json storableAccounts(const QList<Account> &accounts)
{
    Json array = Json::array();
    for (const Account &a : accounts)
        array.append(storableAccount(a));
    return array;
}

QVariantMap accountMapOf(const Account &account)
{
    // Built from the storable form, so a view that shows accounts gets no guest token either.
    QVariantMap map = storableAccount(account).toVariantMap();
    map.insert(u"title"_s, account.getTitle());
    map.insert(u"photo"_s, account.getPhoto());
    return map;
}

PushMessage pushMessageOf(const MessagingMessage &message)
{
    PushMessage push;
    push.data = jsonOf(message.data);
    if (message.notification)
        push.notification = PushMessage::Visible { message.notification->title, message.notification->body };
    return push;
}

// The query of the user's shop lists: every shop on one page.
Json shopListQuery()
{
    Pagination page;
    page.perPage = 1000;
    Json query = page.toJson();
    query.set(u"me", Json(u"1"_s));
    return query;
}

} // namespace

// The session's fields behind one pointer. Worker writes keep the address of the generation
// number, so this object must stay in place as long as the controller lives.
struct AuthController::State
{
    std::optional<ProviderUser> firebaseUser;
    Token token;
    User user;
    Guest guest;
    // The account in use; createAccounts() refreshes it when it is the user's own or one of the
    // held shops.
    Account account;
    QList<Account> accounts;
    QString shopSearchText;
    QString source;
    // Handed back to the provider together with the code in verifyCode().
    QString verificationId;
    QString telephone;
    QString promoterCode;
    QString promoCode;
    QString username;
    bool isLogged = false;
    // Held from the login request until its reply, so a second exchange stops early.
    bool isSendingToken = false;
    // Raised once the first provider state is handled and not lowered again, not even by sign-out.
    bool authResolved = false;
    bool lensoraTerms = false;
    int imageSearchCount = 0;
    // The page of the shop form that afterExchange() opens when the source is create-shop.
    int shopFormPage = 1;
    bool isSigningIn = false;
    // Raised by verifyCode(); afterExchange() lowers it once the exchange it led to is done.
    bool isPhoneSignIn = false;
    bool isLoadingUser = false;
    QList<Shop> shops;
    QList<Follow> follows;
    QList<Wish> wishes;
    QList<Will> wills;
    bool isLoadingShops = false;
    bool askPhone = false;
    bool askEmail = false;
    bool chevronIndicated = false;
    bool showEngagementTools = false;

    // Write-back watchers, attached by the start hook.
    bool watchUser = false;
    bool watchAccount = false;
    bool watchToken = false;
    bool watchGuest = false;
    bool watchWishes = false;
    bool watchShops = false;
    bool watchCounters = false;
    // Raised by sign-out: a worker write started before it is dropped, so
    // that a signed-out session is never written back.
    quint64 generation = 0;
    // One subscription per message stream.
    bool foregroundSubscribed = false;
    // Shared by both places that connect to opened messages, so whichever comes first makes the
    // only connection.
    bool openedSubscribed = false;
    // Read when a message is opened, not when the connection is made, so raising it also changes
    // how an earlier connection behaves.
    bool stopSoundOnOpen = false;
    bool started = false;
};

namespace {

// Encodes on a worker, then writes unless the session was signed out
// meanwhile (or a newer value of the key was started).
QCoro::Task<> storeOnWorker(
    QPointer<AuthController> self, const quint64 *generation, Json value, QString containerName, QString key)
{
    // The number is taken before the encoding starts, and the guard compares it again later. A
    // write started at generation 4 is dropped once sign-out has made it 5. The guard tests self
    // first, because the generation pointer leads into the controller's own state.
    const quint64 startedAt = *generation;
    auto storing = BaseService::storeWithIsolate(std::move(value), std::move(containerName), std::move(key),
        [self, generation, startedAt] { return self && *generation == startedAt; });
    co_await storing;
}

} // namespace

AuthController::AuthController(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<State>())
{
}

AuthController::~AuthController()
{
    // Another controller may have taken the place already; only the current one clears it.
    if (g_instance == this)
        g_instance = nullptr;
}

AuthController *AuthController::instance()
{
    return g_instance;
}
void AuthController::setInstance(AuthController *controller)
{
    g_instance = controller;
}

// ---------------------------------------------------------------- restore

void AuthController::onInit()
{
    if (d->started)
        return;
    d->started = true;
    QPointer<AuthController> self(this);

    // 1, 2. The provider's identity, and each state it reports from now on.
    SignInProvider *provider = SignInProvider::instance();
    if (provider) {
        // The identity is read before connecting, so the first report can be compared with it.
        d->firebaseUser = provider->currentUser();
        connect(provider, &SignInProvider::authStateChanged, this, [this](std::optional<ProviderUser> user) {
            // Handled after the step that made the provider report it
            // (a sign-out resets the session before its report is seen).
            QMetaObject::invokeMethod(
                this,
                [this, user] {
                    // Compared when the queued call runs, so two equal reports in a row are
                    // handled once.
                    if (user == d->firebaseUser)
                        return;
                    d->firebaseUser = user;
                    // A QCoro task starts at once and is not cancelled when its handle goes out of
                    // scope, so this starts the work without waiting for it. The same pattern is
                    // used throughout.
                    auto task = setUserState(user);
                    Q_UNUSED(task);
                },
                Qt::QueuedConnection);
        });
    }
    // Runs before control returns to the event loop, so a queued provider report is handled with
    // the stored session already in place.
    restore();

    // The server client's side of re-authentication.
    BaseService::Environment e = BaseService::environment();
    // The environment held in e is a copy: only these three hooks change, and the stores stay as
    // they were. Each hook holds a QPointer, so a call after the controller is gone does nothing.
    e.tokenCleared = [self] {
        if (self)
            self->tokenCleared();
    };
    e.tokenRenewed = [self](const Json &map) {
        if (self)
            self->tokenRenewed(map);
    };
    e.signOut = [self] {
        if (self)
            self->signOut();
    };
    BaseService::setEnvironment(std::move(e));

    // 13. Nobody stored: this device registers as a guest.
    if (!d->isLogged) {
        auto token = getToken();
        auto messaging = setUpMessaging();
        auto interacted = setupInteractedMessage();
        Q_UNUSED(token);
        Q_UNUSED(messaging);
        Q_UNUSED(interacted);
    }

    // 14. The engagement tools' hint counts as shown from here on.
    if (KvContainer *box = container()) {
        box->write(u"chevronIndicated"_s, "true");
        const std::optional<Json> stored = storedValue(box, u"chevronIndicated"_s);
        d->chevronIndicated = stored && stored->toBool();
    }

    // The first state of the provider's stream: the state held now, handled
    // once the start-up step that registered this controller is over.
    QTimer::singleShot(0, this, [this] {
        // The identity is read when the timer fires, not when it is set, and with this object as
        // context the timer does nothing once the controller is destroyed.
        auto task = setUserState(d->firebaseUser);
        Q_UNUSED(task);
    });
    notifyListeners();
}

// Fields are filled directly, not through the setters, and each watch flag goes up after its field
// is read: a setter called earlier changes memory only and cannot overwrite what is still to be
// read.
void AuthController::restore()
{
    KvContainer *box = container();
    KvContainer *accountBox = container(kAccount);
    KvContainer *userBox = container(kUser);

    // 3. The token lives in the credential store only.
    if (CredentialStore *s = secrets(); s && s->contains(kSecretToken)) {
        try {
            d->token = readJson<Token>(s->read(kSecretToken));
        } catch (const JsonError &) {
            qWarning().noquote() << u"The stored session token cannot be read; it is dropped."_s;
            // Removed so that the next start does not fail on it again.
            s->remove(kSecretToken);
        }
    }
    // 4.
    if (std::optional<User> user = storedRecord<User>(box, u"user"_s)) {
        // A stored user alone counts as signed in; setUserState() corrects this later if there is
        // neither an identity nor an access token.
        d->isLogged = true;
        d->user = *user;
    }
    d->watchUser = true;
    // 5.
    if (std::optional<Account> account = storedRecord<Account>(accountBox, kAccount))
        d->account = *account;
    d->watchAccount = true;
    // 6.
    if (std::optional<Json> count = storedValue(userBox, u"imageSearch"_s); count && count->isInteger())
        d->imageSearchCount = int(count->toWhole());
    if (std::optional<Json> terms = storedValue(userBox, u"lensoraTerms"_s); terms && terms->isBool())
        d->lensoraTerms = terms->toBool();
    // 7.
    d->watchToken = true;
    // 8. The guest's token comes from the credential store.
    if (std::optional<Guest> guest = storedRecord<Guest>(box, u"guestuser"_s)) {
        // The container's copy was written without the token, so the two halves are joined here.
        d->guest = *guest;
        if (CredentialStore *s = secrets())
            d->guest.token = QString::fromUtf8(s->read(kSecretGuestToken));
    }
    d->watchGuest = true;
    // 9-11.
    if (auto wishes = storedList<Wish>(userBox, u"wishes"_s))
        d->wishes = *wishes;
    d->watchWishes = true;
    if (auto shops = storedList<Shop>(userBox, u"shops"_s))
        d->shops = sessionShops(*shops);
    d->watchShops = true;
    if (auto accounts = storedList<Account>(accountBox, u"accounts"_s)) {
        d->accounts = *accounts;
        // Entries stored with deeper nesting are cut on the way in as well.
        for (Account &a : d->accounts)
            if (a.shop)
                boundNesting(*a.shop, 1);
    }
    // 12.
    d->watchCounters = true;
}

void AuthController::tokenCleared()
{
    // The server client removed the stored map already; the user stays.
    d->token = Token();
    notifyListeners();
}

void AuthController::tokenRenewed(const Json &tokenMap)
{
    // Only the token changes: the user and the stored "user" stay as they were.
    try {
        // An unreadable map throws before setToken() runs, so the old token stays.
        setToken(readJson<Token>(tokenMap));
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The renewed token cannot be read:"_s << e.what();
    }
    notifyListeners();
}

// ---------------------------------------------------------------- records

std::optional<ProviderUser> AuthController::firebaseUser() const
{
    return d->firebaseUser;
}

const User &AuthController::user() const
{
    return d->user;
}

// Leaves telling the listeners to the caller, who may have more fields to change first.
void AuthController::setUser(const User &user)
{
    d->user = user;
    if (d->watchUser) {
        auto task = storeOnWorker(this, &d->generation, user.toJson(), KvStore::defaultName(), u"user"_s);
        Q_UNUSED(task);
    }
}

const Token &AuthController::token() const
{
    return d->token;
}

void AuthController::setToken(const Token &token)
{
    d->token = token;
    if (d->watchToken)
        writeToken();
}

void AuthController::writeToken()
{
    CredentialStore *s = secrets();
    if (!s)
        return;
    // An empty token is stored as no entry at all, so restore() finds nothing to read.
    if (d->token == Token())
        s->remove(kSecretToken);
    else
        s->write(kSecretToken, d->token.toJson().dump());
}

const Guest &AuthController::guest() const
{
    return d->guest;
}

void AuthController::setGuest(const Guest &guest)
{
    d->guest = guest;
    if (d->watchGuest)
        writeGuest();
}

// Written at once on this thread, not through a worker as the user and the accounts are.
void AuthController::writeGuest()
{
    // The container keeps the guest without its token.
    Guest kept = d->guest;
    kept.token.clear();
    if (KvContainer *box = container())
        box->write(u"guestuser"_s, kept.toJson().dump());
    if (CredentialStore *s = secrets()) {
        // An emptied token is removed, or the next start would join the old one to the new guest.
        if (d->guest.token.isEmpty())
            s->remove(kSecretGuestToken);
        else
            s->write(kSecretGuestToken, d->guest.token.toUtf8());
    }
}

const Account &AuthController::account() const
{
    return d->account;
}

// Memory keeps the account as given; only the stored form is stripped and cut.
void AuthController::setAccount(const Account &account)
{
    d->account = account;
    if (d->watchAccount) {
        auto task = storeOnWorker(this, &d->generation, storableAccount(account), kAccount, kAccount);
        Q_UNUSED(task);
    }
}

QCoro::Task<> AuthController::storeAccount()
{
    co_await storeOnWorker(this, &d->generation, storableAccount(d->account), kAccount, kAccount);
}

const QList<Account> &AuthController::accounts() const
{
    return d->accounts;
}

const QList<Shop> &AuthController::shops() const
{
    return d->shops;
}

void AuthController::setShops(const QList<Shop> &shops)
{
    // Cut first, so memory and store hold the same form.
    d->shops = sessionShops(shops);
    if (d->watchShops) {
        auto task = storeOnWorker(this, &d->generation, arrayOf(d->shops), kUser, u"shops"_s);
        Q_UNUSED(task);
    }
}

const QList<Wish> &AuthController::wishes() const
{
    return d->wishes;
}
const QList<Follow> &AuthController::follows() const
{
    return d->follows;
}
const QList<Will> &AuthController::wills() const
{
    return d->wills;
}

void AuthController::addWish(const Wish &wish)
{
    upsertById(d->wishes, wish);
    if (d->watchWishes) {
        auto task = storeOnWorker(this, &d->generation, arrayOf(d->wishes), kUser, u"wishes"_s);
        Q_UNUSED(task);
    }
    notifyListeners();
}

// Follows and wills are held in memory only; restore() reads no stored list for them.
void AuthController::addFollow(const Follow &follow)
{
    upsertById(d->follows, follow);
    notifyListeners();
}

void AuthController::addWill(const Will &will)
{
    upsertById(d->wills, will);
    notifyListeners();
}

// Changes the flag alone: nothing is stored and no listener is told.
void AuthController::setLogged(bool logged)
{
    d->isLogged = logged;
}

void AuthController::notifyListeners()
{
    Q_EMIT changed();
}

Account AuthController::userAccount(const User &user)
{
    Account a;
    a.type = u"user"_s;
    a.typeId = user.id;
    a.status = 1;
    a.user = user;
    return a;
}

// ---------------------------------------------------------------- fields

bool AuthController::isLogged() const
{
    return d->isLogged;
}
bool AuthController::authResolved() const
{
    return d->authResolved;
}
bool AuthController::isSigningIn() const
{
    return d->isSigningIn;
}
bool AuthController::isSendingToken() const
{
    return d->isSendingToken;
}
bool AuthController::isPhoneSignIn() const
{
    return d->isPhoneSignIn;
}
bool AuthController::isLoadingUser() const
{
    return d->isLoadingUser;
}
bool AuthController::isLoadingShops() const
{
    return d->isLoadingShops;
}
bool AuthController::askPhone() const
{
    return d->askPhone;
}
bool AuthController::askEmail() const
{
    return d->askEmail;
}
bool AuthController::chevronIndicated() const
{
    return d->chevronIndicated;
}
void AuthController::setChevronIndicated(bool value)
{
    // The texts true and false are valid JSON, which is how storedValue() reads them back.
    d->chevronIndicated = value;
    if (KvContainer *box = container())
        box->write(u"chevronIndicated"_s, value ? "true" : "false");
    notifyListeners();
}
bool AuthController::showEngagementTools() const
{
    return d->showEngagementTools;
}
void AuthController::setShowEngagementTools(bool value)
{
    d->showEngagementTools = value;
    notifyListeners();
}
bool AuthController::lensoraTerms() const
{
    return d->lensoraTerms;
}
void AuthController::setLensoraTerms(bool value)
{
    d->lensoraTerms = value;
    // Before restore() has read the stored answer, a new one stays in memory only.
    if (d->watchCounters)
        if (KvContainer *box = container(kUser))
            box->write(u"lensoraTerms"_s, value ? "true" : "false");
    notifyListeners();
}
int AuthController::imageSearchCount() const
{
    return d->imageSearchCount;
}
void AuthController::setImageSearchCount(int value)
{
    d->imageSearchCount = value;
    // A plain number is valid JSON: 12 is stored as the text 12 and read back by restore() as an
    // integer.
    if (d->watchCounters)
        if (KvContainer *box = container(kUser))
            box->write(u"imageSearch"_s, QByteArray::number(value));
    notifyListeners();
}
int AuthController::shopFormPage() const
{
    return d->shopFormPage;
}
void AuthController::setShopFormPage(int value)
{
    d->shopFormPage = value;
    notifyListeners();
}
QString AuthController::source() const
{
    return d->source;
}
void AuthController::setSource(const QString &value)
{
    d->source = value;
    notifyListeners();
}
QString AuthController::verificationId() const
{
    return d->verificationId;
}
void AuthController::setVerificationId(const QString &value)
{
    d->verificationId = value;
    notifyListeners();
}
QString AuthController::telephone() const
{
    return d->telephone;
}
QString AuthController::promoterCode() const
{
    return d->promoterCode;
}
void AuthController::setPromoterCode(const QString &value)
{
    d->promoterCode = value;
    notifyListeners();
}
QString AuthController::promoCode() const
{
    return d->promoCode;
}
void AuthController::setPromoCode(const QString &value)
{
    d->promoCode = value;
    notifyListeners();
}
QString AuthController::username() const
{
    return d->username;
}
void AuthController::setUsername(const QString &value)
{
    // The draft from the dialog; the user's own username changes only after the server accepts it.
    d->username = value;
    notifyListeners();
}
QString AuthController::shopSearchText() const
{
    return d->shopSearchText;
}
void AuthController::setShopSearchText(const QString &value)
{
    d->shopSearchText = value;
    notifyListeners();
}
qint64 AuthController::userId() const
{
    return d->user.id;
}

QVariantMap AuthController::userMap() const
{
    return d->user.toJson().toVariantMap();
}

QVariantMap AuthController::guestMap() const
{
    // Views never see the guest's token.
    Guest shown = d->guest;
    shown.token.clear();
    return shown.toJson().toVariantMap();
}

QVariantMap AuthController::accountMap() const
{
    return accountMapOf(d->account);
}

QVariantList AuthController::accountList() const
{
    QVariantList list;
    for (const Account &a : d->accounts)
        list.append(accountMapOf(a));
    return list;
}

QVariantList AuthController::shopList() const
{
    QVariantList list;
    for (const Shop &shop : d->shops)
        list.append(shop.toJson().toVariantMap());
    return list;
}

void AuthController::setUserField(const QString &key, const QVariant &value)
{
    // The whole user goes through JSON and back, so a field is set by its JSON key and checked by
    // the same reader as a server reply. A value the reader rejects leaves the user as it was.
    Json form = d->user.toJson();
    const Json field = Json::fromVariant(value);
    form.set(key, field);
    try {
        setUser(readJson<User>(form));
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The profile field \"%1\" cannot be set:"_s.arg(key) << e.what();
        return;
    }
    notifyListeners();
}

// ---------------------------------------------------------------- provider states

QCoro::Task<> AuthController::setUserState(std::optional<ProviderUser> user)
{
    // Handles one provider state. Without an identity the session lasts only if a server token is
    // held. With one, the refresh below runs on its own, so authResolved can go up before the
    // profile has arrived.
    QPointer<AuthController> self(this);
    if (!user) {
        if (!d->token.accessToken.isEmpty()) {
            // A password sign-in holds a server token and no provider identity.
            d->isLogged = true;
        } else {
            // Neither identity nor server token: the stored user goes, or the next start would
            // count as signed in.
            d->isLogged = false;
            if (KvContainer *box = container()) {
                box->remove(u"token"_s);
                box->remove(u"user"_s);
            }
        }
        firebaseSetup();
    } else {
        d->isLogged = true;
        // The identity token is asked for without waiting for it here.
        auto refresh = [](QPointer<AuthController> self) -> QCoro::Task<> {
            SignInProvider *provider = SignInProvider::instance();
            std::optional<QString> identity;
            if (provider)
                identity = co_await provider->idToken();
            if (!self)
                co_return;
            Token token = self->d->token;
            // When the provider gives no token the old identity token is emptied, not kept as if
            // it were still current.
            token.firebaseToken = identity.value_or(QString());
            self->setToken(token);
            KvContainer *box = container();
            // With a stored user and an access token from an earlier run the profile is only
            // reloaded. After a first sign-in these are not there yet, so the identity is
            // exchanged for them.
            if (box && box->hasData(u"user"_s) && !self->d->token.accessToken.isEmpty()) {
                // The pointer is a parameter, not a capture: parameters are kept in the coroutine,
                // while captures die with the lambda object, which can be gone before the wait
                // ends.
                auto load = [](QPointer<AuthController> self) -> QCoro::Task<> {
                    co_await self->loadUser();
                    qInfo().noquote() << u"The signed-in user is loaded"_s;
                };
                auto loading = load(self);
                Q_UNUSED(loading);
                self->firebaseSetup();
            } else {
                auto exchange = self->sendTokenToServer();
                Q_UNUSED(exchange);
            }
        };
        auto refreshing = refresh(self);
        Q_UNUSED(refreshing);
        if (Analytics *analytics = Analytics::instance())
            co_await analytics->setUserId(user->uid);
        if (!self)
            co_return;
    }
    d->authResolved = true;
    notifyListeners();
}

void AuthController::firebaseSetup()
{
    // The notification handler is registered by start-up before this
    // controller; the navigation controller follows `changed` through the
    // connection start-up makes.
    auto token = getToken();
    // This can run many times in one session, so each of the three must bear being repeated; the
    // subscription flags see to that.
    auto messaging = setUpMessaging();
    auto interacted = setupInteractedMessage();
    Q_UNUSED(token);
    Q_UNUSED(messaging);
    Q_UNUSED(interacted);
}

// ---------------------------------------------------------------- server loads

QCoro::Task<> AuthController::loadUser()
{
    QPointer<AuthController> self(this);
    // Profile first, then its shops, then the accounts built from both. A part that cannot be read
    // is skipped with a warning and the next one still runs.
    d->isLoadingUser = true;
    notifyListeners();
    auto request = ApiProvider::instance()->call("UserProvider", "getMe");
    const ApiReply reply = co_await request;
    if (!self)
        co_return;
    d->isLoadingUser = false;
    notifyListeners();
    // A failed or odd reply keeps the restored user, so the program goes on with what it had
    // stored.
    if (!reply.ok() || !reply.body.isObject())
        co_return;
    try {
        auto decoding = BaseService::decodeJsonInIsolate<User>(withoutSecrets(reply.body));
        const User user = co_await decoding;
        if (!self)
            co_return;
        // A record without a real id does not replace the held user.
        if (user.id > 0) {
            setUser(user);
            notifyListeners();
        }
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The profile cannot be read:"_s << e.what();
    }
    // Read from the raw reply, which the coroutine itself holds, so an unreadable profile does not
    // lose the shops.
    const Json shops = reply.body.value(u"shops");
    if (shops.isArray()) {
        try {
            auto decoding = BaseService::decodeListInIsolate<Shop>(shops);
            const QList<Shop> list = co_await decoding;
            if (!self)
                co_return;
            setShops(list);
            notifyListeners();
        } catch (const JsonError &e) {
            qWarning().noquote() << u"The profile's shops cannot be read:"_s << e.what();
        }
    }
    // Needed again: a decode that throws leaves its block before the check that follows the wait.
    if (!self)
        co_return;
    co_await createAccounts();
}

namespace {

QCoro::Task<> loadShops(QPointer<AuthController> self, QString path)
{
    auto request = ApiProvider::instance()->call("ShopProvider", "getShops", {}, shopListQuery(), {}, path);
    const ApiReply reply = co_await request;
    if (!self || !reply.ok())
        co_return;
    // The shops come under the key data; anything but a list there leaves the held shops alone.
    const Json data = reply.body.value(u"data");
    if (!data.isArray())
        co_return;
    try {
        auto decoding = BaseService::decodeListInIsolate<Shop>(data);
        const QList<Shop> shops = co_await decoding;
        if (!self)
            co_return;
        self->setShops(shops);
        self->notifyListeners();
        auto accounts = self->createAccounts();
        Q_UNUSED(accounts);
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The shop list cannot be read:"_s << e.what();
    }
}

} // namespace

void AuthController::loadUserData()
{
    auto task = loadShops(this, QString());
    Q_UNUSED(task);
}

void AuthController::getShopsFromServer()
{
    auto task = loadShops(this, u"/v1/my/shops"_s);
    Q_UNUSED(task);
}

QCoro::Task<> AuthController::createAccounts()
{
    QPointer<AuthController> self(this);
    // Merges the user and the shops into the account list. With accounts for user 7 and shop 3,
    // and shops 3 and 5 held, the user's entry is replaced, shop 3 keeps its entry and shop 5 is
    // appended. Existing positions do not move.
    const Account mine = userAccount(d->user);
    bool replaced = false;
    for (Account &a : d->accounts) {
        if (a.type == u"user" && a.typeId == mine.typeId) {
            a = mine;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        d->accounts.append(mine);
    for (const Shop &shop : std::as_const(d->shops)) {
        const bool listed = std::any_of(d->accounts.cbegin(), d->accounts.cend(),
            [&](const Account &a) { return a.type == u"shop" && a.typeId == shop.id; });
        if (!listed)
            d->accounts.append(shopAccount(shop));
        // The account in use is refreshed by id, so a renamed shop shows its new title without
        // being chosen again.
        if (d->account.type == u"shop" && d->account.typeId == shop.id)
            setAccount(shopAccount(shop));
    }
    if (d->account.type == u"user")
        setAccount(userAccount(d->user));
    notifyListeners();
    co_await storeOnWorker(self, &d->generation, storableAccounts(d->accounts), kAccount, u"accounts"_s);
}

QList<Shop> AuthController::getMyShops() const
{
    // An empty search text is contained in every title, so it gives all the shops.
    const QString term = d->shopSearchText.toLower();
    QList<Shop> out;
    for (const Shop &shop : d->shops)
        if (shop.title.toLower().contains(term))
            out.append(shop);
    return out;
}

QVariantList AuthController::myShops() const
{
    QVariantList list;
    for (const Shop &shop : getMyShops())
        list.append(shop.toJson().toVariantMap());
    return list;
}

void AuthController::addShop(const Shop &shop)
{
    QList<Shop> shops = d->shops;
    upsertById(shops, shop);
    setShops(shops);
    notifyListeners();
}

// ---------------------------------------------------------------- token exchange

QCoro::Task<bool> AuthController::sendTokenToServer()
{
    // Trades the provider's identity token for the server's own token and user. True is returned
    // only when the session is set and afterExchange() has run its course, which can include
    // waiting for the profile form.
    QPointer<AuthController> self(this);
    d->isSigningIn = true;
    std::optional<QString> identity;
    if (SignInProvider *provider = SignInProvider::instance(); provider && d->firebaseUser)
        identity = co_await provider->idToken();
    if (!self)
        co_return false;
    if (!identity || identity->isEmpty()) {
        // Without an identity token there is nothing to exchange, so the session ends here instead
        // of staying half signed in.
        co_await logout();
        co_return false;
    }
    // One exchange at a time.
    if (d->isSendingToken)
        co_return false;

    KvContainer *box = container();
    // Both values are stored as JSON; a telephone that is missing or not text is sent as an empty
    // string.
    const std::optional<Json> phone = storedValue(box, u"telephone"_s);
    d->telephone = phone && phone->isString() ? phone->toText() : QString();
    const std::optional<Json> referrer = storedValue(box, u"referrer"_s);
    Json body = Json::object();
    body.set(u"Firebasetoken", Json(*identity));
    body.set(u"phone", Json(d->telephone));
    body.set(u"referrer", referrer ? *referrer : Json());

    LoaderHandle loader = MessageService::instance()->showLoader(false);
    d->isSendingToken = true;
    notifyListeners();
    auto request = ApiProvider::instance()->call("UserProvider", "login", {}, std::move(body));
    const ApiReply reply = co_await request;
    // Closed before the check of self, so the loader goes even when the controller is gone.
    loader.close();
    if (!self)
        co_return false;
    // Lowered before the outcome is looked at, so the failure returns below leave the way open for
    // another exchange.
    d->isSendingToken = false;

    if (!reply.ok()) {
        // The most telling text wins: the server's own message, then a body that is not JSON, then
        // the general word. A JSON body without a message is not shown raw.
        QString message;
        if (const std::optional<QString> server = reply.serverMessage())
            message = *server;
        else if (!reply.bytes.isEmpty() && !reply.isJson)
            message = reply.bodyText();
        else
            message = tr_("Error");
        MessageService::instance()->showError(message);
        notifyListeners();
        co_return false;
    }
    Token token;
    User user;
    // Both are read before either is stored, so a reply with a readable token and an unreadable
    // user changes neither.
    try {
        token = readJson<Token>(reply.body);
        user = readJson<User>(withoutSecrets(reply.body));
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The sign-in reply cannot be read:"_s << e.what();
        MessageService::instance()->showError(tr_("Error"));
        notifyListeners();
        co_return false;
    }

    const bool phoneSignIn = d->isPhoneSignIn;
    if (phoneSignIn)
        Navigation::back(); // the verification page
    notifyListeners();
    d->isSigningIn = false;
    firebaseSetup();
    d->isLogged = true;
    setToken(token);
    // setToken() writes only while its watch flag is up; this call stores the token whatever the
    // flag says.
    writeToken();
    setUser(user);
    // setUser() leaves its write to a worker. Writing here as well puts the key in place at once
    // for setUserState() and loginOrHome(), which take its presence as the sign of a stored user.
    if (box)
        box->write(u"user"_s, user.toJson().dump());
    const Json shops = reply.body.value(u"shops");
    if (shops.isArray()) {
        // Read one by one, so an unreadable shop is left out and the others stay.
        QList<Shop> list;
        for (qsizetype i = 0; i < shops.size(); ++i) {
            try {
                list.append(readJson<Shop>(shops.at(i)));
            } catch (const JsonError &e) {
                qWarning().noquote() << u"A shop of the sign-in reply cannot be read:"_s << e.what();
            }
        }
        setShops(list);
    }
    notifyListeners();
    // No account is in use yet, as after a sign-out: the person starts as themselves.
    if (d->account.typeId == 0 && d->account.type.isEmpty())
        setAccount(userAccount(d->user));
    auto accounts = createAccounts();
    Q_UNUSED(accounts);
    co_await afterExchange(phoneSignIn);
    co_return true;
}

QCoro::Task<> AuthController::afterExchange(bool phoneSignIn)
{
    QPointer<AuthController> self(this);
    if (phoneSignIn) {
        if (Analytics *analytics = Analytics::instance()) {
            // Named first: g++ 12 cannot keep literals alive across this await.
            QVariantMap parameters;
            parameters.insert(QStringLiteral("method"), QStringLiteral("phone"));
            auto logged = analytics->logEvent(QStringLiteral("login"), std::move(parameters));
            co_await logged;
        }
        if (!self)
            co_return;
        d->isPhoneSignIn = false;
    }
    Navigation::offAll(u"/"_s);
    notifyListeners();

    if (d->source == u"create-shop") {
        if (ShopController *shops = ShopController::instance())
            shops->notifyListeners();
        // With shopFormPage 2 this opens /create-shop?page=2, and the profile check below is left
        // out.
        Navigation::to(u"/create-shop?page="_s + QString::number(d->shopFormPage));
        co_return;
    }
    // A name equal to the phone marks someone without a name of their own. Two empty values are
    // equal as well, and that is the one case in which askPhone goes up.
    if (d->user.name != d->user.phone)
        co_return;
    // Someone who signed up with nothing but a phone number completes the
    // profile first.
    d->askPhone = d->user.phone.isEmpty();
    d->askEmail = d->user.email.isEmpty();
    notifyListeners();
    Navigation::to(u"/profileforminfo"_s);
    // The coroutine rests here until profileFormClosed() emits the signal. A form left unfinished
    // posts nothing and does not lead to the referrer dialog.
    const bool finished = co_await qCoro(this, &AuthController::profileFormDone);
    if (!self || !finished || d->user.id <= 0)
        co_return;
    auto post = ApiProvider::instance()->call("UserProvider", "postUser", {}, d->user.toJson());
    co_await post;
    if (!self)
        co_return;
    Q_EMIT dialogRequested(u"referrer"_s);
}

void AuthController::profileFormClosed(bool finished)
{
    Q_EMIT profileFormDone(finished);
}

// ---------------------------------------------------------------- provider sign-in

void AuthController::verifyCode(const QString &code)
{
    auto run = [](QPointer<AuthController> self, QString code) -> QCoro::Task<> {
        self->d->isPhoneSignIn = true;
        self->notifyListeners();
        LoaderHandle loader = MessageService::instance()->showLoader(true);
        // The sign-in that follows goes through the token exchange.
        if (KvContainer *box = container()) {
            // With the stored user gone, setUserState() takes the exchange path when the provider
            // reports the new identity.
            box->remove(u"token"_s);
            box->remove(u"user"_s);
        }
        if (CredentialStore *s = secrets())
            s->remove(kSecretToken);
        SignInProvider *provider = SignInProvider::instance();
        bool ok = false;
        if (provider)
            ok = co_await provider->signInWithPhoneCode(self->d->verificationId, code);
        loader.close();
        Analytics *analytics = Analytics::instance();
        if (ok) {
            if (analytics)
                co_await analytics->logEvent(u"login_code_verified"_s);
            // Nothing more to do here: the provider's report of the identity leads through
            // setUserState() to the exchange.
            co_return;
        }
        if (analytics)
            co_await analytics->logEvent(u"login_code_verification_failed"_s);
        if (self)
            Navigation::back(); // the verification page, which shows the failure
    };
    auto task = run(this, code);
    Q_UNUSED(task);
}

void AuthController::signInWithGoogle()
{
    auto run = []() -> QCoro::Task<> {
        LoaderHandle loader = MessageService::instance()->showLoader(true);
        std::optional<AccountCredential> account;
        if (AccountPicker *picker = AccountPicker::instance())
            account = co_await picker->pick();
        bool ok = false;
        // Null when the provider is absent or of another kind; the sign-in then counts as failed,
        // as it does when no account was picked.
        auto *provider = qobject_cast<CredentialSignInProvider *>(SignInProvider::instance());
        if (account && provider)
            ok = co_await provider->signInWithAccountCredential(account->accessToken, account->idToken);
        loader.close();
        if (Analytics *analytics = Analytics::instance())
            co_await analytics->logEvent(ok ? u"login_code_verified"_s : u"login_code_verification_failed"_s);
    };
    auto task = run();
    Q_UNUSED(task);
}

void AuthController::signInWithFacebook()
{
    // No such sign-in is offered: the loader waits for a tap outside it.
    LoaderHandle loader = MessageService::instance()->showLoader(true);
    Q_UNUSED(loader);
}

// ---------------------------------------------------------------- sign-out

QCoro::Task<bool> AuthController::logout()
{
    // Ends the session in order: provider, memory, containers, credentials, then the signal and
    // the home page. False means only that the controller was destroyed during the provider's
    // sign-out.
    QPointer<AuthController> self(this);
    if (SignInProvider *provider = SignInProvider::instance())
        co_await provider->signOut();
    if (!self)
        co_return false;
    // Writes still on their way belong to the session that ends here.
    ++d->generation;
    // Assigned directly: the stored copies are removed further down, and setUser() would start a
    // write of the empty user that could land after the removal.
    d->token = Token();
    d->user = User();
    d->telephone.clear();
    d->account = Account();
    d->accounts.clear();
    // Started after the generation went up, so this write of an empty list goes through while
    // older ones are dropped.
    setShops({});
    d->isLogged = false;
    // Everything else the session set goes too, so the next person starts
    // clean: the lists made in this run and the guest identity.
    d->wishes.clear();
    if (d->watchWishes) {
        auto task = storeOnWorker(this, &d->generation, Json::array(), kUser, u"wishes"_s);
        Q_UNUSED(task);
    }
    d->follows.clear();
    d->wills.clear();
    // Not through setGuest(), which would write an empty guest record.
    d->guest = Guest();
    notifyListeners();

    if (NotificationController *notifications = NotificationController::instance())
        notifications->clear();

    if (KvContainer *box = container())
        for (const QString &key : { u"token"_s, u"user"_s, u"guest"_s, u"guestuser"_s })
            box->remove(key);
    const QList<std::pair<QString, QStringList>> stored {
        { u"chats"_s, { u"chats"_s, u"messages"_s } },
        { u"notifications"_s, { u"notifications"_s } },
        { u"groups"_s, { u"groups"_s } },
        { kAccount, { kAccount, u"accounts"_s } },
    };
    for (const auto &[name, keys] : stored)
        if (KvContainer *box = container(name))
            for (const QString &key : keys)
                box->remove(key);
    if (CredentialStore *s = secrets()) {
        s->remove(kSecretToken);
        s->remove(kSecretGuestToken);
    }
    notifyListeners();
    // Sent only when the user and the tokens are gone from memory and storage, so a listener that
    // looks for them finds none.
    Q_EMIT signedOut();
    Navigation::offAll(u"/"_s);
    co_return true;
}

void AuthController::signOut()
{
    auto task = logout();
    Q_UNUSED(task);
}

void AuthController::loginOrHome()
{
    auto leave = [](QPointer<AuthController> self) -> QCoro::Task<> {
        KvContainer *box = container();
        if (box && box->hasData(kUser)) {
            Navigation::offAll(u"/"_s);
            co_return;
        }
        // An identity without a stored user is signed out first, so the person starts afresh from
        // the privacy page. The held token goes too, or setUserState() would take it for a
        // password sign-in.
        if (self->d->firebaseUser) {
            if (SignInProvider *provider = SignInProvider::instance())
                co_await provider->signOut();
            if (!self)
                co_return;
            // The provider's report of no identity then ends the session
            // as any sign-out does.
            self->d->token = Token();
            if (KvContainer *defaults = container()) {
                defaults->remove(u"token"_s);
                defaults->remove(kUser);
            }
            // The access token itself lives in the credential store.
            if (CredentialStore *s = secrets())
                s->remove(kSecretToken);
            self->notifyListeners();
            Q_EMIT self->sessionCleared();
        }
        Navigation::to(u"/privacyscreen"_s);
    };
    startDetached(leave(QPointer<AuthController>(this)), u"Leaving the introduction"_s, TellUser::Yes);
}

// ---------------------------------------------------------------- messaging

QCoro::Task<> AuthController::getToken()
{
    QPointer<AuthController> self(this);
    // Starts as failed, so that a run without messaging takes the same way as a failed request and
    // sends no_token.
    MessagingToken answer { .failed = true, .token = std::nullopt };
    if (Messaging *messaging = Messaging::instance())
        answer = co_await messaging->requestToken();
    if (!self)
        co_return;
    AuthController *target = instance() ? instance() : this;
    if (answer.failed) {
        co_await target->sendMessagingTokenToServer(u"no_token"_s);
        co_return;
    }
    // A request that succeeded without giving a token sends the word null, distinct from the
    // no_token of a failure.
    co_await target->sendMessagingTokenToServer(answer.token.value_or(u"null"_s));
    if (!self)
        co_return;
    co_await setupMessagesListener();
}

QCoro::Task<> AuthController::sendMessagingTokenToServer(QString token)
{
    Json body = Json::object();
    body.set(u"token", Json(token));
    if (KvContainer *box = container())
        box->write(u"fcm_token"_s, Json(token).dump());
    // The reply is handled when it comes; the caller does not wait for it.
    auto registration = [](QPointer<AuthController> self, bool logged, Json body) -> QCoro::Task<> {
        auto request = ApiProvider::instance()->call(
            "UserProvider", logged ? "deviceToken" : "deviceNoAuthToken", {}, std::move(body));
        const ApiReply reply = co_await request;
        // A refusal changes nothing, whatever its body holds.
        if (!self || !reply.ok() || !reply.body.isObject() || reply.body.value(u"id").isNull())
            co_return;
        // The id is kept as text on its own, apart from the guest record that setGuest() stores
        // under guestuser.
        if (KvContainer *box = container())
            box->write(u"guest"_s, Json(reply.body.value(u"id").textForm()).dump());
        try {
            self->setGuest(readJson<Guest>(reply.body));
            self->notifyListeners();
        } catch (const JsonError &e) {
            qWarning().noquote() << u"The guest record cannot be read:"_s << e.what();
        }
    };
    auto task = registration(this, d->isLogged, std::move(body));
    Q_UNUSED(task);
    co_return;
}

QCoro::Task<> AuthController::setUpMessaging()
{
    Messaging *messaging = Messaging::instance();
    if (!messaging)
        co_return;
    // The permission question can stay open for long, and messaging may be gone when it is
    // answered.
    QPointer<Messaging> guard(messaging);
    co_await messaging->requestPermission();
    if (guard)
        co_await guard->setForegroundPresentationOptions();
}

void AuthController::applyMessage(const PushMessage &message, bool opened, bool stopSound)
{
    NotificationController *notifications = NotificationController::instance();
    if (!notifications)
        return;
    // One way in for both kinds: a message that arrives goes to handleMessage(), an opened one to
    // handleReceivedAction(), with the new-order sound stopped before that if asked.
    if (!opened) {
        auto task = notifications->handleMessage(message);
        Q_UNUSED(task);
        return;
    }
    if (stopSound)
        notifications->stopNewOrderSound();
    auto task = notifications->handleReceivedAction(message);
    Q_UNUSED(task);
}

QCoro::Task<> AuthController::setupInteractedMessage()
{
    QPointer<AuthController> self(this);
    Messaging *messaging = Messaging::instance();
    if (!messaging)
        co_return;
    QPointer<Messaging> guard(messaging);
    const std::optional<MessagingMessage> first = co_await messaging->initialMessage();
    if (!self || !guard)
        co_return;
    // The message initialMessage() gives counts as opened, but does not stop the sound.
    if (first)
        applyMessage(pushMessageOf(*first), true, false);
    // One subscription for opened messages, however often this runs: a
    // message opened once opens its route once.
    if (!d->openedSubscribed) {
        d->openedSubscribed = true;
        connect(guard, &Messaging::messageOpened, this, [this](const MessagingMessage &message) {
            applyMessage(pushMessageOf(message), true, d->stopSoundOnOpen);
        });
    }
}

QCoro::Task<> AuthController::setupMessagesListener()
{
    Messaging *messaging = Messaging::instance();
    if (!messaging)
        co_return;
    // This runs again after each token obtained, so the flag keeps one message from being handled
    // twice.
    if (!d->foregroundSubscribed) {
        d->foregroundSubscribed = true;
        connect(messaging, &Messaging::messageReceived, this,
            [this](const MessagingMessage &message) { applyMessage(pushMessageOf(message), false, false); });
    }
    // Opened messages now also stop the new-order sound first.
    d->stopSoundOnOpen = true;
    if (!d->openedSubscribed) {
        d->openedSubscribed = true;
        connect(messaging, &Messaging::messageOpened, this, [this](const MessagingMessage &message) {
            applyMessage(pushMessageOf(message), true, d->stopSoundOnOpen);
        });
    }
    co_return;
}
