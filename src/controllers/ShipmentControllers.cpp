/*
 * Holds the return and the delivery being worked on, and drafts new ones from an order and its
 * shop. returnOf and deliveryOf only build and hand back a value; they touch neither held record.
 * A draft becomes the current one through setCurrentReturn or setCurrentDelivery, which store a
 * copy and signal the change even when the record is the same.
 */
#include "controllers/ShipmentControllers.h"

#include "models/City.h"
#include "models/Collection.h"
#include "models/Country.h"
#include "models/Customer.h"
#include "models/DeliveryProduct.h"
#include "models/OrderProduct.h"
#include "models/Product.h"
#include "models/Receiver.h"
#include "models/Stock.h"
#include "models/User.h"
#include "models/Variant.h"

using namespace Qt::StringLiterals;

ReturnController::ReturnController(QObject *parent)
    : QObject(parent)
{
}

void ReturnController::setCurrentReturn(const Return &record)
{
    m_return = record;
    Q_EMIT currentReturnChanged();
}

Return ReturnController::returnOf(const Order &order, const Shop &shop)
{
    Return r;
    r.customer = order.customer;
    r.customerId = order.customerId;
    r.order = order;
    // An order without an id gives 0 here, as it does in deliveryOf.
    r.orderId = order.id.value_or(0);
    r.shop = shop;
    r.shopId = shop.id;
    return r;
}

DeliveryController::DeliveryController(QObject *parent)
    : QObject(parent)
{
}

void DeliveryController::setCurrentDelivery(const Delivery &delivery)
{
    m_delivery = delivery;
    Q_EMIT currentDeliveryChanged();
}

Delivery DeliveryController::deliveryOf(const Order &order, const Shop &shop, const QDate &today)
{
    // Points into the order passed in, and is null for an order without a customer; each use below
    // then falls back to 0, an empty text or an empty value.
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    Receiver receiver;
    receiver.typeId = customer ? customer->typeId : 0;
    receiver.type = customer ? customer->type : QString();
    receiver.name = customer ? customer->name : QString();
    const QString contact = order.contactPhone.value_or(QString());
    // The order's contact phone goes first; a missing and an empty one both lead to the customer's
    // phone.
    receiver.phone = !contact.isEmpty() ? contact : (customer ? customer->phone : QString());
    receiver.email = customer ? customer->email : QString();
    receiver.user = order.user ? order.user : (customer ? customer->user : Nullable<User> {});
    receiver.address = customer ? customer->address : QString();
    // Quarter and city come from the order, the country from the customer, here and in the
    // delivery itself.
    receiver.quarterId = order.quarterId;
    receiver.cityId = order.cityId;
    receiver.countryId = customer ? customer->countryId : 0;
    receiver.city = order.city;

    QList<DeliveryProduct> lines;
    for (const OrderProduct &line : order.products.value_or(QList<OrderProduct> {})) {
        // A line is left out once its delivered count reaches the ordered quantity: 5 of 5 is
        // skipped, 3 of 5 goes in. If this skips every line, the delivery has no products.
        if (line.deliveryProductsCount >= line.quantity)
            continue;
        DeliveryProduct d;
        d.status = 1;
        d.quantity = line.quantity;
        d.orderId = line.orderId;
        d.stockId = line.stockId;
        d.orderProductId = line.id;
        d.stock = line.stock;
        d.shopId = line.shopId;
        d.type = line.type;
        d.typeId = line.typeId;
        d.product = line.product;
        d.variant = line.variant;
        d.collection = line.collection;
        d.orderItem = line;
        d.uid = line.uid;
        lines.append(d);
    }

    Delivery delivery;
    // The parts are joined without padding or separators. Shop 7 on day 5 of month 3 in 2025, with
    // two deliveries already on the order, gives D72025353; the last 3 is the number of the new
    // delivery.
    delivery.reference = u"D%1%2%3%4%5"_s.arg(QString::number(order.shopId), QString::number(today.year()),
        QString::number(today.month()), QString::number(today.day()), QString::number(order.deliveries.size() + 1));
    delivery.receiver = receiver;
    delivery.receiverId = 0;
    delivery.order = order;
    delivery.orderId = order.id.value_or(0);
    delivery.shop = shop;
    delivery.shopId = shop.id;
    delivery.quarterId = order.quarterId;
    delivery.cityId = order.cityId;
    delivery.countryId = customer ? customer->countryId : 0;
    delivery.city = order.city;
    delivery.country = customer ? customer->country : Nullable<Country> {};
    delivery.products = lines;
    return delivery;
}
