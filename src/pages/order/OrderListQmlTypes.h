#pragma once

#include "pages/order/OrderCard.h"

#include <QQmlEngine>

struct OrderCardQml
{
    Q_GADGET
    QML_FOREIGN(OrderCard)
    QML_NAMED_ELEMENT(orderCard)
    QML_UNCREATABLE("Order rows come from the order list.")
};
