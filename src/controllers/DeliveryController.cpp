#include "controllers/DeliveryController.h"

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "controllers/ShopController.h"
#include "controllers/OrderFollowUps.h"
#include "models/Customer.h"
#include "apps/stocks/models/Stock.h"
#include "models/Collection.h"
#include "models/DeliveryProduct.h"
#include "models/Product.h"
#include "models/Variant.h"
#include "models/Receiver.h"
#include "models/User.h"

namespace {

Receiver receiverOf(const Order &order)
{
    Receiver receiver;
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    if (customer) {
        receiver.type = customer->type;
        receiver.typeId = customer->typeId;
        receiver.name = customer->name;
        receiver.email = customer->email;
        receiver.address = customer->address;
        receiver.countryId = customer->countryId;
    }
    receiver.phone = order.contactPhone ? *order.contactPhone : (customer ? customer->phone : QString());
    if (order.user)
        receiver.user = order.user;
    else if (customer)
        receiver.user = customer->user;
    receiver.quarterId = order.quarterId;
    receiver.cityId = order.cityId;
    receiver.city = order.city;
    return receiver;
}

DeliveryProduct deliveryLineOf(const OrderProduct &line)
{
    DeliveryProduct out;
    out.id = 0;
    out.status = 1;
    out.totalAmount = 0;
    out.quantity = line.quantity;
    out.quantityLeft = 0;
    out.orderId = line.orderId;
    out.deliveryId = 0;
    out.userId = 0;
    out.warehouseId = 0;
    out.stockId = line.stockId;
    out.stock = line.stock;
    out.shopId = line.shopId;
    out.type = line.type;
    out.typeId = line.typeId;
    out.product = line.product;
    out.variant = line.variant;
    out.collection = line.collection;
    out.currencyCode = QString();
    out.unitPrice = 0;
    out.productName = QString();
    out.productSku = QString();
    out.orderItem = line;
    out.uid = line.uid;
    return out;
}

} // namespace

DeliveryController::DeliveryController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_data(m_uses.data)
    , m_orders(m_uses.orders)
{
}

void DeliveryController::setCurrentDelivery(const Delivery &delivery)
{
    m_current = delivery;
    Q_EMIT currentDeliveryChanged();
}

Delivery DeliveryController::newDeliveryFor(const Order &order) const
{
    const QDate today = (m_uses.now ? m_uses.now() : QDateTime::currentDateTime()).date();
    Delivery delivery;
    delivery.reference = QStringLiteral("D") + QString::number(order.shopId) + QString::number(today.year())
        + QString::number(today.month()) + QString::number(today.day())
        + QString::number(order.deliveries.size() + 1);
    delivery.receiver = receiverOf(order);
    delivery.receiverId = 0;
    delivery.order = order;
    delivery.orderId = order.id.value_or(0);
    if (m_uses.shops) {
        delivery.shop = m_uses.shops->currentShop();
        delivery.shopId = m_uses.shops->currentShop().id;
    }
    delivery.quarterId = order.quarterId;
    delivery.cityId = order.cityId;
    delivery.city = order.city;
    if (order.customer) {
        delivery.countryId = order.customer->countryId;
        delivery.country = order.customer->country;
    }
    QList<DeliveryProduct> lines;
    for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {}))
        if (line.deliveryProductsCount < line.quantity)
            lines.append(deliveryLineOf(line));
    delivery.products = lines;
    return delivery;
}

QCoro::Task<std::optional<Delivery>> DeliveryController::createDelivery(Order order)
{
    setCurrentDelivery(newDeliveryFor(order));
    QPointer<DeliveryController> self(this);
    const QString route = OrderFollowUps::formRoute(order.shopId, QStringLiteral("new_delivery"));
    auto opening = OrderFollowUps::openForm(m_uses.openForm, route);
    const std::optional<Delivery> saved = co_await opening;
    if (!saved || !self)
        co_return saved;
    if (m_data)
        m_data->addDelivery(*saved);
    order.deliveries.append(*saved);
    OrderFollowUps::putBack(m_data, m_orders, order);
    const std::optional<Delivery> copy = saved;
    co_return copy;
}
