#pragma once

// What the files of AuthController share and nobody else sees: the session's
// state and the rules for keeping it in containers and the credential store.

#include "controllers/AuthController.h"
#include "controllers/ContainerKeys.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "core/json/StoredJson.h"
#include "models/people/Account.h"
#include "models/people/Follow.h"
#include "models/people/Guest.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"

#include <QCoro/QCoroTask>
#include <QDebug>
#include <QList>
#include <QPointer>
#include <QString>

#include <limits>
#include <optional>

class CredentialStore;

struct AuthController::State
{
    std::optional<ProviderUser> firebaseUser;
    Token token;
    User user;
    Guest guest;
    Account account;
    QList<Account> accounts;
    QString shopSearchText;
    QString source;
    QString verificationId;
    QString telephone;
    QString promoterCode;
    QString promoCode;
    QString username;
    bool isLogged = false;
    bool isSendingToken = false;
    bool authResolved = false;
    // The users who accepted the photo search's terms on this machine.
    QList<qint64> lensoraTermsUsers;
    int imageSearchCount = 0;
    int shopFormPage = 1;
    bool isSigningIn = false;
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
    // While the stored shops and accounts are decoded: whether this run set
    // the shops meanwhile (its list wins over the stored one), and the shops
    // added meanwhile (they go into the stored list once it is in).
    bool listsPending = false;
    bool shopsReplaced = false;
    QList<Shop> shopsAdded;
    QList<Wish> wishesAdded;
    // The photo-search counters were set before the stored ones were read.
    bool countersSet = false;
    // One subscription per message stream.
    bool foregroundSubscribed = false;
    bool openedSubscribed = false;
    bool stopSoundOnOpen = false;
    bool started = false;
    Dependencies deps;

    // The lists as the views show them.
    RecordListModel<Account, QString> accountsModel { [](const Account &a) {
        return a.type + QLatin1Char('/') + QString::number(a.typeId);
    } };
    RecordListModel<Shop> shopsModel { [](const Shop &s) { return s.id; } };
    RecordListModel<Shop> myShopsModel { [](const Shop &s) { return s.id; } };
};

namespace authsession {

// Keys of the credential store: the only place the tokens live.
inline const QString kSecretToken = QStringLiteral("token");
inline const QString kSecretGuestToken = QStringLiteral("guest_token");

// The session's containers; each also names a key (the account acted as in
// "account", the user in the default container).
inline const QString &kAccount = Containers::account;
inline const QString &kUser = Containers::user;

KvContainer *container(const QString &name = KvStore::defaultName());
// The credential store start-up handed over, else the server client's.
CredentialStore *secrets(const AuthController::Dependencies &deps);

// A sign-in reply without the keys that belong to the token, never to the
// user record kept in a container.
Json withoutSecrets(const Json &body);

template<class T> std::optional<T> storedRecord(KvContainer *box, const QString &key)
{
    if (!box || !box->hasData(key))
        return std::nullopt;
    try {
        return readJson<T>(box->read(key));
    } catch (const JsonError &e) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("The stored \"%1\" cannot be read:").arg(key) << e.what();
        return std::nullopt;
    }
}

// Drops the shops nested more than `levels` levels below a shop of the
// session's own (see AuthController.cpp for why).
void boundNesting(Shop &shop, int levels);
// The user's shops as the session keeps them: each with its sub-shops and
// its parent shop, but not theirs.
QList<Shop> sessionShops(QList<Shop> shops);

// An account as it may be kept in a container or shown: a guest account
// without the guest's token, a shop account with its shop as the session
// keeps the user's shops.
Account storableAccountRecord(const Account &account);
Json storableAccount(const Account &account);
Json storableAccounts(const QList<Account> &accounts);

// Encodes on a worker, then writes unless the session was signed out
// meanwhile (or a newer value of the key was started).
QCoro::Task<> storeOnWorker(
    QPointer<AuthController> self, const quint64 *generation, Json value, QString containerName, QString key);

} // namespace authsession
