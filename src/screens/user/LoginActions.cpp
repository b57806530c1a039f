#include "screens/user/LoginActions.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "models/people/Account.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/UserProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What a refused sign-in shows: the body's "message", else the raw body
// text, else "Error".
QString refusalText(const ApiRefusal &refusal)
{
    const JsonIn body = refusal.json();
    if (body.isObject() && body.has(u"message")) {
        const JsonIn message = body.member(u"message");
        const QString text = message.textForm();
        if (!message.isString() || !text.isEmpty())
            return text;
    }
    if (!refusal.bytes.isEmpty())
        return refusal.bodyText();
    return tr_("Error");
}

// A sign-in is under way: from the press until the person is signed in here
// or the server answered.
bool g_signingIn = false;

// Holds g_signingIn for one sign-in, until released or gone.
class SigningIn
{
public:
    SigningIn() { g_signingIn = true; }
    ~SigningIn() { release(); }
    void release()
    {
        if (std::exchange(m_held, false))
            g_signingIn = false;
    }

private:
    bool m_held = true;
};

} // namespace

LoginActions::LoginActions(QObject *parent)
    : QObject(parent)
{
}

LoginActions::LoginActions(const ProgramServices &services, QObject *parent)
    : QObject(parent)
{
    takeServices(services);
}

LoginActions::~LoginActions() = default;

void LoginActions::classBegin()
{
    takeServices(ProgramServices::of(this));
}

void LoginActions::takeServices(const ProgramServices &services)
{
    m_services = Services { .session = services.find<AuthController>(),
        .shops = services.find<ShopController>(),
        .hub = services.find<DataController>(),
        .users = services.find<UserProvider>() };
}

void LoginActions::submit(const QString &username, const QString &password)
{
    startDetached(signIn(username, password), u"Signing in"_s, TellUser::Yes);
}

void LoginActions::chooseShop(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    startDetached(gotoShop(m_services, m_offered.at(index)), u"Opening the chosen shop"_s, TellUser::Yes);
}

QCoro::Task<> LoginActions::signIn(QString username, QString password)
{
    if (username.isEmpty()) {
        MessageService::instance()->showError(tr_("A username/email is required to login"));
        co_return;
    }
    // One at a time: a press while one is under way (waiting after wrong
    // passwords, say) sends nothing more.
    if (g_signingIn)
        co_return;
    SigningIn held;
    QPointer<LoginActions> self(this);
    const Services services = m_services;
    std::optional<Administrator> member;
    if (QPointer<DataController> data = services.hub) {
        // The shop this machine works for, when one was chosen: of several
        // members of one name, its member is the one checked.
        qint64 chosenShop = services.shops ? services.shops->currentShop().id : 0;
        if (const AuthController *session = services.session;
            chosenShop == 0 && session && session->account().type == u"shop")
            chosenShop = session->account().typeId;
        // Tasks are named: g++ 12 mishandles temporaries that live across a co_await.
        QCoro::Task<std::optional<Administrator>> local
            = data->loginUsingLocal(username, password, chosenShop);
        member = co_await std::move(local);
    }
    if (!member) {
        if (self) {
            QCoro::Task<> server = self->login(username, password);
            co_await std::move(server);
        }
        co_return;
    }

    QPointer<AuthController> auth = services.session;
    QPointer<ShopController> shops = services.shops;
    if (!auth)
        co_return;
    // The staff member is a new session: whatever token an earlier user left
    // must not go out with the new user's requests, the background sign-in's
    // included. The server's answer brings the member's own token.
    auth->setToken(Token());
    auth->setLogged(true);
    User user;
    if (member->user) {
        user = *member->user;
    } else {
        user.id = member->userId;
        user.name = member->username;
    }
    auth->setUser(user);
    auth->setAccount(AuthController::userAccount(user));
    auth->notifyListeners();

    const Shop current = shops ? shops->currentShop() : Shop();
    // Signed in here: the background check below holds no later sign-in.
    held.release();
    // Both run side by side: the shop account is set before any reply.
    startDetached(gotoShop(services, current), u"Opening the shop"_s, TellUser::Yes);
    if (self) {
        QCoro::Task<> background = self->login(username, password, current);
        co_await std::move(background);
    }
}

QCoro::Task<> LoginActions::login(QString username, QString password, std::optional<Shop> shop)
{
    QPointer<LoginActions> self(this);
    const Services services = m_services;
    const bool interactive = !shop.has_value();
    LoaderHandle loader;
    if (interactive)
        loader = MessageService::instance()->showLoader(true);

    Json body = Json::object();
    body.set(u"email", Json(username));
    body.set(u"password", Json(password));
    if (shop)
        body.set(u"shop", Json(QString::number(shop->id)));
    if (!services.users) {
        // Nothing to ask: as a refusal without a body, nobody more is signed in.
        if (interactive)
            loader.close();
        MessageService::instance()->showErrorInPlace(tr_("Error"));
        co_return;
    }
    QCoro::Task<ApiResult<SignIn>> posting = services.users->connect(std::move(body));
    const ApiResult<SignIn> reply = co_await std::move(posting);
    // Only this call's loader closes: if the person dismissed it, nothing
    // else on screen goes with it.
    if (interactive)
        loader.close();

    // The server refused the member (removed there, or a changed password):
    // a session opened here on the stored password ends, with the reason.
    // Offline, a server error or any other answer, it goes on.
    const std::optional<int> status = reply.ok() ? std::nullopt : reply.refusal().status;
    const bool refused = reply.ok()
        ? reply->refusalMessage.has_value()
        : !reply.refusal().unreadable && status && (*status == 401 || *status == 403 || *status == 422);
    const auto endLocalSession = [interactive, refused, session = services.session]() -> QCoro::Task<> {
        if (interactive || !refused)
            co_return;
        QPointer<AuthController> auth = session;
        if (!auth)
            co_return;
        qCInfo(lcScreens).noquote() << QStringLiteral(
            "The server refused the staff sign-in made on this machine: signing out");
        QCoro::Task<bool> leaving = auth->logout();
        co_await std::move(leaving);
    };
    if (!reply.ok()) {
        // A reply of an unexpected shape (a web page, say) stops here, as a
        // refusal would not, and says so: the press must not seem lost.
        MessageService::instance()->showErrorInPlace(
            reply.refusal().unreadable ? unreadableReplyText() : refusalText(reply.refusal()));
        QCoro::Task<> ending = endLocalSession();
        co_await std::move(ending);
        co_return;
    }
    if (const std::optional<QString> &refusal = reply->refusalMessage) {
        MessageService::instance()->showErrorInPlace(refusal->isEmpty() ? tr_("Error") : *refusal);
        QCoro::Task<> ending = endLocalSession();
        co_await std::move(ending);
        co_return;
    }

    QPointer<AuthController> auth = services.session;
    if (!auth)
        co_return;
    QList<Shop> replyShops;
    auth->setLogged(true);
    auth->setToken(reply->token);
    auth->setUser(reply->user);
    if (reply->shops) {
        replyShops = *reply->shops;
        auth->setShops(replyShops);
    }
    auth->notifyListeners();
    const Account &account = auth->account();
    if (account.typeId == 0 && account.type.isEmpty()) {
        auth->setAccount(AuthController::userAccount(reply->user));
        auth->notifyListeners();
    }
    QCoro::Task<> rebuilding = auth->createAccounts();
    co_await std::move(rebuilding);

    if (!interactive)
        co_return;
    if (replyShops.isEmpty()) {
        Navigation::offAll(u"/"_s);
    } else if (replyShops.size() == 1) {
        QCoro::Task<> opening = gotoShop(services, replyShops.first());
        co_await std::move(opening);
    } else if (self) {
        self->m_offered = replyShops;
        self->m_offeredModel.assign(replyShops);
        Q_EMIT self->shopsOffered();
    }
}

QCoro::Task<> LoginActions::gotoShop(Services services, Shop shop)
{
    const Account account = AuthController::shopAccount(shop);
    if (QPointer<ShopController> shops = services.shops) {
        shops->setCurrentShop(shop);
        shops->notifyListeners();
        if (QPointer<DataController> data = services.hub)
            startDetached(data->loadWarehouses(shop.id), u"Loading the shop's branches"_s);
        startDetached(shops->loadAdmin(shop.id), u"Loading the shop's staff record"_s);
    }
    QPointer<AuthController> auth = services.session;
    if (auth) {
        auth->setAccount(account);
        auth->notifyListeners();
        QCoro::Task<> storing = auth->storeAccount();
        co_await std::move(storing);
    }
    Navigation::offAll(
        Navigation::windowWidth() <= 600 ? u"/"_s : u"/businesses/"_s + QString::number(shop.id));
}

#include "moc_LoginActions.cpp"
