#pragma once

#include "models/delivery/Delivery.h"
#include "models/sales/Order.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class MessageService;
class OrderProvider;

// The payment form's values and its save: a payment received against an
// order or a delivery, posted to the server, whose updated record comes back
// through `orderSaved` or `deliverySaved`.
class PaymentFormModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double amountDue READ amountDue NOTIFY changed)
    Q_PROPERTY(double advancedPayments READ advancedPayments NOTIFY changed)
    Q_PROPERTY(double amountLeft READ amountLeft NOTIFY changed)
    Q_PROPERTY(double amountToPay READ amountToPay WRITE setAmountToPay NOTIFY changed)
    Q_PROPERTY(QString paymentMethod READ paymentMethod WRITE setPaymentMethod NOTIFY changed)
    Q_PROPERTY(QString paymentPhone READ paymentPhone WRITE setPaymentPhone NOTIFY changed)
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit PaymentFormModel(QObject *parent = nullptr);

    // What is left to pay on an order: its amount due, delivery included,
    // less its paid payments. The table, the card and this form show it alike.
    static double leftToPay(const Order &order);

    Q_INVOKABLE void setOrder(const Order &order);
    Q_INVOKABLE void setDelivery(const Delivery &delivery);
    void setMessages(MessageService *messages) { m_messages = messages; }
    // The server the payments go to; made by QML, the one of its engine.
    void setServer(OrderProvider *server) { m_server = server; }

    void classBegin() override;
    void componentComplete() override { }

    double amountDue() const { return m_amountDue; }
    double advancedPayments() const { return m_advanced; }
    double amountLeft() const { return m_amountDue - m_advanced; }
    double amountToPay() const { return m_amountToPay; }
    void setAmountToPay(double amount);
    // A text that is not a number changes nothing.
    Q_INVOKABLE void setAmountText(const QString &text);
    // The amount to pay as the field first shows it (6000 as "6000.0").
    Q_INVOKABLE QString amountText() const;
    QString paymentMethod() const { return m_paymentMethod; }
    void setPaymentMethod(const QString &code);
    QString paymentPhone() const { return m_paymentPhone; }
    void setPaymentPhone(const QString &phone);
    QString currencyCode() const { return m_currencyCode; }
    bool busy() const { return m_busy; }

    // A save while one runs is dropped: one tap, one payment.
    Q_INVOKABLE void save();
    QCoro::Task<> saveNow();

Q_SIGNALS:
    void changed();
    // The form took a new record: its amount field starts again.
    void started();
    void orderSaved(const Order &order);
    void deliverySaved(const Delivery &delivery);

private:
    MessageService *messages() const;
    void setBusy(bool on);

    QString m_kind;
    qint64 m_id = 0;
    double m_amountDue = 0;
    double m_advanced = 0;
    double m_amountToPay = 0;
    QString m_paymentMethod;
    QString m_paymentPhone;
    QString m_currencyCode;
    bool m_busy = false;
    MessageService *m_messages = nullptr;
    OrderProvider *m_server = nullptr;
};
