#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

// Opens the conversation about a return or a delivery from its page.
class ShipmentChat : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // `type` is "orderReturn" or "delivery"; `id` the record's server id.
    Q_INVOKABLE static void open(const QVariant &record, double id, const QString &type);
};
