#pragma once

#include "models/delivery/Delivery.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class DataController;
class DeliveryController;

// What a delivery's card draws beside the record itself: the header's
// payment logos, the payment rows, the figures and staff of its "Info"
// panel, and which of its icons it offers.
class DeliveryCardModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Delivery record READ record WRITE setRecord NOTIFY changed)
    Q_PROPERTY(QStringList logos READ logos NOTIFY changed)
    Q_PROPERTY(QVariantList payments READ payments NOTIFY changed)
    Q_PROPERTY(QString paidText READ paidText NOTIFY changed)
    Q_PROPERTY(bool showAddPayment READ showAddPayment NOTIFY changed)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY changed)
    Q_PROPERTY(bool showEdit READ showEdit NOTIFY changed)
    Q_PROPERTY(bool showPrint READ showPrint NOTIFY changed)

public:
    explicit DeliveryCardModel(QObject *parent = nullptr);

    // Made by QML: the hub that keeps what the card saved and the
    // deliveries' forms, of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    const Delivery &record() const { return m_record; }
    void setRecord(const Delivery &record);

    // The method's logo unless exactly one payment was made, then those of
    // the first four payments' operators.
    QStringList logos() const;
    // OrderPaymentLine values, one per payment.
    QVariantList payments() const;
    // The sum of the payments made, in the delivery's currency.
    QString paidText() const;
    // Staff allowed to add payments while something is left to pay.
    bool showAddPayment() const;
    // CardInfoRow values: the fee, the reference, the total, the cash
    // given back, the payments and the staff.
    QVariantList infoRows() const;
    // The shop's own delivery, before it is shipped or never sent.
    bool showEdit() const;
    bool showPrint() const { return m_record.isAdmin(); }

    // A payment the form saved: the hub keeps the delivery it came back as.
    Q_INVOKABLE void paymentSaved(const Delivery &saved);
    // The staff member of an info row.
    Q_INVOKABLE void openUser(double userId);
    // The form of the delivery; the hub keeps what it hands back.
    Q_INVOKABLE void edit();

Q_SIGNALS:
    void changed();

private:
    QString price(double amount) const;

    QPointer<DataController> m_hub;
    QPointer<DeliveryController> m_deliveries;
    Delivery m_record;
};
