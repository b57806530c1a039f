#pragma once

#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthController;
class CollectionController;
class ProductController;

// The start of a new product from an entry: the product (a fresh uid, the
// entry's shop as its one shop, the entry's collection, the shop's currency
// else the user's, the picked pictures as photos still to upload) becomes
// the product controller's current one, and the route of its form is
// handed back. `saved` tells when that product's form first saved it.
class NewProductEntry : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // A `shop` and a `collection` record, or null for none.
    Q_PROPERTY(QVariant shop MEMBER m_shop NOTIFY changed)
    Q_PROPERTY(QVariant collection MEMBER m_collection NOTIFY changed)
    // The collection takes the saved product itself, so that the entry's
    // view may go before the form is done.
    Q_PROPERTY(bool collectionTakes MEMBER m_collectionTakes NOTIFY changed)

public:
    explicit NewProductEntry(QObject *parent = nullptr);

    // The route of the new product's form; with `paths`, the pictures.
    Q_INVOKABLE QString start(const QStringList &paths = {});
    // The first picked picture read into a photo for the image editor, to be
    // handed back edited rather than start a product.
    Q_INVOKABLE Photo picture(const QStringList &paths) const;

    // "P-<user>", "-<shop>" with a shop, "-<collection>" with one, then
    // "-<microseconds since the epoch>".
    static QString uidFor(qint64 userId, qint64 shopId, qint64 collectionId, qint64 epochMicros);
    // A picked file as a photo to upload: named after the last part of its
    // path (either separator), the path as its picture and thumbnail.
    static Photo photoFor(const QString &path);
    Product product(const QStringList &paths, qint64 epochMicros) const;

    // Takes the session, the catalogue and the collections from the engine
    // that made the entry, and hears the catalogue's saves.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();
    void saved(const Product &product);

private:
    QPointer<AuthController> m_session;
    QPointer<ProductController> m_products;
    QPointer<CollectionController> m_collections;
    QVariant m_shop;
    QVariant m_collection;
    bool m_collectionTakes = false;
    QString m_uid;
};
