#pragma once

#include "models/sales/Cart.h"
#include "models/sales/Code.h"
#include "models/sales/Discount.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

class CartProvider;
class GroupController;

// What lowers one cart's price, for its block in the basket: the promo
// codes of the cart's shop (lowest threshold first) and the discounts the
// shop agreed for this cart in chat (newest first). Each list is asked for
// once, by the block that shows it; a failed request leaves it empty.
class CartOffers : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Cart cart READ cart WRITE setCart NOTIFY cartChanged)
    Q_PROPERTY(QVariantList codes READ codeValues NOTIFY codesChanged)
    Q_PROPERTY(QVariantList discounts READ discountValues NOTIFY discountsChanged)

public:
    explicit CartOffers(QObject *parent = nullptr);

    const Cart &cart() const { return m_cart; }
    // The block keeps the cart it was first given.
    void setCart(const Cart &cart);

    Q_INVOKABLE void loadCodes();
    Q_INVOKABLE void loadDiscounts();
    // The code at `index` becomes the cart's at once, here and in the basket;
    // the server is asked to apply it.
    Q_INVOKABLE void apply(int index);
    // Whether the cart carries the code at `index`; whether it may take it.
    Q_INVOKABLE bool carries(int index) const;
    Q_INVOKABLE bool reaches(int index) const;
    // The dialog's title and text before a code is applied: the code the
    // cart carries, or the general ones.
    Q_INVOKABLE QString confirmTitle() const;
    Q_INVOKABLE QString confirmText() const;
    // The amount a discount takes off, as it is taken off.
    Q_INVOKABLE static double amountOff(const Discount &discount);

    const QList<Code> &codes() const { return m_codes; }
    const QList<Discount> &discounts() const { return m_discounts; }

    // Takes the provider that lists the offers and the basket that applies
    // a code from the engine that made the block.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void cartChanged();
    void codesChanged();
    void discountsChanged();
    // The discounts came: the block hands them to the basket.
    void discountsLoaded(const QVariantList &discounts);

private:
    const Code *carried() const;
    QVariantList codeValues() const;
    QVariantList discountValues() const;

    CartProvider *m_carts = nullptr;
    QPointer<GroupController> m_groups;
    Cart m_cart;
    bool m_hasCart = false;
    QList<Code> m_codes;
    QList<Discount> m_discounts;
};
