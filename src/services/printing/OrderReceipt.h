#pragma once

// The ESC/POS receipt of an order. It reads the order through ReceiptOrder,
// the few values the receipt prints, which the caller fills from its order
// record (titles, the payment-method and delivery-type texts and the address
// as the record's own rules give them).

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct Printer;

struct ReceiptLine
{
    QString title {};
    qint64 quantity = 0;
    double price = 0;
    double totalPrice = 0;
};

struct ReceiptOrder
{
    struct Customer
    {
        QString name {};
        QString phone {};
    };
    struct Relay
    {
        QString name {};
        QString address {};
    };

    QString reference {};
    std::optional<qint64> id {};
    qint64 shopId = 0;
    QDateTime createdAt {};
    std::optional<QString> branchCode {}; // set when the order has a branch
    std::optional<QList<ReceiptLine>> lines {}; // none: the order has no line list
    double transport = 0;
    double total = 0;
    double reduction = 0;
    double orderTotal = 0;
    double cashReceived = 0;
    double cashReturned = 0;
    bool advanced = false;
    double totalPayments = 0; // paid payments
    QString paymentMethod {}; // the stored code
    QString paymentMethodText {}; // its display text
    std::optional<QString> creatorName {}; // set when the order has a creator
    std::optional<QString> validatorName {}; // set when it has a validator
    std::optional<Customer> customer {};
    QString deliveryType {};
    QString deliveryTypeText {};
    std::optional<Relay> relay {};
    std::optional<QString> cityName {}; // set when the order has a city
    QString address {}; // the delivery address text
};

// What one receipt prints at most, so that notes or an order of thousands of
// lines never run metres of paper (as the PDFs stop at 20 pages). A text
// past its bound is cut and ends in "..."; order lines past `lines` are
// summed up in one line saying how many more there are, and the summary
// still counts them all.
namespace receiptBounds {
inline constexpr int noteLines = 8; // header notes, footer notes: each
inline constexpr qsizetype noteChars = 400;
inline constexpr qsizetype titleChars = 64; // the shop's name, a line's title: on one line
inline constexpr qsizetype textChars = 160; // addresses, names, phones: on one line
inline constexpr qsizetype lines = 60;
// `text` within a bound: at most `mostLines` lines and `mostChars`
// characters (line breaks become blanks when `mostLines` is 1).
QString bounded(const QString &text, qsizetype mostChars, int mostLines = 1);
} // namespace receiptBounds

// The receipt's bytes for the record's paper ("mm80", "mm72", anything else
// 58 mm), dates in `language`. Throws PrintError (a character Latin-1 lacks)
// before any byte is sent.
QByteArray buildOrderReceipt(const Printer &printer, const ReceiptOrder &order, const QString &language);
