#pragma once

#include "models/sales/Cart.h"
#include "platform/Singleton.h"

#include <QList>
#include <QObject>

class KvContainer;

// An older store of carts and one current cart, kept in the container
// "carts" (keys "carts" and "cart", written on every change). Nothing adds
// to it; it answers whether a product is in one of its carts.
class CartController : public QObject, public Singleton<CartController>
{
    Q_OBJECT

public:
    explicit CartController(KvContainer *container, QObject *parent = nullptr);

    void onInit();

    const QList<Cart> &carts() const { return m_carts; }
    void setCarts(QList<Cart> carts);
    const Cart &cart() const { return m_cart; }
    void setCart(Cart cart);

    // Whether any line of any cart is the product.
    Q_INVOKABLE bool isInCart(qint64 productId) const;

Q_SIGNALS:
    void cartsChanged();
    void cartChanged();

private:
    KvContainer *m_container = nullptr;
    QList<Cart> m_carts;
    Cart m_cart;
};
