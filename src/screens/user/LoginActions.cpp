#include "screens/user/LoginActions.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "models/Account.h"
#include "models/Token.h"
#include "models/User.h"
#include "providers/UserProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// What a refused sign-in shows: the body's "message", else the raw body
// text, else "Error".
QString refusalText(const ApiReply &reply)
{
    if (reply.body.isObject()) {
        const Json message = reply.body.value(u"message");
        if (message.isString() && !message.toText().isEmpty())
            return message.toText();
        if (!message.isNull() && !message.isString())
            return message.textForm();
    }
    if (!reply.bytes.isEmpty())
        return reply.bodyText();
    return tr_("Error");
}

} // namespace

LoginActions::LoginActions(QObject *parent)
    : QObject(parent)
{
}

LoginActions::~LoginActions() = default;

void LoginActions::submit(const QString &username, const QString &password)
{
    auto task = signIn(username, password);
    Q_UNUSED(task)
}

void LoginActions::chooseShop(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    auto task = gotoShop(m_offered.at(index));
    Q_UNUSED(task)
}


QCoro::Task<> LoginActions::signIn(QString username, QString password)
{
    if (username.isEmpty()) {
        MessageService::instance()->showError(tr_("A username/email is required to login"));
        co_return;
    }
    QPointer<LoginActions> self(this);
    std::optional<Administrator> member;
    if (QPointer<DataController> data = DataController::instance()) {
        // Tasks are named: g++ 12 mishandles temporaries that live across a co_await.
        QCoro::Task<std::optional<Administrator>> local = data->loginUsingLocal(username, password);
        member = co_await std::move(local);
    }
    if (!member) {
        if (self) {
            QCoro::Task<> server = self->login(username, password);
            co_await std::move(server);
        }
        co_return;
    }

    QPointer<AuthController> auth = AuthController::instance();
    QPointer<ShopController> shops = ShopController::instance();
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
    // Both run side by side: the shop account is set before any reply.
    auto opening = gotoShop(current);
    Q_UNUSED(opening)
    if (self) {
        QCoro::Task<> background = self->login(username, password, current);
        co_await std::move(background);
    }
}

QCoro::Task<> LoginActions::login(QString username, QString password, std::optional<Shop> shop)
{
    QPointer<LoginActions> self(this);
    const bool interactive = !shop.has_value();
    LoaderHandle loader;
    if (interactive)
        loader = MessageService::instance()->showLoader(true);

    Json body = Json::object();
    body.set(u"email", Json(username));
    body.set(u"password", Json(password));
    if (shop)
        body.set(u"shop", Json(QString::number(shop->id)));
    std::unique_ptr<UserProvider> provider = UserProvider::instance();
    QCoro::Task<ApiReply> posting = provider->connect(std::move(body));
    const ApiReply reply = co_await std::move(posting);
    // Only this call's loader closes: if the person dismissed it, nothing
    // else on screen goes with it.
    if (interactive)
        loader.close();

    if (!reply.ok()) {
        MessageService::instance()->showError(refusalText(reply));
        co_return;
    }
    if (reply.body.isObject() && reply.body.contains(u"message") && reply.body.contains(u"error")) {
        const Json message = reply.body.value(u"message");
        MessageService::instance()->showError(
            message.isString() && !message.toText().isEmpty() ? message.toText() : tr_("Error"));
        co_return;
    }

    QPointer<AuthController> auth = AuthController::instance();
    if (!auth)
        co_return;
    QList<Shop> replyShops;
    try {
        const JsonDoc doc = JsonDoc::parse(reply.bytes);
        const JsonIn root = doc.root();
        if (!root.isObject())
            co_return;
        const Token token = Token::fromJson(root);
        auth->setLogged(true);
        auth->setToken(token);
        const User user = User::fromJson(root);
        auth->setUser(user);
        if (root.has(u"shops")) {
            replyShops = root.list<Shop>(u"shops");
            auth->setShops(replyShops);
        }
        auth->notifyListeners();
        const Account &account = auth->account();
        if (account.typeId == 0 && account.type.isEmpty()) {
            auth->setAccount(AuthController::userAccount(user));
            auth->notifyListeners();
        }
    } catch (const std::exception &) {
        // A reply of an unexpected shape stops here; what was set stays.
        co_return;
    }
    QCoro::Task<> rebuilding = auth->createAccounts();
    co_await std::move(rebuilding);

    if (!interactive)
        co_return;
    if (replyShops.isEmpty()) {
        Navigation::offAll(u"/"_s);
    } else if (replyShops.size() == 1) {
        QCoro::Task<> opening = gotoShop(replyShops.first());
        co_await std::move(opening);
    } else if (self) {
        self->m_offered = replyShops;
        self->m_offeredModel.assign(replyShops);
        Q_EMIT self->shopsOffered();
    }
}

QCoro::Task<> LoginActions::gotoShop(Shop shop)
{
    const Account account = AuthController::shopAccount(shop);
    if (QPointer<ShopController> shops = ShopController::instance()) {
        shops->setCurrentShop(shop);
        shops->notifyListeners();
        if (QPointer<DataController> data = DataController::instance()) {
            auto branches = data->loadWarehouses(shop.id);
            Q_UNUSED(branches)
        }
        auto admin = shops->loadAdmin(shop.id);
        Q_UNUSED(admin)
    }
    QPointer<AuthController> auth = AuthController::instance();
    if (auth) {
        auth->setAccount(account);
        auth->notifyListeners();
        QCoro::Task<> storing = auth->storeAccount();
        co_await std::move(storing);
    }
    Navigation::offAll(
        Navigation::windowWidth() <= 600 ? u"/"_s : u"/businesses/"_s + QString::number(shop.id));
}
