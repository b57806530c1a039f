#include "platform/cloud/Messaging.h"

Messaging::~Messaging() = default;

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

#include "moc_Messaging.cpp"
