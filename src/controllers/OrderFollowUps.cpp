/*
 * Builds form routes, opens them, and hands a changed order to the hub before the order
 * controller; either may be null.
 */
#include "controllers/OrderFollowUps.h"

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
#include "core/messages/Navigation.h"

namespace OrderFollowUps {

QString formRoute(qint64 shopId, const QString &form)
{
    const QString shop = QString::number(shopId);
    return QStringLiteral("/businesses/") + shop + u'/' + form + QStringLiteral("?&shop_id=") + shop;
}

void navigate(const QString &route)
{
    Navigation::to(route);
}

void putBack(DataController *data, OrderController *orders, const Order &order)
{
    if (data)
        data->addOrder(order);
    if (!orders)
        return;
    // setOrder replaces the current order, so another order's id only makes readers look again
    // through orderChanged.
    if (orders->order().id == order.id)
        orders->setOrder(order);
    else
        Q_EMIT orders->orderChanged();
    Q_EMIT orders->changed();
}

} // namespace OrderFollowUps
