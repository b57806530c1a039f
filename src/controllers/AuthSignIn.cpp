// Sign-in: each state the sign-in provider reports, the exchange of its
// identity token for the server's token, and the provider sign-ins the views
// start (phone code, account picker).

#include "controllers/AuthControllerState.h"

#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/cloud/AccountPicker.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/cloud/RestSignIn.h"
#include "providers/UserProvider.h"
#include "services/BaseService.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using namespace authsession;

// ---------------------------------------------------------------- provider states

QCoro::Task<> AuthController::setUserState(std::optional<ProviderUser> user)
{
    QPointer<AuthController> self(this);
    if (!user) {
        // The token held in memory decides: with one the session stays signed in, without one the
        // stored token and user are removed, so a later start finds neither.
        if (!d->token.accessToken.isEmpty()) {
            // A password sign-in holds a server token and no provider identity.
            d->isLogged = true;
        } else {
            d->isLogged = false;
            if (KvContainer *box = container()) {
                box->remove(ContainerKeys::token);
                box->remove(ContainerKeys::user);
            }
        }
        firebaseSetup();
    } else {
        d->isLogged = true;
        // The identity token is asked for without waiting for it here.
        auto refresh = [](QPointer<AuthController> self) -> QCoro::Task<> {
            SignInProvider *provider = self->signIn();
            std::optional<QString> identity;
            if (provider)
                identity = co_await provider->idToken();
            if (!self)
                co_return;
            Token token = self->d->token;
            // A missing identity becomes an empty string, which replaces the earlier one while the
            // access token stays as it was.
            token.firebaseToken = identity.value_or(QString());
            self->setToken(token);
            KvContainer *box = container();
            // With a stored user and an access token the session is known to the server already,
            // and reloading the profile is enough. If either is missing, the identity token is
            // exchanged for a server token first.
            if (box && box->hasData(ContainerKeys::user) && !self->d->token.accessToken.isEmpty()) {
                auto load = [](QPointer<AuthController> self) -> QCoro::Task<> {
                    co_await self->loadUser();
                    qCDebug(lcControllers).noquote() << u"The signed-in user is loaded"_s;
                };
                startDetached(load(self), u"Loading the signed-in user"_s);
                self->firebaseSetup();
            } else {
                startDetached(self->sendTokenToServer(), u"Signing in to the server"_s, TellUser::Yes);
            }
        };
        startDetached(refresh(self), u"Refreshing the identity token"_s);
        // Waiting here gives the controller time to go away, hence the second test of the pointer
        // below.
        if (Analytics *analytics = this->analytics())
            co_await analytics->setUserId(user->uid);
        if (!self)
            co_return;
    }
    // Set for both outcomes, signed in or not; the detached refresh may still be running at this
    // point.
    d->authResolved = true;
    notifyListeners();
}

// ---------------------------------------------------------------- token exchange

QCoro::Task<bool> AuthController::sendTokenToServer()
{
    QPointer<AuthController> self(this);
    d->isSigningIn = true;
    std::optional<QString> identity;
    // Without a provider, or without a user known to it, the identity stays unset and the block
    // below signs out.
    if (SignInProvider *provider = signIn(); provider && d->firebaseUser)
        identity = co_await provider->idToken();
    if (!self)
        co_return false;
    if (!identity || identity->isEmpty()) {
        co_await logout();
        co_return false;
    }
    // One exchange at a time.
    if (d->isSendingToken)
        co_return false;

    KvContainer *box = container();
    d->telephone = storedString(box, ContainerKeys::telephone);
    const std::optional<Json> referrer = storedJson(box, ContainerKeys::referrer);
    Json body = Json::object();
    body.set(u"Firebasetoken", Json(*identity));
    body.set(u"phone", Json(d->telephone));
    // Without a stored referrer the field is still sent, holding a default Json value.
    body.set(u"referrer", referrer ? *referrer : Json());

    LoaderHandle loader = messages()->showLoader(false);
    d->isSendingToken = true;
    notifyListeners();
    auto request = users().login(std::move(body));
    const ApiResult<SignIn> reply = co_await request;
    loader.close();
    if (!self)
        co_return false;
    // Cleared before the reply is judged, so that a refusal does not block the next exchange at
    // the guard above.
    d->isSendingToken = false;

    if (!reply.ok()) {
        const ApiRefusal &refusal = reply.refusal();
        // The server's own message comes first. Failing that, a body that could not be parsed as a
        // document is shown as text, and with neither the general "Error" is shown.
        QString message;
        if (refusal.message)
            message = *refusal.message;
        else if (!refusal.bytes.isEmpty() && !refusal.doc)
            message = refusal.bodyText();
        else
            message = tr_("Error");
        messages()->showError(message);
        notifyListeners();
        co_return false;
    }
    // A 2xx refusal holds no token: signing in with it would leave a session
    // that every request is refused for.
    if (const std::optional<QString> &refusal = reply->refusalMessage) {
        messages()->showError(refusal->isEmpty() ? tr_("Error") : *refusal);
        notifyListeners();
        co_return false;
    }
    const Token token = reply->token;
    const User user = reply->user;

    // Kept in a local because afterExchange() clears the member, and both the step back here and
    // the analytics event there depend on it.
    const bool phoneSignIn = d->isPhoneSignIn;
    if (phoneSignIn)
        Navigation::back(); // the verification page
    notifyListeners();
    d->isSigningIn = false;
    firebaseSetup();
    d->isLogged = true;
    setToken(token);
    writeToken();
    setUser(user);
    if (box)
        box->write(ContainerKeys::user, user.toJson().dump());
    // Shops are optional in the reply; without them the present list stays.
    if (reply->shops)
        setShops(*reply->shops);
    notifyListeners();
    // A type id of 0 with an empty type means that no account is chosen yet, so the user's own
    // becomes the current one. A choice made earlier is kept.
    if (d->account.typeId == 0 && d->account.type.isEmpty())
        setAccount(userAccount(d->user));
    // Detached, so that the navigation in afterExchange() does not wait for the accounts.
    startDetached(createAccounts(), u"Rebuilding the accounts after sign-in"_s);
    co_await afterExchange(phoneSignIn);
    co_return true;
}

// Picks the page that follows a sign-in. The home page replaces the whole stack first, and the
// shop form, the checkout or the profile wizard then comes on top of it, depending on where the
// sign-in started.
QCoro::Task<> AuthController::afterExchange(bool phoneSignIn)
{
    QPointer<AuthController> self(this);
    if (phoneSignIn) {
        if (Analytics *analytics = this->analytics()) {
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
        if (ShopController *shops = shopController())
            shops->notifyListeners();
        Navigation::to(u"/create-shop?page="_s + QString::number(d->shopFormPage));
        co_return;
    }
    // A guest who signed in from checkout goes on with the basket's orders.
    if (d->source == u"checkout") {
        if (d->deps.checkoutAfterSignIn)
            d->deps.checkoutAfterSignIn();
        co_return;
    }
    // Only a user whose name equals the phone number goes on to the wizard. One named "Ann" with
    // the phone "600" stops here, while one whose name is also "600" is asked.
    if (d->user.name != d->user.phone)
        co_return;
    // Someone who signed up with nothing but a phone number completes the
    // profile first.
    d->askPhone = d->user.phone.isEmpty();
    d->askEmail = d->user.email.isEmpty();
    notifyListeners();
    Navigation::to(u"/profileforminfo"_s);
    // profileFormClosed() emits this signal. The wait begins after the page is opened, so the
    // signal has to come later than the navigation call.
    auto done = nextSignal(this, &AuthController::profileFormDone);
    const bool finished = co_await done;
    // An abandoned wizard, or a user without a server id, ends here: nothing is posted and the
    // referrer dialog is not asked for.
    if (!self || !finished || d->user.id <= 0)
        co_return;
    // The caller goes on whatever the server answers.
    auto post = self->users().postUser(d->user.toJson());
    co_await post;
    if (!self)
        co_return;
    Q_EMIT dialogRequested(u"referrer"_s);
}

// ---------------------------------------------------------------- provider sign-in

void AuthController::verifyCode(const QString &code)
{
    // The lambda captures nothing and takes its values as parameters: a coroutine frame keeps its
    // parameters, while captures would end with the lambda object at the first wait.
    auto run = [](QPointer<AuthController> self, QString code) -> QCoro::Task<> {
        // Set before the provider signs in, because the exchange that follows reads it to tell a
        // phone sign-in from the others.
        self->d->isPhoneSignIn = true;
        self->notifyListeners();
        LoaderHandle loader = self->messages()->showLoader(true);
        // The sign-in that follows goes through the token exchange.
        if (KvContainer *box = container()) {
            box->remove(ContainerKeys::token);
            // With no stored user, setUserState() cannot take its branch that only reloads the
            // profile.
            box->remove(ContainerKeys::user);
        }
        if (CredentialStore *s = secrets(self->d->deps))
            s->remove(kSecretToken);
        SignInProvider *provider = self->signIn();
        Analytics *analytics = self->analytics();
        bool ok = false;
        if (provider)
            ok = co_await provider->signInWithPhoneCode(self->d->verificationId, code);
        loader.close();
        if (ok) {
            if (analytics)
                co_await analytics->logEvent(u"login_code_verified"_s);
            co_return;
        }
        if (analytics)
            co_await analytics->logEvent(u"login_code_verification_failed"_s);
        if (self)
            Navigation::back(); // the verification page, which shows the failure
    };
    startDetached(run(this, code), u"Verifying the code"_s, TellUser::Yes);
}

void AuthController::signInWithGoogle()
{
    // What it uses is taken now: the session may be gone when the picker answers.
    auto run = [](MessageService *messages, AccountPicker *picker, SignInProvider *signIn,
                   Analytics *analytics) -> QCoro::Task<> {
        LoaderHandle loader = messages->showLoader(true);
        std::optional<AccountCredential> account;
        if (picker)
            account = co_await picker->pick();
        bool ok = false;
        // The cast gives null for a missing provider and for one that takes no account
        // credentials; the sign-in is then skipped and counts as failed.
        auto *provider = qobject_cast<CredentialSignInProvider *>(signIn);
        if (account && provider)
            ok = co_await provider->signInWithAccountCredential(account->accessToken, account->idToken);
        loader.close();
        // A picker closed without a choice is logged as a failure too, since `ok` turns true only
        // through the provider.
        if (analytics)
            co_await analytics->logEvent(ok ? u"login_code_verified"_s : u"login_code_verification_failed"_s);
    };
    startDetached(
        run(messages(), picker(), signIn(), analytics()), u"Signing in with Google"_s, TellUser::Yes);
}

void AuthController::signInWithFacebook()
{
    // No such sign-in is offered: the loader waits for a tap outside it.
    LoaderHandle loader = messages()->showLoader(true);
    Q_UNUSED(loader);
}
