#include "platform/cloud/Analytics.h"

#include <QPointer>

namespace {
QPointer<Analytics> g_instance;
}

Analytics::~Analytics() = default;

Analytics *Analytics::instance()
{
    return g_instance;
}
void Analytics::setInstance(Analytics *analytics)
{
    g_instance = analytics;
}

QCoro::Task<> NoAnalytics::logEvent(QString, QVariantMap)
{
    co_return;
}

QCoro::Task<> NoAnalytics::setUserId(QString)
{
    co_return;
}
