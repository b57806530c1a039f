#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// Opens the conversation about a return, a delivery, a purchase or a supply
// from its page.
class ShipmentChat : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // `type` is "orderReturn", "delivery", "purchase" or "batch"; `id` the
    // record's server id (0 for one the server does not know).
    Q_INVOKABLE void open(const QVariant &record, double id, const QString &type) const;
};
