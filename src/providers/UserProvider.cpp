/*
 * Reads the sign-in and profile replies and sends the user requests. Each request method pairs an
 * endpoint with an id, a JSON payload, a form or nothing, and fetch turns the reply into the named
 * type. The two fromJson methods tolerate damaged parts, so one unreadable shop or profile part
 * does not cost the caller the rest.
 */
#include "providers/UserProvider.h"

#include "providers/ProviderLog.h"
#include <QDebug>

using namespace Qt::StringLiterals;

SignIn SignIn::fromJson(const JsonIn &in)
{
    // Tested before anything else, so a refusal is not read as a token. Both members are needed: a
    // reply with only "message" is read as a sign-in.
    if (in.contains(u"message") && in.contains(u"error")) {
        const JsonIn message = in.member(u"message");
        SignIn refused;
        refused.refusalMessage = message.isString() ? message.textForm() : QString();
        return refused;
    }
    // Token and user come from the same object. An error from either is not caught here, unlike
    // one from a shop.
    SignIn out { Token::fromJson(in), User::fromJson(in), std::nullopt, std::nullopt };
    const JsonIn shops = in.member(u"shops");
    if (shops.isArray()) {
        QList<Shop> list;
        // The try sits inside the loop, so of three shops with an unreadable second, the first and
        // third are kept in order. An empty array gives an empty list, not none.
        for (qsizetype i = 0; i < shops.size(); ++i) {
            try {
                list.append(Shop::fromJson(shops.at(i)));
            } catch (const JsonError &e) {
                qCWarning(lcProviders).noquote()
                    << u"A shop of the sign-in reply cannot be read:"_s << e.what();
            }
        }
        out.shops = list;
    }
    return out;
}

// Catches each part's JsonError by itself, so a reply with an unreadable user can still give
// shops.
Profile Profile::fromJson(const JsonIn &in)
{
    Profile out;
    try {
        out.user = User::fromJson(in);
    } catch (const JsonError &e) {
        qCWarning(lcProviders).noquote() << u"The profile cannot be read:"_s << e.what();
    }
    const JsonIn shops = in.member(u"shops");
    if (shops.isArray()) {
        try {
            // The list is read in one go: an error that reaches this catch leaves the shops none,
            // where the sign-in drops just the one shop.
            out.shops = ReplyReader<QList<Shop>>::read(shops);
        } catch (const JsonError &e) {
            qCWarning(lcProviders).noquote() << u"The profile's shops cannot be read:"_s << e.what();
        }
    }
    return out;
}

QCoro::Task<ApiResult<Profile>> UserProvider::getMe() const
{
    // Neither an id nor a payload is given, unlike in getUser.
    return fetch<Profile>(endpoints::user::getMe, {});
}

QCoro::Task<ApiResult<User>> UserProvider::getUser(qint64 id) const
{
    return fetch<User>(endpoints::user::getUser, { .ids = { Provider::id(id) } });
}

QCoro::Task<ApiResult<SignIn>> UserProvider::login(Json body) const
{
    return fetch<SignIn>(endpoints::user::login, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<SignIn>> UserProvider::connect(Json body) const
{
    return fetch<SignIn>(endpoints::user::connect, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Guest>> UserProvider::deviceToken(Json body) const
{
    return fetch<Guest>(endpoints::user::deviceToken, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Guest>> UserProvider::deviceNoAuthToken(Json body) const
{
    return fetch<Guest>(endpoints::user::deviceNoAuthToken, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> UserProvider::postUser(Json body) const
{
    return fetch<Done>(endpoints::user::postUser, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> UserProvider::postGuest(Json body) const
{
    return fetch<Done>(endpoints::user::postGuest, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> UserProvider::postReferrer(Json body) const
{
    return fetch<Done>(endpoints::user::postReferrer, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<QString>> UserProvider::postCreateUsername(Json body) const
{
    // The text can be a marker rather than a name, so callers must compare it before using it; the
    // same goes for postCreateReferrer.
    return fetch<QString>(endpoints::user::postCreateUsername, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<QString>> UserProvider::postCreateReferrer(Json body) const
{
    return fetch<QString>(endpoints::user::postCreateReferrer, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Wish>> UserProvider::postWish(Json body) const
{
    return fetch<Wish>(endpoints::user::postWish, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Will>> UserProvider::postWill(Json body) const
{
    return fetch<Will>(endpoints::user::postWill, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<Done>> UserProvider::postLensoraUserRequest(Json body) const
{
    return fetch<Done>(endpoints::user::postLensoraUserRequest, { .payload = std::move(body) });
}

QCoro::Task<ApiResult<QList<Friend>>> UserProvider::refreshContacts(ApiForm form) const
{
    // The only request here that goes out as a form instead of a JSON payload.
    return fetch<QList<Friend>>(endpoints::user::refreshContacts, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Done>> UserProvider::deleteAccount() const
{
    return fetch<Done>(endpoints::user::deleteAccount, {});
}
