#pragma once

// The settings of one group of printed documents ("order", "delivery",
// "stock", "trackable", "purchase", "promotion"): which printer gets the job
// and how, the paper, which sections a receipt shows and how a PDF is laid
// out. Stored in the key-value container "printer" under `code`, as the
// JSON form of `toJson`.
//
// A fresh record and a record read from JSON differ: reading fills a missing
// key with its read default ("9100", "F", "POS", the colours…), where a
// fresh record leaves those texts empty. `mode` is BLUETOOTH when fresh and
// NETWORK when a stored record does not name it.

#include "services/printing/PrintMode.h"

#include <QObject>
#include <QString>

#include <QList>

#include <memory>
#include <optional>

class Json;
class JsonIn;
class KvContainer;
struct Delivery;
struct Order;
struct PrintOptions;
struct PrintOutcome;
struct Stock;
struct Trackable;

namespace QCoro {
template<typename T> class Task;
}

struct Printer
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString printerCode MEMBER printerCode)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString templatePath MEMBER template_)
    Q_PROPERTY(QString headerTemplate MEMBER headerTemplate)
    Q_PROPERTY(QString footerTemplate MEMBER footerTemplate)
    Q_PROPERTY(QString bluetoothAddress READ bluetoothAddressText)
    Q_PROPERTY(QString bluetoothName READ bluetoothNameText)
    Q_PROPERTY(QString modeName READ modeName)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString textSize MEMBER textSize)

public:
    QString code;
    QString name;
    QString printerCode;
    // Notes adopted from a template are cut to mostNoteChars: a receipt
    // prints far less of them (OrderReceipt.h), the PDFs stop at 20 pages.
    static constexpr qsizetype mostNoteChars = 4000;
    QString headerNotes;
    QString footerNotes;
    QString shopName;
    QString shopSlogan;
    QString logo;
    QString template_; // "template" (a C++ keyword)
    QString headerTemplate;
    QString footerTemplate;
    QString shopAddress;
    QString shopPhone;
    std::optional<QString> bluetoothAddress;
    std::optional<QString> bluetoothName;
    QString printerName;
    QString printerAddress;
    QString printerPort;
    QString pageColor;
    QString h1Color;
    QString h2Color;
    QString customerNameColor;
    QString invoiceLabelColor;
    QString h3Color;
    QString bodyColor;
    QString tableHeaderBGColor;
    QString tableHeaderColor;
    QString tableCellColor;
    QString tableBorderColor;
    QString stripeColor;
    double invoiceLabelSize = 40;
    double h1Size = 20;
    double h2Size = 16;
    double h3Size = 14;
    double bodySize = 14;
    qint64 tableTotalSize = 5;
    std::optional<double> shopLogoContainerLeft = 50;
    std::optional<double> shopLogoContainerRight;
    std::optional<double> shopLogoContainerTop = 0;
    std::optional<double> shopLogoContainerBottom;
    std::optional<double> shopNameContainerLeft = 0;
    std::optional<double> shopNameContainerRight;
    std::optional<double> shopNameContainerTop;
    std::optional<double> shopNameContainerBottom = 0;
    std::optional<double> invoiceLabelContainerLeft;
    std::optional<double> invoiceLabelContainerRight = 50;
    std::optional<double> invoiceLabelContainerTop = 0;
    std::optional<double> invoiceLabelContainerBottom;
    std::optional<double> orderReferenceContainerLeft;
    double orderReferenceContainerRight = 50;
    std::optional<double> orderReferenceContainerTop;
    double orderReferenceContainerBottom = 0;
    double shopLogoWidth = 100;
    double pageHeight = 100;
    double headerHeight = 100;
    double footerHeight = 150;
    double marginTop = 50;
    double marginLeft = 0;
    double marginRight = 0;
    double marginBottom = 0;
    double paddingTop = 0;
    double paddingLeft = 50;
    double paddingRight = 50;
    std::optional<double> paddingBottom = 0;
    bool showTableHeader = true;
    bool showTableBorder = false;
    bool showProducts = true;
    bool showProductDetails = false;
    qint64 itemsPerPage = 10;
    bool showQrcode = false;
    bool canCut = false;
    bool theme = false;
    bool showDeliveryPaymentStatus = false;
    bool showBarcode = false;
    bool showCreator = false;
    bool showCashier = false;
    bool showCustomer = false;
    bool showDelivery = false;
    bool showStockTitle = false;
    bool showCodeBarcode = false;
    bool showSKUBarcode = false;
    QString currency;
    PrintMode mode = PrintMode::BLUETOOTH;
    QString type;
    QString size = QStringLiteral("mm58");
    QString textSize = QStringLiteral("4");
    // The order last handed to printOrder for a receipt. Not a setting: it is
    // neither stored nor compared.
    struct LastOrder
    {
        std::shared_ptr<const Order> value;
        bool operator==(const LastOrder &) const { return true; }
    };
    LastOrder order;

    bool operator==(const Printer &) const = default;

    // Texts, flags and whole numbers must be of their kind and decimals any
    // number; a missing key takes its read default, a nullable decimal
    // holding null reads as none. The keys `mode`, `size`, `printerName`,
    // `bluetoothAddress`, `bluetoothName`, `printerAddress` and `printerPort`
    // are read under their own guard: a bad value is written to the console
    // and the field keeps its fresh value. Any other bad key throws
    // JsonError.
    static Printer fromJson(const JsonIn &in);
    Json toJson() const;

    // A record made from a server template, which gives layout only: the
    // picture paths are cleared, since only files picked on this machine may
    // be read into a document, and the device (mode, address, port, printer
    // and Bluetooth names) is a fresh record's, for this machine to set.
    static Printer fromTemplate(const JsonIn &in);
    // Takes the device of `machine`: how and where this machine prints.
    void takeDeviceOf(const Printer &machine);

    // The record stored under `code`, or none. A stored entry that cannot be
    // read throws JsonError.
    static QCoro::Task<std::optional<Printer>> fromName(KvContainer *box, QString code);

    QString modeName() const { return printModeName(mode); }
    QString bluetoothAddressText() const { return bluetoothAddress.value_or(QString()); }
    QString bluetoothNameText() const { return bluetoothName.value_or(QString()); }
    // A field's value by its JSON key, read back through the record's own
    // rules (the key's kind and default): the one way the settings page
    // changes a field. An unknown key changes nothing.
    void setField(const QString &key, const Json &value);

    // The ESC/POS character size of `textSize`: "1" to "7" give 1 to 7, any
    // other text 8.
    int getTextSize() const;

    // The print operations (PrintJobs.h). Each builds its whole document
    // first and throws PrintError, before anything is sent, for a text or
    // code the printer cannot print; then it sends the document by `mode`.
    // An "OFFICE" record prints an order or a delivery as a PDF document
    // that opens in the preview (Invoice, DeliverySlip); stock and asset
    // labels are ESC/POS whatever the type (the office stock labels are
    // StockLabel's own).
    QCoro::Task<PrintOutcome> printOrder(const Order &toPrint);
    QCoro::Task<PrintOutcome> printOrder(const Order &toPrint, const PrintOptions &options);
    QCoro::Task<PrintOutcome> printStock(const QList<Stock> &stocks) const;
    QCoro::Task<PrintOutcome> printStock(const QList<Stock> &stocks, const PrintOptions &options) const;
    QCoro::Task<PrintOutcome> printTrackable(const Trackable &asset) const;
    QCoro::Task<PrintOutcome> printTrackable(const Trackable &asset, const PrintOptions &options) const;
    QCoro::Task<PrintOutcome> printDeliveryLabel(const Delivery &delivery) const;
    QCoro::Task<PrintOutcome> printDeliveryLabel(const Delivery &delivery, const PrintOptions &options) const;
};
