#pragma once

#include "providers/Provider.h"

#include "models/Friend.h"
#include "models/Guest.h"
#include "models/Shop.h"
#include "models/Token.h"
#include "models/User.h"
#include "models/Will.h"
#include "models/Wish.h"
#include <optional>

// What "/login" and "/connect" answer: one object read both as the token and
// as the user, with the user's shops when the reply has a list of them (a
// shop that cannot be read costs only itself, with a console line). A 2xx
// body that holds both "message" and "error" is a refusal all the same: then
// `refusalMessage` is its "message" ("" when that is no text) and nothing
// else is read.
struct SignIn
{
    Token token;
    User user;
    std::optional<QList<Shop>> shops;
    std::optional<QString> refusalMessage;

    static SignIn fromJson(const JsonIn &in);
};

// The signed-in user of "/v1/profile" and its shops, each part read on its
// own: a part that cannot be read is none, with a console line, and the
// other part stays.
struct Profile
{
    std::optional<User> user;
    std::optional<QList<Shop>> shops;

    static Profile fromJson(const JsonIn &in);
};

// The server's users, sign-in, guests, wishes, wills.
class UserProvider : public Provider
{
public:
    static UserProvider &instance() { return taken<UserProvider>(); }

    // The signed-in user with its shops.
    QCoro::Task<ApiResult<Profile>> getMe() const { return fetch<Profile>(endpoints::user::getMe, {}); }

    QCoro::Task<ApiResult<User>> getUser(qint64 id) const
    {
        return fetch<User>(endpoints::user::getUser, { .ids = { Provider::id(id) } });
    }

    QCoro::Task<ApiResult<SignIn>> login(Json body) const
    {
        return fetch<SignIn>(endpoints::user::login, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<SignIn>> connect(Json body) const
    {
        return fetch<SignIn>(endpoints::user::connect, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Guest>> deviceToken(Json body) const
    {
        return fetch<Guest>(endpoints::user::deviceToken, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Guest>> deviceNoAuthToken(Json body) const
    {
        return fetch<Guest>(endpoints::user::deviceNoAuthToken, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> postUser(Json body) const
    {
        return fetch<Done>(endpoints::user::postUser, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> postGuest(Json body) const
    {
        return fetch<Done>(endpoints::user::postGuest, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> postReferrer(Json body) const
    {
        return fetch<Done>(endpoints::user::postReferrer, { .payload = std::move(body) });
    }

    // The name itself when accepted, "@#EXIST" when taken, "@#INVALID" when not allowed.
    QCoro::Task<ApiResult<QString>> postCreateUsername(Json body) const
    {
        return fetch<QString>(endpoints::user::postCreateUsername, { .payload = std::move(body) });
    }

    // As postCreateUsername.
    QCoro::Task<ApiResult<QString>> postCreateReferrer(Json body) const
    {
        return fetch<QString>(endpoints::user::postCreateReferrer, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Wish>> postWish(Json body) const
    {
        return fetch<Wish>(endpoints::user::postWish, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Will>> postWill(Json body) const
    {
        return fetch<Will>(endpoints::user::postWill, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> postLensoraUserRequest(Json body = Json::object()) const
    {
        return fetch<Done>(endpoints::user::postLensoraUserRequest, { .payload = std::move(body) });
    }
    // Which of the numbers in the form belong to users of the service.
    QCoro::Task<ApiResult<QList<Friend>>> refreshContacts(ApiForm form) const
    {
        return fetch<QList<Friend>>(endpoints::user::refreshContacts, { .form = std::move(form) });
    }

    // The signed-in user's account goes; the server unlinks what it keeps.
    QCoro::Task<ApiResult<Done>> deleteAccount() const
    {
        return fetch<Done>(endpoints::user::deleteAccount, {});
    }

private:
    friend class Provider;
    UserProvider()
        : Provider("user provider init")
    {
    }
};
