#pragma once

#include "models/delivery/Delivery.h"
#include "models/sales/Order.h"
#include "models/shop/Pagination.h"
#include "models/stocks/Stock.h"
#include "platform/print/PlatformService.h"
#include "services/printing/Printer.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class BluetoothPrompt;
class MessageService;
class PrinterSettings;

// The print sheet of one order, of one delivery or of a list of stocks: the
// printers of the document's group ("order", "delivery" or "stock"; those
// known here, then the server's), the two sizes of the PDF layout, and the
// print itself. An office printer makes the PDF invoice, delivery slip or
// stock labels, any other the receipt, the delivery label or the stock
// labels; settings stored on this machine for a printer are the ones the job
// goes out with.
class PrintOrderModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Order order READ order WRITE setOrder NOTIFY orderChanged)
    // Given, the sheet prints this delivery on the "delivery" group's printers.
    Q_PROPERTY(Delivery delivery READ delivery WRITE setDelivery NOTIFY orderChanged)
    // Given, the sheet prints these stocks' labels on the "stock" group's
    // printers; the typed sizes start unset.
    Q_PROPERTY(QVariantList stocks READ stockValues WRITE setStockValues NOTIFY orderChanged)
    Q_PROPERTY(QString group READ group NOTIFY orderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY sizesChanged)
    Q_PROPERTY(double pageHeight READ pageHeight NOTIFY sizesChanged)
    Q_PROPERTY(bool printing READ printing NOTIFY printingChanged)
    // The server has another page of the group's printers.
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY rowsChanged)

public:
    struct Services
    {
        PrinterSettings *settings = nullptr;
        MessageService *messages = nullptr;
        // How the documents reach the printers.
        PlatformService printing {};
        // Asks over this sheet for a Bluetooth printer a record lacks.
        BluetoothPrompt *prompt = nullptr;
    };

    explicit PrintOrderModel(QObject *parent = nullptr);
    // Made by QML, the services not given are those of its engine.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    const Order &order() const { return m_order; }
    // The page height follows the order's lines when it is first given.
    void setOrder(const Order &order);
    const Delivery &delivery() const { return m_delivery; }
    void setDelivery(const Delivery &delivery);
    const QList<Stock> &stocks() const { return m_stocks; }
    void setStocks(const QList<Stock> &stocks);
    // The stocks as the views hand them: stock values, others left out.
    QVariantList stockValues() const;
    void setStockValues(const QVariantList &stocks);
    const QString &group() const { return m_group; }
    QVariantList rows() const;
    const QList<Printer> &printers() const { return m_rows; }
    double fontSize() const { return m_fontSize; }
    double pageHeight() const { return m_pageHeight; }
    bool printing() const { return m_printing; }

    // max(12 × lines, 220) + 200.
    static double pageHeightFor(const Order &order);
    static double pageHeightFor(const Delivery &delivery);

    // The printers of the group known here, then a page of the server's.
    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    // The next page of the server's printers, added below those shown.
    Q_INVOKABLE void loadMore();
    QCoro::Task<> loadMoreNow();
    bool canLoadMore() const { return m_paging.to != 0 && !m_loadingMore; }
    // Whether a row offers the two size fields.
    Q_INVOKABLE bool showsSizes(int index) const;
    Q_INVOKABLE double bodySizeOf(int index) const;
    Q_INVOKABLE double pageHeightOf(int index) const;
    // A text that does not read as a number changes nothing.
    Q_INVOKABLE void setFontSizeText(int index, const QString &text);
    Q_INVOKABLE void setPageHeightText(int index, const QString &text);
    Q_INVOKABLE void print(int index);
    // True when the document went out (or the invoice reached its preview).
    QCoro::Task<bool> printNow(int index);

Q_SIGNALS:
    void orderChanged();
    void rowsChanged();
    void sizesChanged();
    void printingChanged();
    void printed(bool ok);

private:
    PrinterSettings *settings() const;
    MessageService *messages() const;
    void merge(const Printer &row);
    bool inGroup(const Printer &printer) const;
    void setDocument(double pageHeight);
    // Registers the row's sizes with the printers the program knows.
    void registerRow(int index);
    QCoro::Task<> fetchPage();

    Services m_services;
    Order m_order;
    Delivery m_delivery;
    QList<Stock> m_stocks;
    QString m_group = QStringLiteral("order");
    bool m_orderGiven = false;
    QList<Printer> m_rows;
    double m_fontSize = 7;
    double m_pageHeight = 420;
    bool m_printing = false;
    Pagination m_paging;
    bool m_loadingMore = false;
};
