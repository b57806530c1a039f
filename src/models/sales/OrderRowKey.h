#pragma once

#include "models/sales/Order.h"

#include <QString>

// The key a list keeps an order's row by: its reference, or "#" and its id
// while it has none.
inline QString orderRowKey(const Order &order)
{
    return order.reference.isEmpty() ? QStringLiteral("#") + QString::number(order.id.value_or(0))
                                     : order.reference;
}
