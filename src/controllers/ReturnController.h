#pragma once

#include "core/Singleton.h"
#include "models/Order.h"
#include "models/Return.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DataController;
class OrderController;
class ShopController;

// The shop's returns as far as the order lists start them: the return the
// return form edits, and a new return of an order, opened in that form.
class ReturnController : public QObject, public Singleton<ReturnController>
{
    Q_OBJECT
    Q_PROPERTY(Return currentReturn READ currentReturn NOTIFY currentReturnChanged)

public:
    struct Dependencies
    {
        DataController *data = nullptr;
        ShopController *shops = nullptr;
        OrderController *orders = nullptr;
        // Opens the return form's route and gives what it closed with; unset,
        // the route opens and nothing comes back.
        std::function<QCoro::Task<std::optional<Return>>(QString route)> openForm = {};
    };

    explicit ReturnController(Dependencies uses, QObject *parent = nullptr);

    const Return &currentReturn() const { return m_current; }
    void setCurrentReturn(const Return &record);

    // A new return of `order` for the current shop.
    Return newReturnFor(const Order &order) const;
    // Makes a new return of `order` current and opens the return form on it.
    // The return the form closes with joins the hub and the order's returns.
    QCoro::Task<std::optional<Return>> createReturn(Order order);

Q_SIGNALS:
    void currentReturnChanged();

private:
    Dependencies m_uses;
    QPointer<DataController> m_data;
    QPointer<OrderController> m_orders;
    Return m_current;
};
