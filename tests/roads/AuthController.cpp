// The session's state: the records it holds, how the stored session comes
// back at start, how each change is written back, and the accounts and shops
// made from it. Sign-in, messaging, sign-out, the profile and the session
// actions live in the Auth*.cpp files beside this one.

#include "controllers/AuthControllerState.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "platform/NextSignal.h"
#include "platform/cloud/AccountPicker.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/LanguageService.h"

#include "core/Required.h"
#include "core/Upsert.h"
#include "core/Worker.h"
#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/messages/Detached.h"
#include "models/catalogue/Product.h"
#include "platform/Log.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"
#include "services/BaseService.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace authsession;

namespace authsession {

KvContainer *container(const QString &name)
{
    KvStore *store = BaseService::environment().store;
    return store ? store->container(name) : nullptr;
}

CredentialStore *secrets(const AuthController::Dependencies &deps)
{
    return deps.secrets;
}

namespace {

bool isSecretKey(const QString &key)
{
    return key == u"access_token" || key == u"firebase_token" || key == u"token" || key == u"refresh_token";
}

} // namespace

Json withoutSecrets(const Json &body)
{
    Json out = Json::object();
    for (const QString &key : body.keys())
        if (!isSecretKey(key))
            out.set(key, body.value(key));
    return out;
}

// A shop's full form writes each of its lists as one JSON text, so every
// level of shops nested in shops (sub-shops, the parent, a product's shops)
// escapes the level below once more and the stored size doubles per level.
// The session keeps `levels` levels below a shop of its own and drops the rest.
void boundNesting(Shop &shop, int levels)
{
    if (levels == 0) {
        shop.shops.clear();
        shop.shop.reset();
    } else {
        for (Shop &child : shop.shops)
            boundNesting(child, levels - 1);
        if (shop.shop)
            boundNesting(*shop.shop, levels - 1);
    }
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
    if (shops.size() > AuthController::maxShops) {
        qCWarning(lcControllers).noquote() << QStringLiteral("The session keeps the first %1 of %2 shops")
                                                  .arg(AuthController::maxShops)
                                                  .arg(shops.size());
        shops.resize(AuthController::maxShops);
    }
    for (Shop &shop : shops)
        boundNesting(shop, 1);
    return shops;
}

// An account as it may be kept in a container or shown: a guest account
// without the guest's token, a shop account with its shop as the session
// keeps the user's shops.
Account storableAccountRecord(const Account &account)
{
    Account kept = account;
    if (kept.guest)
        kept.guest->token.clear();
    if (kept.shop)
        boundNesting(*kept.shop, 1);
    return kept;
}

Json storableAccount(const Account &account)
{
    const bool guestToken = account.guest && !account.guest->token.isEmpty();
    if (!guestToken && !account.shop)
        return account.toJson();
    return storableAccountRecord(account).toJson();
}

Json storableAccounts(const QList<Account> &accounts)
{
    Json array = Json::array();
    for (const Account &a : accounts)
        array.append(storableAccount(a));
    return array;
}

QCoro::Task<> storeOnWorker(
    QPointer<AuthController> self, const quint64 *generation, Json value, QString containerName, QString key)
{
    const quint64 startedAt = *generation;
    auto storing = BaseService::storeWithIsolate(std::move(value), std::move(containerName), std::move(key),
        [self, generation, startedAt] { return self && *generation == startedAt; });
    co_await storing;
}

} // namespace authsession

namespace {

} // namespace

AuthController::AuthController(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<State>())
{
    required(dependencies.messages, "AuthController::messages");
    required(dependencies.users, "AuthController::users");
    required(dependencies.shopsServer, "AuthController::shopsServer");
    required(dependencies.follows, "AuthController::follows");
    d->deps = dependencies;
}

const UserProvider &AuthController::users() const
{
    return *d->deps.users;
}

const AuthController::Dependencies &AuthController::dependencies() const
{
    return d->deps;
}

SignInProvider *AuthController::signIn() const
{
    return d->deps.signIn;
}

Messaging *AuthController::messaging() const
{
    return d->deps.messaging;
}

Analytics *AuthController::analytics() const
{
    return d->deps.analytics;
}

AccountPicker *AuthController::picker() const
{
    return d->deps.picker;
}

RemoteConfig *AuthController::remoteConfig() const
{
    return d->deps.remoteConfig;
}

LanguageService *AuthController::language() const
{
    return d->deps.language;
}

MessageService *AuthController::messages() const
{
    return d->deps.messages;
}

NotificationController *AuthController::notificationController() const
{
    return d->deps.notifications;
}

ShopController *AuthController::shopController() const
{
    return d->deps.shopController;
}

AuthController::~AuthController() { }

// ---------------------------------------------------------------- restore

void AuthController::onInit()
{
    if (d->started)
        return;
    d->started = true;
    QPointer<AuthController> self(this);

    // 1, 2. The provider's identity, and each state it reports from now on.
    SignInProvider *provider = signIn();
    if (provider) {
        d->firebaseUser = provider->currentUser();
        connect(provider, &SignInProvider::authStateChanged, this, [this](std::optional<ProviderUser> user) {
            // Handled after the step that made the provider report it
            // (a sign-out resets the session before its report is seen).
            QMetaObject::invokeMethod(
                this,
                [this, user] {
                    if (user == d->firebaseUser)
                        return;
                    d->firebaseUser = user;
                    startDetached(setUserState(user), u"Following the sign-in state"_s);
                },
                Qt::QueuedConnection);
        });
    }
    restore();

    // The server client's side of re-authentication.
    BaseService::Environment e = BaseService::environment();
    e.tokenCleared = [self] {
        if (self)
            self->tokenCleared();
    };
    e.tokenRenewed = [self](const JsonIn &map) {
        if (self)
            self->tokenRenewed(map);
    };
    // Requests refused together, or on their way as the session ends, end
    // it once.
    e.signOut = [self] {
        if (self && self->isLogged())
            self->signOut();
    };
    BaseService::setEnvironment(std::move(e));

    // 13. Nobody stored: this device registers as a guest.
    if (!d->isLogged)
        firebaseSetup();

    // 14. The engagement tools' hint counts as shown from here on.
    if (KvContainer *box = container()) {
        box->write(ContainerKeys::chevronIndicated, "true");
        d->chevronIndicated = storedBool(box, ContainerKeys::chevronIndicated);
    }

    // The first state of the provider's stream: the state held now, handled
    // once the start-up step that registered this controller is over.
    QTimer::singleShot(
        0, this, [this] { startDetached(setUserState(d->firebaseUser), u"Following the sign-in state"_s); });
    notifyListeners();
}

namespace {

// The users who accepted the photo search's terms: a JSON array of user
// ids. The machine-wide flag of earlier versions ("true") names nobody, so
// each user is asked once.
QList<qint64> storedTermsUsers(const KvContainer *box)
{
    QList<qint64> users;
    if (!box)
        return users;
    const QByteArray text = box->read(ContainerKeys::lensoraTerms);
    if (text.isEmpty())
        return users;
    try {
        const Json stored = Json::parse(text);
        for (qsizetype i = 0; i < stored.size() && stored.isArray(); ++i)
            if (stored.at(i).isInteger() && stored.at(i).toWhole() > 0)
                users.append(stored.at(i).toWhole());
    } catch (const JsonError &) {
        qCWarning(lcControllers).noquote()
            << "session: the stored photo-search terms are unreadable; asking again";
    }
    return users;
}

} // namespace

void AuthController::restore()
{
    KvContainer *box = container();
    KvContainer *accountBox = container(kAccount);

    // 3. The token lives in the credential store only.
    if (CredentialStore *s = secrets(d->deps); s && s->contains(kSecretToken)) {
        try {
            d->token = readJson<Token>(s->read(kSecretToken));
        } catch (const JsonError &) {
            qCWarning(lcControllers).noquote()
                << u"The stored session token cannot be read; it is dropped."_s;
            s->remove(kSecretToken);
        }
    }
    // 4. A user kept without its token (a machine whose credential store
    // keeps nothing past a run) is no session: every request of the pages
    // would be refused, and the provider's first state signs it out anyway.
    if (std::optional<User> user = storedRecord<User>(box, ContainerKeys::user)) {
        d->isLogged = !d->token.accessToken.isEmpty();
        d->user = *user;
    }
    d->watchUser = true;
    // 5.
    if (std::optional<Account> account = storedRecord<Account>(accountBox, kAccount))
        d->account = *account;
    d->watchAccount = true;
    // 6. With the wishes and shops, below: the user container holds the
    // user's shops, the largest file of the session.
    // 7.
    d->watchToken = true;
    // 8. The guest's token comes from the credential store.
    if (std::optional<Guest> guest = storedRecord<Guest>(box, ContainerKeys::guestUser)) {
        d->guest = *guest;
        if (CredentialStore *s = secrets(d->deps))
            d->guest.token = QString::fromUtf8(s->read(kSecretGuestToken));
    }
    d->watchGuest = true;
    // 6, 9-11. The counters, wishes, shops and accounts: the shops (in the
    // shops and in the accounts, each a full shop record) are the largest
    // part of the session. Their files are read and decoded off the UI
    // thread while the window comes up.
    d->watchWishes = true;
    d->watchShops = true;
    d->listsPending = true;
    startDetached(restoreLists(), u"Restoring the stored shops and accounts"_s);
    // 12.
    d->watchCounters = true;
}

namespace {

// The records of a JSON array as a container keeps it, at most `limit`;
// an entry that cannot be read is left out. None when nothing is kept or the
// text is no list (the next change writes it anew).
template<class T>
std::optional<QList<T>> storedRecords(
    const QString &key, const QByteArray &stored, qsizetype limit, bool *cut)
{
    if (stored.isNull())
        return std::nullopt;
    try {
        const JsonDoc doc = JsonDoc::parse(stored);
        const JsonIn root = doc.root();
        if (!root.isArray()) {
            warnStoredList(key, "is no list");
            return std::nullopt;
        }
        const qsizetype count = root.size();
        *cut = count > limit;
        QList<T> out;
        out.reserve(std::min(count, limit));
        qsizetype seen = 0;
        // One pass over the elements: looking each up by index walks the
        // array from its start every time.
        root.forEach([&](const JsonIn &entry) {
            if (seen++ >= limit || !entry.isObject())
                return;
            try {
                out.append(T::fromJson(entry));
            } catch (const JsonError &e) {
                warnStoredList(key, e.what());
            }
        });
        return out;
    } catch (const JsonError &e) {
        warnStoredList(key, e.what());
        return std::nullopt;
    }
}

} // namespace

QCoro::Task<> AuthController::restoreLists()
{
    QPointer<AuthController> self(this);
    const quint64 generation = d->generation;
    KvContainer *userBox = container(kUser);
    KvContainer *accountBox = container(kAccount);
    // The texts are read here, where the lists live, once their files are
    // in; only the decoding moves.
    for (KvContainer *box : { userBox, accountBox }) {
        if (box && !box->isLoaded()) {
            auto loaded = nextSignal(box, &KvContainer::loaded);
            co_await loaded;
            if (!self)
                co_return;
        }
    }
    struct Restored
    {
        std::optional<QList<Wish>> wishes;
        std::optional<QList<Shop>> shops;
        bool shopsCut = false;
        std::optional<QList<Account>> accounts;
    };
    if (!d->countersSet) {
        d->imageSearchCount = int(storedWhole(userBox, ContainerKeys::imageSearch, d->imageSearchCount));
        d->lensoraTermsUsers = storedTermsUsers(userBox);
    }
    auto decode = [wishesText = userBox ? userBox->read(ContainerKeys::wishes) : QByteArray(),
                      shopsText = userBox ? userBox->read(ContainerKeys::shops) : QByteArray(),
                      accountsText = accountBox ? accountBox->read(ContainerKeys::accounts) : QByteArray(),
                      limit = maxShops, hold = d->deps.beforeListsRestore] {
        if (hold)
            hold();
        Restored r;
        bool unused = false;
        r.wishes = storedRecords<Wish>(
            ContainerKeys::wishes, wishesText, std::numeric_limits<qsizetype>::max(), &unused);
        // A list stored before it was bounded: only its head is read.
        r.shops = storedRecords<Shop>(ContainerKeys::shops, shopsText, limit, &r.shopsCut);
        if (r.shops)
            r.shops = sessionShops(std::move(*r.shops));
        r.accounts = storedRecords<Account>(
            ContainerKeys::accounts, accountsText, std::numeric_limits<qsizetype>::max(), &unused);
        if (r.accounts)
            for (Account &a : *r.accounts)
                if (a.shop)
                    boundNesting(*a.shop, 1);
        return r;
    };
    QCoro::Task<Restored> decoding = onWorker(std::move(decode));
    Restored restored = co_await std::move(decoding);
    if (!self)
        co_return;
    d->listsPending = false;
    // A sign-out meanwhile ended the session these lists belong to.
    if (d->generation == generation) {
        if (!d->shopsReplaced) {
            QList<Shop> shops = std::move(restored.shops).value_or(QList<Shop>());
            for (const Shop &added : std::as_const(d->shopsAdded))
                upsertById(shops, added);
            // A bounded list (or one with the shops added meanwhile) is
            // stored back, so that later starts read no more.
            if (restored.shopsCut || !d->shopsAdded.isEmpty())
                setShops(shops);
            else
                d->shops = std::move(shops);
        }
        if (restored.accounts)
            d->accounts = std::move(*restored.accounts);
        QList<Wish> wishes = restored.wishes.value_or(QList<Wish>());
        for (const Wish &added : std::as_const(d->wishesAdded))
            upsertById(wishes, added);
        d->wishes = std::move(wishes);
        if (!d->wishesAdded.isEmpty())
            startDetached(
                storeOnWorker(this, &d->generation, jsonArrayOf(d->wishes), kUser, ContainerKeys::wishes),
                u"Storing the wishes"_s);
    }
    d->shopsReplaced = false;
    d->shopsAdded.clear();
    d->wishesAdded.clear();
    notifyListeners();
    Q_EMIT storedListsRestored();
}

bool AuthController::listsRestored() const
{
    return !d->listsPending;
}

QCoro::Task<> AuthController::waitForLists()
{
    if (d->listsPending) {
        auto restored = nextSignal(this, &AuthController::storedListsRestored);
        co_await restored;
    }
}

void AuthController::tokenCleared()
{
    // The server client removed the stored map already; the user stays.
    d->token = Token();
    notifyListeners();
}

void AuthController::tokenRenewed(const JsonIn &tokenMap)
{
    // Only the token changes: the user and the stored "user" stay as they were.
    try {
        setToken(Token::fromJson(tokenMap));
    } catch (const JsonError &e) {
        qCWarning(lcControllers).noquote() << u"The renewed token cannot be read:"_s << e.what();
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

void AuthController::setUser(const User &user)
{
    const bool termsBefore = lensoraTerms();
    d->user = user;
    if (lensoraTerms() != termsBefore)
        Q_EMIT engagementChanged();
    if (d->watchUser) {
        startDetached(
            storeOnWorker(this, &d->generation, user.toJson(), KvStore::defaultName(), ContainerKeys::user),
            u"Storing the user"_s);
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
    CredentialStore *s = secrets(d->deps);
    if (!s)
        return;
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

void AuthController::writeGuest()
{
    // The container keeps the guest without its token.
    Guest kept = d->guest;
    kept.token.clear();
    if (KvContainer *box = container())
        box->write(ContainerKeys::guestUser, kept.toJson().dump());
    if (CredentialStore *s = secrets(d->deps)) {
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

void AuthController::setAccount(const Account &account)
{
    d->account = account;
    if (d->watchAccount) {
        startDetached(storeOnWorker(this, &d->generation, storableAccount(account), Containers::account,
                          ContainerKeys::account),
            u"Storing the account"_s);
    }
}

QCoro::Task<> AuthController::storeAccount()
{
    co_await storeOnWorker(
        this, &d->generation, storableAccount(d->account), Containers::account, ContainerKeys::account);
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
    if (d->listsPending)
        d->shopsReplaced = true;
    d->shops = sessionShops(shops);
    if (d->watchShops) {
        startDetached(storeOnWorker(this, &d->generation, jsonArrayOf(d->shops), kUser, ContainerKeys::shops),
            u"Storing the shops"_s);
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
    if (d->listsPending) {
        // Shown now, stored with the stored wishes once they are in.
        d->wishesAdded.append(wish);
        upsertById(d->wishes, wish);
        notifyListeners();
        return;
    }
    upsertById(d->wishes, wish);
    if (d->watchWishes) {
        startDetached(
            storeOnWorker(this, &d->generation, jsonArrayOf(d->wishes), kUser, ContainerKeys::wishes),
            u"Storing the wishes"_s);
    }
    notifyListeners();
}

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

void AuthController::setLogged(bool logged)
{
    d->isLogged = logged;
}

void AuthController::notifyListeners()
{
    syncLists();
    Q_EMIT sessionChanged();
    Q_EMIT signInChanged();
    Q_EMIT accountsChanged();
    Q_EMIT profileChanged();
    Q_EMIT engagementChanged();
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

Account AuthController::shopAccount(const Shop &shop)
{
    Account a;
    a.type = u"shop"_s;
    a.typeId = shop.id;
    a.status = 1;
    a.shop = shop;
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
    d->chevronIndicated = value;
    if (KvContainer *box = container())
        box->write(ContainerKeys::chevronIndicated, value ? "true" : "false");
    Q_EMIT engagementChanged();
}
bool AuthController::showEngagementTools() const
{
    return d->showEngagementTools;
}
void AuthController::setShowEngagementTools(bool value)
{
    d->showEngagementTools = value;
    Q_EMIT engagementChanged();
}
bool AuthController::lensoraTerms() const
{
    return d->user.id > 0 && d->lensoraTermsUsers.contains(d->user.id);
}
void AuthController::setLensoraTerms(bool value)
{
    // Each person accepts the terms for themselves: nobody signed in
    // accepts nothing.
    if (d->user.id <= 0 || value == lensoraTerms())
        return;
    d->countersSet = true;
    if (value)
        d->lensoraTermsUsers.append(d->user.id);
    else
        d->lensoraTermsUsers.removeAll(d->user.id);
    if (d->watchCounters)
        if (KvContainer *box = container(kUser)) {
            Json users = Json::array();
            for (qint64 id : std::as_const(d->lensoraTermsUsers))
                users.append(Json(id));
            box->write(ContainerKeys::lensoraTerms, users.dump());
        }
    Q_EMIT engagementChanged();
}
int AuthController::imageSearchCount() const
{
    return d->imageSearchCount;
}
void AuthController::setImageSearchCount(int value)
{
    d->countersSet = true;
    d->imageSearchCount = value;
    if (d->watchCounters)
        if (KvContainer *box = container(kUser))
            box->write(ContainerKeys::imageSearch, QByteArray::number(value));
    Q_EMIT engagementChanged();
}
int AuthController::shopFormPage() const
{
    return d->shopFormPage;
}
void AuthController::setShopFormPage(int value)
{
    d->shopFormPage = value;
    Q_EMIT signInChanged();
}
QString AuthController::source() const
{
    return d->source;
}
void AuthController::setSource(const QString &value)
{
    d->source = value;
    Q_EMIT signInChanged();
}
QString AuthController::verificationId() const
{
    return d->verificationId;
}
void AuthController::setVerificationId(const QString &value)
{
    d->verificationId = value;
    Q_EMIT signInChanged();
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
    Q_EMIT profileChanged();
}
QString AuthController::promoCode() const
{
    return d->promoCode;
}
void AuthController::setPromoCode(const QString &value)
{
    d->promoCode = value;
    Q_EMIT profileChanged();
}
QString AuthController::username() const
{
    return d->username;
}
void AuthController::setUsername(const QString &value)
{
    d->username = value;
    Q_EMIT profileChanged();
}
QString AuthController::shopSearchText() const
{
    return d->shopSearchText;
}
void AuthController::setShopSearchText(const QString &value)
{
    d->shopSearchText = value;
    d->myShopsModel.assign(getMyShops());
    Q_EMIT accountsChanged();
}
qint64 AuthController::userId() const
{
    return d->user.id;
}

Guest AuthController::shownGuest() const
{
    // Views never see the guest's token.
    Guest shown = d->guest;
    shown.token.clear();
    return shown;
}

Account AuthController::shownAccount() const
{
    return storableAccountRecord(d->account);
}

RecordListModelBase *AuthController::accountsModel()
{
    return &d->accountsModel;
}

RecordListModelBase *AuthController::shopsModel()
{
    return &d->shopsModel;
}

RecordListModelBase *AuthController::myShopsModel()
{
    return &d->myShopsModel;
}

void AuthController::syncLists()
{
    QList<Account> shown;
    shown.reserve(d->accounts.size());
    for (const Account &a : std::as_const(d->accounts))
        shown.append(storableAccountRecord(a));
    d->accountsModel.assign(shown);
    d->shopsModel.assign(d->shops);
    d->myShopsModel.assign(getMyShops());
}

QCoro::Task<> AuthController::createAccounts()
{
    QPointer<AuthController> self(this);
    // The stored accounts first: the list only ever grows.
    co_await waitForLists();
    if (!self)
        co_return;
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
        if (d->account.type == u"shop" && d->account.typeId == shop.id)
            setAccount(shopAccount(shop));
    }
    if (d->account.type == u"user")
        setAccount(userAccount(d->user));
    notifyListeners();
    co_await storeOnWorker(
        self, &d->generation, storableAccounts(d->accounts), kAccount, ContainerKeys::accounts);
}

QList<Shop> AuthController::getMyShops() const
{
    // No search: the list itself, shared rather than copied.
    if (d->shopSearchText.isEmpty())
        return d->shops;
    const QString term = d->shopSearchText.toLower();
    QList<Shop> out;
    for (const Shop &shop : d->shops)
        if (shop.title.toLower().contains(term))
            out.append(shop);
    return out;
}

void AuthController::addShop(const Shop &shop)
{
    if (d->listsPending && !d->shopsReplaced) {
        // Shown now, stored with the stored list once it is in.
        d->shopsAdded.append(shop);
        upsertById(d->shops, shop);
        notifyListeners();
        return;
    }
    QList<Shop> shops = d->shops;
    upsertById(shops, shop);
    setShops(shops);
    notifyListeners();
}

#include "moc_AuthController.cpp"
