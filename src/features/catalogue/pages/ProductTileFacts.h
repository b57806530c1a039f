#pragma once

#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// What a product's full-screen tile decides from its product beyond the
// card's fields: its photo pages and whether it is the signed-in person's,
// from a shop, on a flash sale or in a promotion that ends. Read from here,
// the product is handed to C++ once rather than once a fact; and each fact
// tells its change only when its value changed, so that a tile a pager
// reuses for another product redoes only what differs. The photo pages are
// told again for another product, or other photos of the same one. The
// product's shop, for the head a listing shows in the tile's row, is told
// only when it is another: most products a pager hands on are of the shop
// of the last.
class ProductTileFacts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Product product READ product WRITE setProduct NOTIFY productChanged FINAL)
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool owner READ owner NOTIFY ownerChanged FINAL)
    Q_PROPERTY(bool ofShop READ ofShop NOTIFY ofShopChanged FINAL)
    Q_PROPERTY(bool flashSale READ flashSale NOTIFY flashSaleChanged FINAL)
    Q_PROPERTY(bool promotionEnds READ promotionEnds NOTIFY promotionEndsChanged FINAL)
    Q_PROPERTY(Shop shop READ shop NOTIFY shopChanged FINAL)

public:
    using QObject::QObject;

    Product product() const { return m_product; }
    void setProduct(const Product &product);

    QVariantList pages() const { return m_pages; }
    bool owner() const { return m_owner; }
    bool ofShop() const { return m_ofShop; }
    bool flashSale() const { return m_flashSale; }
    bool promotionEnds() const { return m_promotionEnds; }
    Shop shop() const { return m_shop; }

Q_SIGNALS:
    void productChanged();
    void pagesChanged();
    void ownerChanged();
    void ofShopChanged();
    void flashSaleChanged();
    void promotionEndsChanged();
    void shopChanged();

private:
    Product m_product;
    QVariantList m_pages;
    bool m_owner = false;
    bool m_ofShop = false;
    bool m_flashSale = false;
    bool m_promotionEnds = false;
    Shop m_shop;
};
