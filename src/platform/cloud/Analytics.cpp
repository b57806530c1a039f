#include "platform/cloud/Analytics.h"

Analytics::~Analytics() = default;

QCoro::Task<> NoAnalytics::logEvent(QString, QVariantMap)
{
    co_return;
}

QCoro::Task<> NoAnalytics::setUserId(QString)
{
    co_return;
}

#include "moc_Analytics.cpp"
