#include "platform/cloud/Messaging.h"

#include <QPointer>

namespace {
QPointer<Messaging> g_instance;
}

Messaging::~Messaging() = default;

Messaging *Messaging::instance()
{
    return g_instance;
}
void Messaging::setInstance(Messaging *messaging)
{
    g_instance = messaging;
}

QCoro::Task<MessagingToken> NoMessaging::requestToken()
{
    co_return MessagingToken { .failed = true, .token = std::nullopt };
}

QCoro::Task<> NoMessaging::requestPermission()
{
    co_return;
}

QCoro::Task<> NoMessaging::setForegroundPresentationOptions()
{
    co_return;
}

QCoro::Task<std::optional<MessagingMessage>> NoMessaging::initialMessage()
{
    co_return std::nullopt;
}
