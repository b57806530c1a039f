#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Usage analytics: named events with parameters, and the id of the person
// signed in. The default service keeps everything on the machine (it sends
// nothing anywhere); tests record what was logged.
class Analytics : public QObject, public Singleton<Analytics>
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Analytics() override;

    virtual QCoro::Task<> logEvent(QString name, QVariantMap parameters = {}) = 0;
    virtual QCoro::Task<> setUserId(QString id) = 0;
};

// Nothing leaves the machine and nothing is kept.
class NoAnalytics : public Analytics
{
    Q_OBJECT

public:
    using Analytics::Analytics;

    QCoro::Task<> logEvent(QString name, QVariantMap parameters = {}) override;
    QCoro::Task<> setUserId(QString id) override;
};
