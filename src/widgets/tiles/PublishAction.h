#pragma once

#include "models/Collection.h"
#include "models/Product.h"

#include <QObject>
#include <QQmlEngine>

// Publishes or unpublishes a product or a collection through its catalogue
// controller, which shows the new status at once. `done` tells the control
// how it ended, with the status asked for; on a refusal the control shows
// the old status again and the question stays open.
class PublishAction : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PublishAction(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Asks for the other status than the one the control shows: 0 for a
    // published record, else 1.
    Q_INVOKABLE void publishProduct(const Product &product, bool published);
    Q_INVOKABLE void publishCollection(const Collection &collection, bool published);

Q_SIGNALS:
    void done(bool ok, int status);
};
