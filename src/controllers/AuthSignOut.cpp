// Sign-out, and the introduction's exit that clears a half-made session.

#include "controllers/AuthControllerState.h"

#include "controllers/NotificationController.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/SignInProvider.h"

using namespace Qt::StringLiterals;
using namespace authsession;

// ---------------------------------------------------------------- sign-out

QCoro::Task<bool> AuthController::logout()
{
    QPointer<AuthController> self(this);
    if (SignInProvider *provider = signIn())
        co_await provider->signOut();
    if (!self)
        co_return false;
    // Writes still on their way belong to the session that ends here.
    ++d->generation;
    d->token = Token();
    d->user = User();
    d->telephone.clear();
    d->account = Account();
    d->accounts.clear();
    setShops({});
    d->isLogged = false;
    // Everything else the session set goes too, so the next person starts
    // clean: the lists made in this run and the guest identity.
    d->wishes.clear();
    if (d->watchWishes) {
        startDetached(storeOnWorker(this, &d->generation, Json::array(), kUser, ContainerKeys::wishes),
            u"Clearing the stored wishes"_s);
    }
    d->follows.clear();
    d->wills.clear();
    d->guest = Guest();
    notifyListeners();

    if (NotificationController *notifications = notificationController())
        notifications->clear();

    if (KvContainer *box = container())
        for (const QString &key :
            { ContainerKeys::token, ContainerKeys::user, ContainerKeys::guest, ContainerKeys::guestUser })
            box->remove(key);
    const QList<std::pair<QString, QStringList>> stored {
        { Containers::chats, { ContainerKeys::chats, ContainerKeys::messages } },
        { Containers::notifications, { ContainerKeys::notifications } },
        { Containers::groups, { ContainerKeys::groups } },
        { Containers::account, { ContainerKeys::account, ContainerKeys::accounts } },
    };
    for (const auto &[name, keys] : stored)
        if (KvContainer *box = container(name))
            for (const QString &key : keys)
                box->remove(key);
    if (CredentialStore *s = secrets(d->deps)) {
        s->remove(kSecretToken);
        s->remove(kSecretGuestToken);
    }
    notifyListeners();
    Q_EMIT signedOut();
    Navigation::offAll(u"/"_s);
    co_return true;
}

void AuthController::signOut()
{
    startDetached(logout(), u"Signing out"_s, TellUser::Yes);
}

void AuthController::loginOrHome()
{
    auto leave = [](QPointer<AuthController> self) -> QCoro::Task<> {
        KvContainer *box = container();
        if (box && box->hasData(kUser)) {
            Navigation::offAll(u"/"_s);
            co_return;
        }
        if (self->d->firebaseUser) {
            if (SignInProvider *provider = self->signIn())
                co_await provider->signOut();
            if (!self)
                co_return;
            // The provider's report of no identity then ends the session
            // as any sign-out does.
            self->d->token = Token();
            if (KvContainer *defaults = container()) {
                defaults->remove(ContainerKeys::token);
                defaults->remove(kUser);
            }
            // The access token itself lives in the credential store.
            if (CredentialStore *s = secrets(self->d->deps))
                s->remove(kSecretToken);
            self->notifyListeners();
            Q_EMIT self->sessionCleared();
        }
        Navigation::to(u"/privacyscreen"_s);
    };
    startDetached(leave(QPointer<AuthController>(this)), u"Leaving the introduction"_s, TellUser::Yes);
}
