#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/sales/CartProduct.h"
#include "models/shop/Promotion.h"
#include "models/shop/Shop.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariant>
#include <QVariantList>

#include <optional>

class GroupController;
class ShopController;

// The add-to-cart sheet's state: the vendor shops of the item and the one
// chosen, the variants that shop sells and the one chosen, the unit price,
// the stock, the quantity, and the basket's line of the item when it has
// one. "Buy now" puts the quantity shown into the basket at the price shown.
class AddToCartModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant product READ productValue WRITE setProductValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant collection READ collectionValue WRITE setCollectionValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant shop READ shopValue WRITE setShopValue NOTIFY inputsChanged)
    // A basket line to edit, handed by the line's tap; none from a buy control.
    Q_PROPERTY(QVariant cartLine READ cartLineValue WRITE setCartLineValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList vendors READ vendors NOTIFY stateChanged)
    Q_PROPERTY(QVariantList variants READ variants NOTIFY stateChanged)
    Q_PROPERTY(int chosenShopId READ chosenShopId NOTIFY stateChanged)
    Q_PROPERTY(Shop chosenShop READ chosenShop NOTIFY stateChanged)
    Q_PROPERTY(int chosenVariantId READ chosenVariantId NOTIFY stateChanged)
    Q_PROPERTY(double unitPrice READ unitPrice NOTIFY stateChanged)
    Q_PROPERTY(int stock READ stock NOTIFY stateChanged)
    Q_PROPERTY(int quantity READ quantity WRITE setQuantity NOTIFY stateChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY stateChanged)
    Q_PROPERTY(bool hasLine READ hasLine NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString sellingDescription READ sellingDescription NOTIFY stateChanged)
    // The sheet's header: the item's picture and the route of its page.
    Q_PROPERTY(QString photo READ photo NOTIFY stateChanged)
    Q_PROPERTY(QString pageRoute READ pageRoute NOTIFY stateChanged)
    // The flash-sale quota of the chosen variant, else of the item: its
    // size (0: no flash sale) and what is left of it.
    Q_PROPERTY(int flashQuantity READ flashQuantity NOTIFY stateChanged)
    Q_PROPERTY(int flashLeft READ flashLeft NOTIFY stateChanged)
    // A collection's products, as `product` values, for its "Products" tab.
    Q_PROPERTY(QVariantList collectionProducts READ collectionProducts NOTIFY stateChanged)
    Q_PROPERTY(bool isCollection READ isCollection NOTIFY stateChanged)
    // The item's promotion when it runs to an end: the header's countdown.
    Q_PROPERTY(bool countdown READ countdown NOTIFY stateChanged)
    Q_PROPERTY(Promotion promotion READ promotion NOTIFY stateChanged)

public:
    explicit AddToCartModel(QObject *parent = nullptr);

    QVariant productValue() const { return m_product ? QVariant::fromValue(*m_product) : QVariant(); }
    QVariant collectionValue() const
    {
        return m_collection ? QVariant::fromValue(*m_collection) : QVariant();
    }
    QVariant shopValue() const { return m_shop ? QVariant::fromValue(*m_shop) : QVariant(); }
    void setProductValue(const QVariant &value);
    void setCollectionValue(const QVariant &value);
    void setShopValue(const QVariant &value);
    QVariant cartLineValue() const { return m_cartLine ? QVariant::fromValue(*m_cartLine) : QVariant(); }
    void setCartLineValue(const QVariant &value);

    QVariantList vendors() const;
    QVariantList variants() const;
    int chosenShopId() const { return m_chosenShop ? int(m_chosenShop->id) : 0; }
    Shop chosenShop() const { return m_chosenShop.value_or(Shop()); }
    int chosenVariantId() const { return m_chosenVariant ? int(m_chosenVariant->id) : 0; }
    double unitPrice() const { return m_unitPrice; }
    int stock() const { return int(m_stock); }
    int quantity() const { return int(m_quantity); }
    void setQuantity(int quantity);
    QString currency() const { return m_currency; }
    bool hasLine() const { return m_line.has_value(); }
    QString description() const;
    QString title() const;
    QString sellingDescription() const;
    QString photo() const;
    QString pageRoute() const;
    int flashQuantity() const;
    int flashLeft() const;
    QVariantList collectionProducts() const;
    bool shownProduct() const { return m_product.has_value(); }
    bool isCollection() const { return !shownProduct() && m_collection; }
    bool countdown() const;
    Promotion promotion() const;

    // Computes the state from the inputs and the basket.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void shopTap(int index);
    Q_INVOKABLE void variantTap(int index);
    // The filter sheets' taps, by the id of the shop or variant.
    Q_INVOKABLE void shopTapId(int shopId);
    Q_INVOKABLE void variantTapId(int variantId);
    // False, with the reason shown, when no vendor shop is chosen.
    Q_INVOKABLE bool buyNow();
    Q_INVOKABLE void removeFromCart();
    // The vendor shop at `index` becomes the shop controller's current one,
    // whose business page its information sheet shows.
    Q_INVOKABLE void showVendor(int index);

    // Takes the basket and the shop controller from the engine that made
    // the sheet.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();

private:
    void setPrice();
    void setPriceVariant();
    void findLine();
    void takeLine();
    Shop shopOfLine(const CartProduct &line) const;
    const PromotionProduct *flashItem() const;

    QPointer<GroupController> m_groups;
    QPointer<ShopController> m_shops;
    std::optional<Product> m_product;
    std::optional<Collection> m_collection;
    std::optional<Shop> m_shop;
    std::optional<CartProduct> m_cartLine;
    // The item and the shop taken from the line handed over, not given.
    bool m_itemFromLine = false;
    bool m_shopFromLine = false;
    QList<Shop> m_vendors;
    QList<Variant> m_variants;
    std::optional<Shop> m_chosenShop;
    std::optional<Variant> m_chosenVariant;
    std::optional<CartProduct> m_line;
    QString m_currency;
    double m_unitPrice = 0;
    qint64 m_stock = 0;
    qint64 m_quantity = 1;
};

// Opens the buy sheet over the window of `anchor` to edit a basket line.
// The sheet is made in the engine's root context, not the tapped block's:
// the blocks are made anew as the basket changes, and a sheet made in a
// block's context would stop answering once that block is gone. It is
// deleted once closed.
class BuySheets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `hostSheet`: the sheet the line sits in (closed too once the line is
    // changed or removed), or null.
    Q_INVOKABLE static void editLine(QQuickItem *anchor, const QVariant &line, QObject *hostSheet);
};
