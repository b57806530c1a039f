#pragma once

#include "providers/EndpointTable.h"

// The server's notifications.
class NotificationProvider : public ApiProvider
{
public:
    static std::unique_ptr<NotificationProvider> instance() { return makeProvider<NotificationProvider>(); }

    QCoro::Task<ApiReply> getNotifications(Json query);
    QCoro::Task<ApiReply> getNotification(qint64 id);
    QCoro::Task<ApiReply> readNotification();
};
