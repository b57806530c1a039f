// The profile: the signed-in user loaded from the server with their shops,
// the profile forms' edits and the profile wizard's answer.

#include "controllers/AuthControllerState.h"

#include "core/messages/Detached.h"
#include "models/shop/Pagination.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using namespace authsession;

namespace {

// The query of the user's shop lists: every shop on one page.
Json shopListQuery()
{
    // Neither loader below asks for a second page, so the page size has to cover the longest shop
    // list a user may have.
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
    // The coroutine can outlive the controller, so after each wait this pointer is tested before a
    // member is touched again.
    QPointer<AuthController> self(this);
    d->isLoadingUser = true;
    notifyListeners();
    auto request = users().getMe();
    const ApiResult<Profile> profile = co_await request;
    if (!self)
        co_return;
    // Cleared before the reply is judged, so a refused reply ends the loading state as well.
    d->isLoadingUser = false;
    notifyListeners();
    if (!profile.ok())
        co_return;
    // A user with an id of 0 or below leaves the present one in place.
    if (profile->user && profile->user->id > 0) {
        setUser(*profile->user);
        notifyListeners();
    }
    if (profile->shops) {
        setShops(*profile->shops);
        notifyListeners();
    }
    // The accounts are rebuilt last, when the user and the shops of this reply are already set.
    co_await createAccounts();
}

namespace {

QCoro::Task<> loadShops(const ShopProvider &server, QPointer<AuthController> self, QString path)
{
    auto request = server.getShops(shopListQuery(), path);
    const ApiResult<Page<Shop>> page = co_await request;
    if (!self || !page.ok())
        co_return;
    self->setShops(page->data);
    self->notifyListeners();
    startDetached(self->createAccounts(), u"Rebuilding the accounts"_s);
}

} // namespace

void AuthController::loadUserData()
{
    startDetached(loadShops(*d->deps.shopsServer, this, QString()), u"Loading the shops"_s);
}

void AuthController::getShopsFromServer()
{
    startDetached(loadShops(*d->deps.shopsServer, this, u"/v1/my/shops"_s), u"Loading the user's shops"_s);
}

void AuthController::editUser(const std::function<void(User &)> &edit)
{
    // The edit works on a copy, so comparing it with the kept user shows whether anything changed;
    // an edit without effect sets nothing and emits no signal.
    User user = d->user;
    edit(user);
    if (user == d->user)
        return;
    setUser(user);
    Q_EMIT sessionChanged();
}

void AuthController::profileFormClosed(bool finished)
{
    // afterExchange() waits for this signal; false ends its wizard there, with nothing posted.
    Q_EMIT profileFormDone(finished);
}
