#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class CollectionController;
class ProductController;

// Publishes or unpublishes a product or a collection through its catalogue
// controller, which shows the new status at once. `done` tells the control
// how it ended, with the status asked for; on a refusal the control shows
// the old status again and the question stays open.
class PublishAction : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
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

    // Takes the catalogue controllers from the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void done(bool ok, int status);

private:
    QPointer<ProductController> m_products;
    QPointer<CollectionController> m_collections;
};
