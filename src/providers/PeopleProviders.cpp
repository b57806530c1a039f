// Providers of people, social records and the lists any page names.

#include "providers/AdProvider.h"
#include "providers/FeedProvider.h"
#include "providers/FollowProvider.h"
#include "providers/GiftProvider.h"
#include "providers/HomeProvider.h"
#include "providers/LocationProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/ReceiverProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "providers/WillProvider.h"
#include "providers/WishProvider.h"
#include "providers/WithdrawProvider.h"

// This is no coroutine itself: it returns the task made by call, and the caller awaits that
// directly. The two strings repeat the class and method names, and the compiler does not check
// them, so renaming the method leaves them unchanged.
QCoro::Task<ApiReply> FeedProvider::getFeeds(Json query)
{
    return call("FeedProvider", "getFeeds", {}, std::move(query));
}

QCoro::Task<ApiReply> FollowProvider::postFollow(Json body)
{
    return call("FollowProvider", "postFollow", {}, std::move(body));
}

QCoro::Task<ApiReply> GiftProvider::postGift(Json body)
{
    return call("GiftProvider", "postGift", {}, std::move(body));
}

QCoro::Task<ApiReply> HomeProvider::getData(QString path, Json data)
{
    return call("HomeProvider", "getData", {}, std::move(data), {}, std::move(path));
}

// The empty braces fill the place of the ids, so that the query lands in the argument after them.
QCoro::Task<ApiReply> LocationProvider::getCities(Json query)
{
    return call("LocationProvider", "getCities", {}, std::move(query));
}

QCoro::Task<ApiReply> NotificationProvider::getNotifications(Json query)
{
    return call("NotificationProvider", "getNotifications", {}, std::move(query));
}

QCoro::Task<ApiReply> NotificationProvider::getNotification(qint64 id)
{
    return call("NotificationProvider", "getNotification", { QString::number(id) });
}

QCoro::Task<ApiReply> NotificationProvider::readNotification()
{
    return call("NotificationProvider", "readNotification");
}

// Neither ids nor a payload are given, so call uses its defaults for both.
QCoro::Task<ApiReply> UserProvider::getMe()
{
    return call("UserProvider", "getMe");
}

// The id travels as text in a list: getUser(42) passes { "42" }. No range check is made here, so 0
// or a negative id is passed on as it is.
QCoro::Task<ApiReply> UserProvider::getUser(qint64 id)
{
    return call("UserProvider", "getUser", { QString::number(id) });
}

// A body takes the same argument position as a query does in the get calls; nothing in this line
// tells call which of the two it is.
QCoro::Task<ApiReply> UserProvider::login(Json body)
{
    return call("UserProvider", "login", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::connect(Json body)
{
    return call("UserProvider", "connect", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::deviceToken(Json body)
{
    return call("UserProvider", "deviceToken", {}, std::move(body));
}

// Differs from deviceToken only in the name passed to call, so the choice between the two lies
// with the caller.
QCoro::Task<ApiReply> UserProvider::deviceNoAuthToken(Json body)
{
    return call("UserProvider", "deviceNoAuthToken", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::postUser(Json body)
{
    return call("UserProvider", "postUser", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::postGuest(Json body)
{
    return call("UserProvider", "postGuest", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::postReferrer(Json body)
{
    return call("UserProvider", "postReferrer", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::postCreateUsername(Json body)
{
    return call("UserProvider", "postCreateUsername", {}, std::move(body));
}

// Not to be confused with postReferrer: both take any JSON body, so using the wrong one still
// compiles.
QCoro::Task<ApiReply> UserProvider::postCreateReferrer(Json body)
{
    return call("UserProvider", "postCreateReferrer", {}, std::move(body));
}

// Wishes are posted under UserProvider's name but read through WishProvider.
QCoro::Task<ApiReply> UserProvider::postWish(Json body)
{
    return call("UserProvider", "postWish", {}, std::move(body));
}

// The counterpart, deleteWill, belongs to WillProvider and takes an id instead of a body.
QCoro::Task<ApiReply> UserProvider::postWill(Json body)
{
    return call("UserProvider", "postWill", {}, std::move(body));
}

QCoro::Task<ApiReply> UserProvider::postLensoraUserRequest(Json body)
{
    return call("UserProvider", "postLensoraUserRequest", {}, std::move(body));
}

QCoro::Task<ApiReply> ViewProvider::postView(Json body)
{
    return call("ViewProvider", "postView", {}, std::move(body));
}

QCoro::Task<ApiReply> ViewProvider::getViews(Json query)
{
    return call("ViewProvider", "getViews", {}, std::move(query));
}

QCoro::Task<ApiReply> ViewProvider::getViewsStatistics(Json query)
{
    return call("ViewProvider", "getViewsStatistics", {}, std::move(query));
}

// The id is all that is sent; no payload goes with it.
QCoro::Task<ApiReply> WillProvider::deleteWill(qint64 id)
{
    return call("WillProvider", "deleteWill", { QString::number(id) });
}

QCoro::Task<ApiReply> WishProvider::getWishes(Json query)
{
    return call("WishProvider", "getWishes", {}, std::move(query));
}

QCoro::Task<ApiReply> WishProvider::getWish(qint64 id)
{
    return call("WishProvider", "getWish", { QString::number(id) });
}

QCoro::Task<ApiReply> WithdrawProvider::getWithdraws(Json query)
{
    return call("WithdrawProvider", "getWithdraws", {}, std::move(query));
}

// The body is moved on unread, so its fields must be complete when the caller passes it.
QCoro::Task<ApiReply> WithdrawProvider::postWithdraw(Json body)
{
    return call("WithdrawProvider", "postWithdraw", {}, std::move(body));
}
