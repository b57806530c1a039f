#pragma once

#include "models/Product.h"

#include <QObject>
#include <QQmlEngine>

// Publishes or unpublishes a product through the catalogue, which shows the
// new status at once and puts the old one back when the server refuses.
// `done` tells the control how it ended, with the status asked for.
class ProductPublish : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProductPublish(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Status 1 or more goes to 0, anything below to 1.
    Q_INVOKABLE static int nextStatus(double status) { return status >= 1 ? 0 : 1; }
    // Asks for the other status than `shown`, the one the control shows.
    Q_INVOKABLE void publish(const Product &product, double shown);

Q_SIGNALS:
    void done(bool ok, int status);
};
