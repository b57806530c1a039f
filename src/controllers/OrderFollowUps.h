#pragma once

#include "models/Order.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class DataController;
class OrderController;

// What a return and a delivery started from an order share: the route of
// their form for the order's shop, the wait for what the form closes with,
// and the order, now holding the new record, put back where it is shown.
namespace OrderFollowUps {

// "/businesses/<shop id>/<form>?&shop_id=<shop id>".
QString formRoute(qint64 shopId, const QString &form);
// Opens a route through the program's navigation.
void navigate(const QString &route);

// Opens `route` through `open` and gives what the form closed with; without
// `open`, the route opens and nothing comes back.
template<class T>
QCoro::Task<std::optional<T>> openForm(std::function<QCoro::Task<std::optional<T>>(QString)> open, QString route)
{
    if (!open) {
        navigate(route);
        co_return std::nullopt;
    }
    auto opening = open(route);
    const std::optional<T> result = co_await opening;
    co_return result;
}

// The hub's copy of the order is replaced, and so is the current order when
// it is this one; the order's readers are told.
void putBack(DataController *data, OrderController *orders, const Order &order);

} // namespace OrderFollowUps
