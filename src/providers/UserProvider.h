#pragma once

#include "providers/Provider.h"

#include "models/people/Friend.h"
#include "models/people/Guest.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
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
    QCoro::Task<ApiResult<Profile>> getMe() const;

    QCoro::Task<ApiResult<User>> getUser(qint64 id) const;

    QCoro::Task<ApiResult<SignIn>> login(Json body) const;

    QCoro::Task<ApiResult<SignIn>> connect(Json body) const;

    QCoro::Task<ApiResult<Guest>> deviceToken(Json body) const;

    QCoro::Task<ApiResult<Guest>> deviceNoAuthToken(Json body) const;

    QCoro::Task<ApiResult<Done>> postUser(Json body) const;

    QCoro::Task<ApiResult<Done>> postGuest(Json body) const;

    QCoro::Task<ApiResult<Done>> postReferrer(Json body) const;

    // The name itself when accepted, "@#EXIST" when taken, "@#INVALID" when not allowed.
    QCoro::Task<ApiResult<QString>> postCreateUsername(Json body) const;

    // As postCreateUsername.
    QCoro::Task<ApiResult<QString>> postCreateReferrer(Json body) const;

    QCoro::Task<ApiResult<Wish>> postWish(Json body) const;

    QCoro::Task<ApiResult<Will>> postWill(Json body) const;

    QCoro::Task<ApiResult<Done>> postLensoraUserRequest(Json body = Json::object()) const;
    // Which of the numbers in the form belong to users of the service.
    QCoro::Task<ApiResult<QList<Friend>>> refreshContacts(ApiForm form) const;

    // The signed-in user's account goes; the server unlinks what it keeps.
    QCoro::Task<ApiResult<Done>> deleteAccount() const;

private:
    friend class Provider;
    UserProvider()
        : Provider("user provider init")
    {
    }
};
