#pragma once

#include "core/RecordListModel.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/shop/Pagination.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

class CollectionProvider;
class ProductProvider;
class SellProvider;

// The listings of one category tile: one page of its popular listings,
// of one shop when a shop is given, asked for once when the tile is first
// shown. A reply after the tile left changes nothing.
class CategoryGridModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Category category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(Shop shop READ shop WRITE setShop NOTIFY categoryChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(RecordListModelBase *sells READ sellsModel CONSTANT)

public:
    explicit CategoryGridModel(QObject *parent = nullptr);

    Category category() const { return m_category; }
    void setCategory(const Category &category);
    Shop shop() const { return m_shop; }
    // A shop with an id of 1 or more narrows the listings to it.
    void setShop(const Shop &shop);
    bool loading() const { return m_loading; }
    RecordListModel<Sell> *sellsModel() { return &m_sells; }
    // The query of the one request.
    Json query() const;

    Q_INVOKABLE void start();
    QCoro::Task<> load();

    // Takes the listings' provider from the engine that made the tile.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void categoryChanged();
    void loadingChanged();

private:
    SellProvider *m_sellServer = nullptr;
    Category m_category;
    Shop m_shop;
    Pagination m_paging;
    RecordListModel<Sell> m_sells;
    bool m_loading = true;
    bool m_started = false;
};

// The similar products (or collections) badge: up to ten items in the same
// categories as the one shown, asked for once when it is first shown.
class SimilarProductsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Product product READ product WRITE setProduct NOTIFY itemChanged)
    Q_PROPERTY(Collection collection READ collection WRITE setCollection NOTIFY itemChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QList<Product> products READ products NOTIFY itemsChanged)
    Q_PROPERTY(QList<Collection> collections READ collections NOTIFY itemsChanged)

public:
    explicit SimilarProductsModel(QObject *parent = nullptr);

    Product product() const { return m_product; }
    void setProduct(const Product &product);
    Collection collection() const { return m_collection; }
    // Given a collection, the badge works on collections.
    void setCollection(const Collection &collection);
    bool loading() const { return m_loading; }
    QList<Product> products() const { return m_products; }
    QList<Collection> collections() const { return m_collections; }

    Q_INVOKABLE void start();
    QCoro::Task<> load();

    // Takes the providers from the engine that made the badge.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void itemChanged();
    void loadingChanged();
    void itemsChanged();

private:
    ProductProvider *m_productServer = nullptr;
    CollectionProvider *m_collectionServer = nullptr;
    Product m_product;
    Collection m_collection;
    bool m_hasProduct = false;
    bool m_hasCollection = false;
    bool m_loading = false;
    bool m_started = false;
    QList<Product> m_products;
    QList<Collection> m_collections;
};
