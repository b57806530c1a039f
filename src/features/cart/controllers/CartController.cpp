/*
 * Holds a list of carts and one current cart in memory and mirrors both to the container "carts".
 * onInit reads the two records, then connects each change signal to a detached write. The setters
 * only replace the value and emit, so a change made before onInit is not stored.
 */
#include "features/cart/controllers/CartController.h"

#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "services/BaseService.h"

#include <QDebug>

#include <exception>

CartController::CartController(KvContainer *container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

// To be called once: a second call would append the stored carts again and double each write.
// Loading fills the members directly, before the connections exist, so it does not write back what
// it has just read.
void CartController::onInit()
{
    if (m_container) {
        try {
            const QByteArray list = m_container->read(QStringLiteral("carts"));
            if (!list.isEmpty()) {
                const JsonDoc doc = JsonDoc::parse(list);
                doc.root().forEach(
                    [this](const JsonIn &element) { m_carts.append(Cart::fromJson(element)); });
            }
            const QByteArray current = m_container->read(QStringLiteral("cart"));
            if (!current.isEmpty()) {
                const JsonDoc doc = JsonDoc::parse(current);
                if (doc.root().isObject())
                    m_cart = Cart::fromJson(doc.root());
            }
        } catch (const std::exception &e) {
            // One failure ends the whole read: an unreadable list leaves the current cart unread
            // too, while carts already appended stay.
            qCWarning(lcControllers).noquote()
                << QStringLiteral("carts: stored carts unreadable:") << e.what();
        }
    }
    connect(this, &CartController::cartsChanged, this, [this] {
        Json list = Json::array();
        for (const Cart &cart : std::as_const(m_carts))
            list.append(cart.toJson());
        startDetached(
            BaseService::storeWithIsolate(std::move(list), QStringLiteral("carts"), QStringLiteral("carts")),
            QStringLiteral("carts: writing the carts"));
    });
    connect(this, &CartController::cartChanged, this, [this] {
        // Runs before toJson so that the stored cart carries its result; nothing is emitted again
        // from here, which would loop.
        m_cart.calCulate();
        startDetached(
            BaseService::storeWithIsolate(m_cart.toJson(), QStringLiteral("carts"), QStringLiteral("cart")),
            QStringLiteral("carts: writing the cart"));
    });
}

void CartController::setCarts(QList<Cart> carts)
{
    m_carts = std::move(carts);
    Q_EMIT cartsChanged();
}

void CartController::setCart(Cart cart)
{
    m_cart = std::move(cart);
    Q_EMIT cartChanged();
}

bool CartController::isInCart(qint64 productId) const
{
    // Looks through the list only, not the current cart, and skips a cart without products. With
    // lines for products 4 and 7, asking for 7 gives true and 9 false.
    for (const Cart &cart : m_carts)
        if (cart.products)
            for (const CartProduct &line : *cart.products)
                if (line.productId == productId)
                    return true;
    return false;
}

#include "moc_CartController.cpp"
