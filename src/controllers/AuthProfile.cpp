// The profile: the signed-in user loaded from the server with their shops,
// the profile forms' edits and the profile wizard's answer.

#include "controllers/AuthControllerState.h"

#include "models/Pagination.h"
#include "providers/EndpointTable.h"
#include "services/BaseService.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using namespace authsession;

namespace {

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

// ---------------------------------------------------------------- server loads

QCoro::Task<> AuthController::loadUser()
{
    QPointer<AuthController> self(this);
    d->isLoadingUser = true;
    notifyListeners();
    auto request = ApiProvider::instance()->call("UserProvider", "getMe");
    const ApiReply reply = co_await request;
    if (!self)
        co_return;
    d->isLoadingUser = false;
    notifyListeners();
    if (!reply.ok() || !reply.body.isObject())
        co_return;
    try {
        auto decoding = BaseService::decodeJsonInIsolate<User>(withoutSecrets(reply.body));
        const User user = co_await decoding;
        if (!self)
            co_return;
        if (user.id > 0) {
            setUser(user);
            notifyListeners();
        }
    } catch (const JsonError &e) {
        qWarning().noquote() << u"The profile cannot be read:"_s << e.what();
    }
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

void AuthController::editUser(const std::function<void(User &)> &edit)
{
    User user = d->user;
    edit(user);
    if (user == d->user)
        return;
    setUser(user);
    Q_EMIT sessionChanged();
}

void AuthController::profileFormClosed(bool finished)
{
    Q_EMIT profileFormDone(finished);
}

