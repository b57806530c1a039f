#pragma once

#include "providers/EndpointTable.h"

// The server's users, sign-in, guests, wishes, wills.
class UserProvider : public ApiProvider
{
public:
    static std::unique_ptr<UserProvider> instance() { return makeProvider<UserProvider>(); }
    UserProvider()
        : ApiProvider("user provider init")
    {
    }

    QCoro::Task<ApiReply> getMe();
    QCoro::Task<ApiReply> getUser(qint64 id);
    QCoro::Task<ApiReply> login(Json body);
    QCoro::Task<ApiReply> connect(Json body);
    QCoro::Task<ApiReply> deviceToken(Json body);
    QCoro::Task<ApiReply> deviceNoAuthToken(Json body);
    QCoro::Task<ApiReply> postUser(Json body);
    QCoro::Task<ApiReply> postGuest(Json body);
    QCoro::Task<ApiReply> postReferrer(Json body);
    QCoro::Task<ApiReply> postCreateUsername(Json body);
    QCoro::Task<ApiReply> postCreateReferrer(Json body);
    QCoro::Task<ApiReply> postWish(Json body);
    QCoro::Task<ApiReply> postWill(Json body);
    QCoro::Task<ApiReply> postLensoraUserRequest(Json body = Json::object());
};
