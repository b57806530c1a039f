#pragma once

#include "features/cart/controllers/CartDependencies.h"
#include "models/sales/Payment.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

// The wallet: the user's payments, the payment a page shows or follows, a
// top-up sent by mobile money and its polling, and the payment history.
// Kept in the container "payments" (keys "payment" and "payments").
class PaymentController : public QObject, public Singleton<PaymentController>
{
    Q_OBJECT
    Q_PROPERTY(Payment payment READ payment NOTIFY paymentChanged)
    Q_PROPERTY(QVariantList payments READ paymentValues NOTIFY paymentsChanged)
    Q_PROPERTY(bool loadingPayment READ loadingPayment NOTIFY flagsChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY flagsChanged)
    Q_PROPERTY(bool loadingHistory READ loadingHistory NOTIFY flagsChanged)
    Q_PROPERTY(int pageState READ pageState NOTIFY pageStateChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)

public:
    using Dependencies = CartDependencies;
    enum PageState { PageLoading = 0, PageReady = 1, PageMissing = 2 };
    Q_ENUM(PageState)

    explicit PaymentController(Dependencies uses, QObject *parent = nullptr);

    void onInit();

    const Payment &payment() const { return m_payment; }
    void setPayment(Payment payment);
    const QList<Payment> &payments() const { return m_payments; }
    Pagination pagination;
    bool loadingPayment() const { return m_loadingPayment; }
    bool checking() const { return m_checking; }
    bool loadingHistory() const { return m_loadingHistory; }
    int pageState() const { return m_pageState; }
    bool signedIn() const { return m_uses.signedIn(); }

    QCoro::Task<std::optional<Payment>> getPayment(QString paymentId, bool refresh = false);
    QCoro::Task<> saveNow();
    void checkPayment(const Payment &payment, int attempt);
    QCoro::Task<> checkPaymentNow(Payment payment, int attempt);
    void addPayment(const Payment &payment);
    QCoro::Task<> getPaymentsFromServer();

    // For the pages.
    Q_INVOKABLE void openPayment(const QString &paymentId);
    Q_INVOKABLE void refreshPayment(const QString &paymentId);
    Q_INVOKABLE void setOperator(const QString &code);
    Q_INVOKABLE void setPhone(const QString &phone);
    // False (and nothing changes) when the text is not a number.
    Q_INVOKABLE bool setAmountText(const QString &text);
    // The message "Pay" shows before its dialog, or "" to go on.
    Q_INVOKABLE QString payError() const;
    Q_INVOKABLE QString confirmText(const QString &amount) const;
    Q_INVOKABLE void save();
    Q_INVOKABLE void refreshHistory();
    // The route a payment's row opens, or "".
    Q_INVOKABLE static QString routeOf(const Payment &payment);
    Q_INVOKABLE static QDateTime createdAt(const Payment &payment) { return payment.createdDate().dateTime; }

Q_SIGNALS:
    void paymentChanged();
    void paymentsChanged();
    void flagsChanged();
    void pageStateChanged();
    void changed();

private:
    MessageService *messages() const;
    void setFlag(bool &flag, bool on);
    QVariantList paymentValues() const;

    Dependencies m_uses;
    Payment m_payment;
    QList<Payment> m_payments;
    bool m_loadingPayment = false;
    bool m_checking = false;
    bool m_loadingHistory = false;
    int m_pageState = PageLoading;
};
