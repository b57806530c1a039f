#pragma once

#include "features/orders/controllers/OrderFollowUps.h"
#include "models/sales/Order.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class OrderController;

// What the order card shows of its order and the display options its
// creator gives: the header, the lines for the search term, the payments,
// the information rows and which actions are offered. The card keeps no
// state: its actions go through the order controller, the data hub and the
// routes, and the card is rebuilt from there.
class OrderCardModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Order order READ order WRITE setOrder NOTIFY changed)
    Q_PROPERTY(bool shopView READ shopView WRITE setShopView NOTIFY changed)
    Q_PROPERTY(bool showLinks READ showLinks WRITE setShowLinks NOTIFY changed)
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY changed)
    Q_PROPERTY(QString term READ term WRITE setTerm NOTIFY changed)

    Q_PROPERTY(double serverId READ serverId NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QString branchCode READ branchCode NOTIFY changed)
    Q_PROPERTY(QStringList logos READ logos NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(bool showLinesHeader READ showLinesHeader NOTIFY changed)
    Q_PROPERTY(QString longDate READ longDate NOTIFY changed)
    Q_PROPERTY(QVariantList deliveries READ deliveries NOTIFY changed)
    Q_PROPERTY(QVariantList returns READ returns NOTIFY changed)
    // The order's deliveries and returns as records, for their own cards.
    Q_PROPERTY(QVariantList deliveryRecords READ deliveryRecords NOTIFY changed)
    Q_PROPERTY(QVariantList returnRecords READ returnRecords NOTIFY changed)
    Q_PROPERTY(bool showPayments READ showPayments NOTIFY changed)
    Q_PROPERTY(QVariantList payments READ payments NOTIFY changed)
    Q_PROPERTY(bool showAddPayment READ showAddPayment NOTIFY changed)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY changed)

    Q_PROPERTY(bool showCancel READ showCancel NOTIFY changed)
    Q_PROPERTY(bool showNextStep READ showNextStep NOTIFY changed)
    Q_PROPERTY(bool showEdit READ showEdit NOTIFY changed)
    Q_PROPERTY(bool showShare READ showShare NOTIFY changed)
    Q_PROPERTY(bool showView READ showView NOTIFY changed)
    Q_PROPERTY(bool showPrint READ showPrint NOTIFY changed)
    Q_PROPERTY(bool showReception READ showReception NOTIFY changed)
    Q_PROPERTY(bool receptionByBuyer READ receptionByBuyer NOTIFY changed)
    Q_PROPERTY(bool showNewReturn READ showNewReturn NOTIFY changed)
    Q_PROPERTY(bool showNewDelivery READ showNewDelivery NOTIFY changed)
    Q_PROPERTY(QString shareLink READ shareLink NOTIFY changed)

public:
    explicit OrderCardModel(QObject *parent = nullptr);
    // The order controller the actions go through; made by QML, the one of
    // the engine that made it.
    void setController(OrderController *controller);

    void classBegin() override;
    void componentComplete() override { }

    const Order &order() const { return m_order; }
    void setOrder(const Order &order);
    bool shopView() const { return m_shopView; }
    void setShopView(bool on);
    bool showLinks() const { return m_showLinks; }
    void setShowLinks(bool on);
    QString view() const { return m_view; }
    void setView(const QString &view);
    QString term() const { return m_term; }
    void setTerm(const QString &term);

    double serverId() const { return double(m_order.id.value_or(0)); }
    QString headerTitle() const;
    QString avatarUrl() const;
    QString branchCode() const;
    QStringList logos() const;
    QString subtitle() const;
    int lineCount() const;
    // The lines whose title holds the term, ignoring case (OrderCardLine
    // values).
    QVariantList lines() const;
    bool showLinesHeader() const;
    QString longDate() const;
    // OrderFollowUpLine values.
    QVariantList deliveries() const;
    QVariantList returns() const;
    QVariantList deliveryRecords() const;
    QVariantList returnRecords() const;
    bool showPayments() const { return m_order.advanced; }
    // OrderPaymentLine values.
    QVariantList payments() const;
    bool showAddPayment() const;
    // CardInfoRow values.
    QVariantList infoRows() const;

    bool showCancel() const;
    bool showNextStep() const;
    bool showEdit() const;
    bool showShare() const;
    bool showView() const;
    bool showPrint() const;
    // The reception confirmation of a sent order, for the signed-in user who
    // bought it, receives it or is its customer.
    bool showReception() const;
    // The signed-in user is the order's own buyer (not only its receiver).
    bool receptionByBuyer() const;
    bool showNewReturn() const;
    bool showNewDelivery() const;
    QString shareLink() const;

    // The picture of a payment method or operator code.
    Q_INVOKABLE static QString logoOf(const QString &code);
    // The header row's logos and subtitle (its date in the language of the
    // translator `context` finds), for lists that draw the row without a
    // card model.
    static QStringList logosOf(const Order &order);
    static QString subtitleOf(const Order &order, const QObject *context);
    // The message the shop sends its customer about the order, and the
    // number it goes to.
    Q_INVOKABLE QString summaryMessage() const;
    Q_INVOKABLE QString summaryNumber() const;
    Q_INVOKABLE QString phoneNumber() const;

    Q_INVOKABLE void nextStep();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void viewOrder();
    // The person of a staff row, for their card.
    Q_INVOKABLE User staffMember(double userId) const;
    Q_INVOKABLE void sendSummary();
    // The signed-in user confirms that the order arrived, with a comment.
    Q_INVOKABLE void confirmReception(const QString &comment);
    // A return or a delivery of the order started in its form; what the
    // form saves joins the order where it is shown.
    Q_INVOKABLE void newReturn();
    Q_INVOKABLE void newDelivery();
    // The controllers and forms a new return or delivery goes through (the
    // program's own unless a test gives others).
    void setFollowUps(OrderFollowUps::Uses uses);
    Q_INVOKABLE void call();
    // The payment form saved a payment: the order it gave back goes into
    // the order lists.
    Q_INVOKABLE void paymentSaved(const Order &updated);

Q_SIGNALS:
    void changed();

private:
    OrderController *controller() const { return m_controller.data(); }
    QString price(double amount) const;

    Order m_order;
    bool m_shopView = false;
    bool m_showLinks = true;
    QString m_view = QStringLiteral("orders");
    QString m_term;
    QPointer<OrderController> m_controller;
    OrderFollowUps::Uses m_followUps;
};
