#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthController;
class CollectionController;
class DataController;
class ProductProvider;
class SellProvider;

// What the collection's photo slider shows of a photo: the picture held in
// memory (picked here, not sent yet), else its own file when it has no
// address, else the server's picture; and the addresses the photo viewer
// pages through (an empty text for a photo without one). And what a
// collection's card shows of its products. What it reads of the session,
// the hub and the current collection comes from its engine's set.
class CollectionViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString sourceOf(const Photo &photo) const;
    // A photo shown from this machine is not opened in the viewer.
    Q_INVOKABLE static bool isLocal(const Photo &photo);
    Q_INVOKABLE static QStringList addressesOf(const QVariantList &photos);
    // A bundle's products (it carries its shop); a wish list's, those of
    // its wishes of type "product", in order.
    static QList<Product> productsOf(const Collection &collection);
    // The first `most` of them, as `product` values.
    Q_INVOKABLE static QVariantList shownProducts(const Collection &collection, int most = 7);
    Q_INVOKABLE static Product noProduct() { return Product(); }
    // The products of the shop's product listings that `hub` holds, for a
    // bundle's picker.
    static QVariantList shopProducts(DataController *hub, double shopId);
    // The collection's shop (a blank one when it has none), for a product
    // started from the collection.
    Q_INVOKABLE static Shop shopOf(const Collection &collection);
    // The collection form's category choices: those of its shop's types
    // (none without a shop record), as `category` values; and the server's
    // rows, kept in the hub's list.
    Q_INVOKABLE QVariantList shopCategories(const Collection &collection) const;
    Q_INVOKABLE void keepCategories(const QVariantList &categories) const;
    // A product's variants, as `variant` values, for the picker's lines.
    Q_INVOKABLE static QVariantList variantsOf(const Product &product);
    // Whether the current bundle holds the product with that variant (a
    // wish list holds no variants).
    Q_INVOKABLE bool holdsVariant(const Product &product, double variantId) const;
    // The signed-in user's shops, as `shop` values, for the shop picker.
    Q_INVOKABLE QVariantList userShops() const;
    // The reduction label: the whole percentage and "%"; "" without one.
    Q_INVOKABLE static QString reductionLabel(const Product &product);
};

// The rows of a collection's picker tab. A bundle's: the products of the
// page's shop's listings that the data hub holds, joined, once `load` is
// answered, by the products the server lists for the bundle's shop (those
// it finds for the typed text, once one is submitted). The
// market's (`search`): the products the listing feed offers, joined by the
// server's search of all products for the typed text; the person's own
// (`searchMine`) the same over their products. Each pages on with
// `more` while the server says there is more; a row whose id is already
// there is not added again.
class BundleProducts : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY rowsChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY rowsChanged)

public:
    using QObject::QObject;

    // Made by QML: the services of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    QVariantList rows() const;
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_page.to != 0; }
    // The hub's rows of `shopId`, then GET "/v3/products" with the paging
    // record (20 a page, highest id first), "shop" = the bundle's shop,
    // "my" = "1", "me" = "1" and, when one is typed, the `term`.
    Q_INVOKABLE void load(double shopId, const QString &term = {});
    // `local` (`product` values), then GET "/v3/products" for `term`.
    Q_INVOKABLE void search(const QVariantList &local, const QString &term);
    // The same over the signed-in person's own products ("my" and "me"
    // "true"): only those they own are taken; nothing is asked signed out.
    Q_INVOKABLE void searchMine(const QVariantList &local, const QString &term);
    // The next page of the last load or search.
    Q_INVOKABLE void more();

Q_SIGNALS:
    void rowsChanged();

private:
    void restart(QList<Product> local);
    QCoro::Task<> fetch();

    // What the picker reads and asks.
    struct Services
    {
        QPointer<CollectionController> collections;
        QPointer<AuthController> session;
        QPointer<DataController> hub;
        ProductProvider *products = nullptr;
    };
    Services m_services;
    QList<Product> m_rows;
    // The shop the server is asked about (0: the whole market) and the text.
    qint64 m_shop = 0;
    // The person whose own products are searched (0: anyone's).
    qint64 m_owner = 0;
    QString m_term;
    Pagination m_page;
    bool m_loading = false;
    // Which load is current: the answer of an earlier one is dropped.
    int m_asked = 0;
};

// One cell of the suggested collections: the "New Wishlist" cell, or a
// collection with the wish that names it (when one does).
struct SuggestedCell
{
    Q_GADGET
    QML_NAMED_ELEMENT(suggestedCell)
    QML_UNCREATABLE("Cells come from SuggestedCollections.")
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(Collection collection MEMBER collection)
    Q_PROPERTY(Wish wish MEMBER wish)
    Q_PROPERTY(bool hasWish MEMBER hasWish)

public:
    bool isNew = false;
    Collection collection;
    Wish wish;
    bool hasWish = false;
};

// The wish-list corner of the timeline: a "New Wishlist" cell, then the
// user's first three wish lists, or, for a user who has none, the
// collections the server suggests (asked once, three at most, one cell per
// listing id).
class SuggestedCollections : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // One SuggestedCell per cell, the "New Wishlist" cell first.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)

public:
    explicit SuggestedCollections(QObject *parent = nullptr);

    // Made by QML: the session whose wish lists are shown and the server
    // asked, of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    QVariantList cells() const;
    const QList<Sell> &suggestions() const { return m_suggestions; }

    // The suggestion query: GET "/v1/sells", 3 a page, section
    // "suggested_collections", 8 products each, type "collection".
    QCoro::Task<> load();
    Q_INVOKABLE void start();
    // Each row in place of the suggestion with its id, else after them.
    void handleSearchResult(const QList<Sell> &rows);

Q_SIGNALS:
    void cellsChanged();

private:
    QPointer<AuthController> m_session;
    SellProvider *m_sells = nullptr;
    QList<Sell> m_suggestions;
    bool m_asked = false;
};
