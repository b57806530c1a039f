#pragma once

#include "models/sales/Order.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class OrderController;
class ViewProvider;

// The page of one order: loads it through the order controller (the data
// hub's copy when it holds the order, else the server) and then follows the
// controller's current order, which the next step, a cancel and a refresh
// replace. Which buttons the bottom panel offers follows from the status.
class OrderPageModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(Order order READ order NOTIFY orderChanged)
    // The order's server id; 0 while the server does not know it.
    Q_PROPERTY(double serverId READ serverId NOTIFY orderChanged)
    Q_PROPERTY(bool hasDeliveryAddress READ hasDeliveryAddress NOTIFY orderChanged)
    Q_PROPERTY(bool showCancel READ showCancel NOTIFY orderChanged)
    Q_PROPERTY(bool showNextStep READ showNextStep NOTIFY orderChanged)
    Q_PROPERTY(bool showPrint READ showPrint NOTIFY orderChanged)
    Q_PROPERTY(QString shareLink READ shareLink NOTIFY orderChanged)

public:
    enum Phase { Loading, Ready, Failed };
    Q_ENUM(Phase)

    explicit OrderPageModel(QObject *parent = nullptr);
    // The order controller followed and the server told of opened chats;
    // made by QML, those of the engine that made it.
    void setServices(OrderController *orders, ViewProvider *views);

    void classBegin() override;
    void componentComplete() override { }

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &id);
    Phase phase() const { return m_phase; }
    Order order() const;
    double serverId() const;
    bool hasDeliveryAddress() const;
    // "Cancel" for a paid or a placed order.
    bool showCancel() const;
    // The next step from placed to processed, and only where the order has
    // one and the server knows the order: a status without a next step
    // offers no button at all.
    bool showNextStep() const;
    // Printing from validated on.
    bool showPrint() const;
    QString shareLink() const;

    // Fetches the order; the page shows the loading screen until it comes,
    // and the error screen when it cannot be had.
    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    // Fetches the order again from the server; an order the server does not
    // know is not refreshed.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshNow();
    // Posts the order's next step; the reply becomes the current order.
    Q_INVOKABLE void nextStep();
    Q_INVOKABLE void cancel();
    // The conversation about the order, found or made, opened.
    Q_INVOKABLE void openChat();

Q_SIGNALS:
    void orderIdChanged();
    void phaseChanged();
    void orderChanged();

private:
    OrderController *controller() const;
    void setPhase(Phase phase);

    QString m_orderId;
    Phase m_phase = Loading;
    QPointer<OrderController> m_controller;
    ViewProvider *m_views = nullptr;
};
