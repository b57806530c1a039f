#pragma once

#include "models/Pagination.h"
#include "models/PaymentMethod.h"
#include "platform/Singleton.h"
#include "services/printing/Printer.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantList>

class KvContainer;

// The program's reference lists: the payment methods the service offers,
// the printers (templates and settings) known on this machine, and the
// order status table. The printer list is kept in the container "printers"
// under "printers": read once when the controller is built, and written back
// whole after every change (a long list encoded on a worker). It holds at
// most `maxPrinters` printers, merged by code; past that the oldest go.
class SettingController : public QObject, public Singleton<SettingController>
{
    Q_OBJECT
    // Each a `paymentMethod` record.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethodList NOTIFY paymentMethodsChanged)
    // The same without the credit wallet: what a shop takes at its counter
    // and records as a payment.
    Q_PROPERTY(QVariantList shopPaymentMethods READ shopPaymentMethods NOTIFY paymentMethodsChanged)
    Q_PROPERTY(bool loadingPaymentMethods READ loadingPaymentMethods NOTIFY paymentMethodsChanged)
    // Each a `printer` record.
    Q_PROPERTY(QVariantList printers READ printerList NOTIFY printersChanged)
    // Ten maps of "id", "label" and "color", placed first to completed.
    Q_PROPERTY(QVariantList orderStatuses READ orderStatuses CONSTANT)
    // The returns' and deliveries' tables, built in the current language
    // (ShipmentTables.cpp): maps of "id", "label" and, for statuses, "color".
    Q_PROPERTY(QVariantList returnStatuses READ returnStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList deliveryStatuses READ deliveryStatuses NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList returnReasons READ returnReasons NOTIFY shipmentTablesChanged)
    Q_PROPERTY(QVariantList returnActions READ returnActions NOTIFY shipmentTablesChanged)

public:
    // `printers` is the container of that name; without one the printer
    // list lives in memory only.
    explicit SettingController(KvContainer *printers, QObject *parent = nullptr);
    ~SettingController() override;

    const QList<PaymentMethod> &paymentMethods() const { return m_paymentMethods; }
    QVariantList paymentMethodList() const;
    QVariantList shopPaymentMethods() const;
    bool loadingPaymentMethods() const { return m_loadingPaymentMethods; }
    Pagination paymentMethodsPaging() const { return m_paymentMethodsPaging; }
    // Unless a load runs: GET "/payment-methods" with the paging query and
    // "with_counts" = 1; the reply's paging record is kept and each method
    // goes where the one of its id stands, else at the end.
    QCoro::Task<> searchPaymentMethodsFromServer();
    Q_INVOKABLE void loadPaymentMethods();
    void addPaymentMethod(const PaymentMethod &method);

    const QList<Printer> &printers() const { return m_printers; }
    QVariantList printerList() const;
    // Replaces the printer of the same code, else appends it.
    void addPrinter(const Printer &printer);
    // The same for many rows at once (a page of the server's templates),
    // with one notice and one write.
    void addPrinters(const QList<Printer> &printers);

    QVariantList orderStatuses() const { return m_orderStatuses; }
    QVariantList returnStatuses() const;
    QVariantList deliveryStatuses() const;
    QVariantList returnReasons() const;
    QVariantList returnActions() const;

    // How many printers the list keeps; start-up sets it from the settings
    // (`max_stored_templates`).
    static inline qsizetype maxPrinters = 1000;

    // The profit and reduction types last chosen in a price calculator
    // ("profit_type", "reduction_type"), kept in the container "settings";
    // "amount" until one is chosen. Without the container they live in
    // memory only.
    void setSettingsContainer(KvContainer *settings);
    QString chosenType(const QString &key) const;
    void keepChosenType(const QString &key, const QString &type);

Q_SIGNALS:
    void paymentMethodsChanged();
    void printersChanged();
    // The language changed: the returns' and deliveries' tables read anew.
    void shipmentTablesChanged();

private:
    void restorePrinters();
    KvContainer *m_settingsBox = nullptr;
    QString m_profitType = QStringLiteral("amount");
    QString m_reductionType = QStringLiteral("amount");
    void keepPrinters();
    void putPrinter(const Printer &printer);
    void boundPrinters();

    KvContainer *m_printersBox = nullptr;
    QList<PaymentMethod> m_paymentMethods;
    Pagination m_paymentMethodsPaging;
    bool m_loadingPaymentMethods = false;
    QList<Printer> m_printers;
    QHash<QString, qsizetype> m_printerRows; // code -> row of m_printers
    quint64 m_printersWrite = 0; // the newest write started
    quint64 m_printersWritten = 0; // the newest one landed from a worker
    QVariantList m_orderStatuses;
};
