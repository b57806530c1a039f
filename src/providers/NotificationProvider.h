#pragma once

#include "providers/Provider.h"

// The server's notifications.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class NotificationProvider : public Provider
{
public:
    static NotificationProvider &instance() { return taken<NotificationProvider>(); }

    template<class Notification> QCoro::Task<ApiResult<Page<Notification>>> getNotifications(Json query) const
    {
        return fetch<Page<Notification>>(
            endpoints::notification::getNotifications, { .payload = std::move(query) });
    }

    // Marks the notification read; the reply is not read.
    QCoro::Task<ApiResult<Done>> getNotification(qint64 id) const
    {
        return fetch<Done>(endpoints::notification::getNotification, { .ids = { Provider::id(id) } });
    }

    // Marks all read.
    QCoro::Task<ApiResult<Done>> readNotification() const
    {
        return fetch<Done>(endpoints::notification::readNotification, {});
    }

private:
    friend class Provider;
    NotificationProvider() = default;
};
