#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

class AuthController;
class CollectionProvider;
class SellController;

// The wish-list picker of a collection card shown through a wish: each tap on
// a product adds it to the collection or takes it out, on screen at once and
// then on the server. A personal wish list holds wishes; a shop collection
// (one with a shop) holds products.
//
// A change the server refuses is undone and the refusal's message shown, so
// the list on screen never claims what the server did not keep; a provisional
// wish (id 0) goes once its add is refused, and a saved wish that comes back
// after the user took the product out again is dropped.
class WishListPicker : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Collection collection READ collection WRITE setCollection NOTIFY collectionChanged)
    Q_PROPERTY(QList<Product> firstItems READ firstItems NOTIFY firstItemsChanged)

public:
    explicit WishListPicker(QObject *parent = nullptr);

    const Collection &collection() const { return m_collection; }
    void setCollection(const Collection &collection);
    // The products of the product listings of the listing controller's main list.
    QList<Product> firstItems() const;

    Q_INVOKABLE bool isSelected(const Product &product) const;
    Q_INVOKABLE void toggle(const Product &product);
    QCoro::Task<> toggled(Product product);

    // Takes the session, the listing controller and the collections'
    // provider from the engine that made the picker.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void collectionChanged();
    void firstItemsChanged();
    // The collection after each change of its products or wishes.
    void productsChanged(const Collection &collection);
    // A change the server refused, undone; `message` is what was shown.
    void refused(const QString &message);

private:
    bool personal() const { return !m_collection.shop.has_value(); }
    qsizetype wishAt(qint64 productId) const;
    qsizetype productAt(qint64 productId) const;
    void changed();
    void refuse(const QString &message);

    QPointer<AuthController> m_auth;
    QPointer<SellController> m_sells;
    CollectionProvider *m_collections = nullptr;
    Collection m_collection;
};
