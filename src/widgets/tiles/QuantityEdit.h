#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class CollectionProvider;

// Sends how many of one product a collection holds. The product's quantity
// changes on screen at once; the collection the server answers comes back
// through `sent`; a refusal shows the server's message and comes back
// through `refused`, so that the old quantity shows again.
class QuantityEdit : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit QuantityEdit(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    Q_INVOKABLE void send(const Collection &collection, const Product &product, int quantity);
    // The whole number a typed text reads as, or -1 when it reads as none.
    Q_INVOKABLE static int quantityOf(const QString &text);

    // Takes the provider that sends the quantity from the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void sent(const Collection &updated);
    void refused();

private:
    CollectionProvider *m_collections = nullptr;
};
