#pragma once

#include "core/RecordRows.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/sales/Order.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The rows the order views draw: the wide table's rows and cells, a row's
// menu entries, the parts of an order card, the order lists' filters, and
// the order form's line and stock figures.

// The logo of a payment method or operator code ("MTNMOMO", "ORANGEMONEY",
// "CASH"; any other code the default logo).
inline QString paymentLogoOf(const QString &code)
{
    if (code == u"MTNMOMO")
        return QStringLiteral("qrc:/Quorvel/assets/images/CM_MTNMOBILEMONEY.png");
    if (code == u"ORANGEMONEY")
        return QStringLiteral("qrc:/Quorvel/assets/images/CM_ORANGEMONEY.png");
    if (code == u"CASH")
        return QStringLiteral("qrc:/Quorvel/assets/images/CASH.png");
    return QStringLiteral("qrc:/Quorvel/assets/images/logos/logo.png");
}

// The language the cards of `context` write dates in, their translator's
// ("en" when none is set), and one OrderPaymentLine per payment, amounts in
// `currencyCode`.
QString cardLanguage(const QObject *context);
QVariantList paymentLinesOf(
    const QList<Payment> &payments, const QString &currencyCode, const QObject *context);

// A cell of the wide order table that its page draws itself: the text the
// table shows and what the drawing needs beside it. Each column fills only
// the parts it draws.
struct OrderTableCell
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(bool hasCustomer MEMBER hasCustomer)
    Q_PROPERTY(bool advanced MEMBER advanced)
    Q_PROPERTY(bool owing MEMBER owing)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QStringList logos MEMBER logos)

public:
    QString text = {};
    // The products column: the number of lines.
    int count = 0;
    // The customer column.
    QString reference = {};
    QString photo = {};
    bool hasCustomer = false;
    // The payments columns: paid in advance, and something is left to pay.
    bool advanced = false;
    bool owing = false;
    // The status column's colour.
    QString color = {};
    // The payment method column's logos.
    QStringList logos = {};

    bool operator==(const OrderTableCell &) const = default;
};
Q_DECLARE_METATYPE(OrderTableCell)

// The payment method cell of a wide table's row: the record's method (unless
// it has exactly one payment) and the operators of its first four payments,
// each with its logo.
inline OrderTableCell paymentMethodCell(const QString &method, const QList<Payment> &payments)
{
    QStringList codes;
    if (!method.isEmpty() && payments.size() != 1)
        codes.append(method);
    for (qsizetype i = 0; i < payments.size() && i < 4; ++i)
        codes.append(payments.at(i).operator_);
    QStringList logos;
    for (const QString &code : std::as_const(codes))
        logos.append(paymentLogoOf(code));
    OrderTableCell cell;
    cell.text = codes.join(u' ');
    cell.logos = logos;
    return cell;
}

// One row of the wide order table: a property per column, named by the
// column's key, and the order itself for the row menu and the panels.
struct OrderTableRow
{
    Q_GADGET
    Q_PROPERTY(Order order MEMBER order)
    Q_PROPERTY(OrderTableCell act MEMBER act)
    Q_PROPERTY(OrderTableCell customer MEMBER customer)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QString transport MEMBER transport)
    Q_PROPERTY(QString order_total MEMBER orderTotal)
    Q_PROPERTY(OrderTableCell payments MEMBER payments)
    Q_PROPERTY(OrderTableCell payments_left MEMBER paymentsLeft)
    Q_PROPERTY(OrderTableCell status MEMBER status)
    Q_PROPERTY(QString created_at MEMBER createdAt)
    Q_PROPERTY(OrderTableCell payment_method MEMBER paymentMethod)
    Q_PROPERTY(QString warehouse MEMBER warehouse)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString quarter MEMBER quarter)
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString country MEMBER country)

public:
    bool operator==(const OrderTableRow &) const = default;
    Order order = {};
    OrderTableCell act = {};
    OrderTableCell customer = {};
    QString total = {};
    QString transport = {};
    QString orderTotal = {};
    OrderTableCell payments = {};
    OrderTableCell paymentsLeft = {};
    OrderTableCell status = {};
    QString createdAt = {};
    OrderTableCell paymentMethod = {};
    QString warehouse = {};
    QString address = {};
    QString quarter = {};
    QString city = {};
    QString country = {};
};
Q_DECLARE_METATYPE(OrderTableRow)

// An entry of a row's menu, in menu order: the action it runs, its text and
// icon, the question a step asks first, and which part the red accent draws.
struct OrderRowAction
{
    Q_GADGET
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(bool accentIcon MEMBER accentIcon)
    Q_PROPERTY(bool accentText MEMBER accentText)

public:
    bool operator==(const OrderRowAction &) const = default;
    QString action = {};
    QString text = {};
    QString icon = {};
    QString question = {};
    bool accentIcon = false;
    bool accentText = false;
};
Q_DECLARE_METATYPE(OrderRowAction)

// A payment of a row's payments panel or of an order card.
struct OrderPaymentLine
{
    Q_GADGET
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(bool paid MEMBER paid)

public:
    bool operator==(const OrderPaymentLine &) const = default;
    QString logo = {};
    QString amount = {};
    QString date = {};
    bool paid = false;
};
Q_DECLARE_METATYPE(OrderPaymentLine)

// A line of an order card: what it shows, and what a tap on its picture
// opens (`opens`: "product", "collection" or "", with the product and the
// collection to open).
struct OrderCardLine
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString branch MEMBER branch)
    Q_PROPERTY(bool hasBranch MEMBER hasBranch)
    Q_PROPERTY(QString variant MEMBER variant)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QStringList items MEMBER items)
    Q_PROPERTY(QVariantList assets MEMBER assets)
    Q_PROPERTY(QString opens MEMBER opens)
    Q_PROPERTY(Product product MEMBER product)
    Q_PROPERTY(Collection collection MEMBER collection)

public:
    bool operator==(const OrderCardLine &) const = default;
    QString title = {};
    QString picture = {};
    QString branch = {};
    bool hasBranch = false;
    QString variant = {};
    QString quantity = {};
    QString total = {};
    // The inner products of a bundle, "2 Pulp".
    QStringList items = {};
    // The line's assets (Trackable values).
    QVariantList assets = {};
    QString opens = {};
    Product product = {};
    Collection collection = {};
};
Q_DECLARE_METATYPE(OrderCardLine)

// A delivery or a return of an order card.
struct OrderFollowUpLine
{
    Q_GADGET
    Q_PROPERTY(QString reference MEMBER reference)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString amount MEMBER amount)

public:
    bool operator==(const OrderFollowUpLine &) const = default;
    QString reference = {};
    QString status = {};
    QString amount = {};
};
Q_DECLARE_METATYPE(OrderFollowUpLine)

// What the phone row of an order form's line shows: its stock, title and
// photo, its branch ("branchName" is empty without a branch record), its
// assets and its figures, the total ("1 500 XAF") and a closed order's
// quantity and unit price ("3 x 500 XAF") in the order's currency.
struct OrderLineInfo
{
    Q_GADGET
    Q_PROPERTY(bool hasStock MEMBER hasStock)
    Q_PROPERTY(double stockId MEMBER stockId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(bool hasBranch MEMBER hasBranch)
    Q_PROPERTY(QString branchName MEMBER branchName)
    Q_PROPERTY(QString branchCode MEMBER branchCode)
    Q_PROPERTY(bool hasAssets MEMBER hasAssets)
    Q_PROPERTY(double assetCount MEMBER assetCount)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double totalPrice MEMBER totalPrice)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(QString quantityPriceText MEMBER quantityPriceText)

public:
    bool operator==(const OrderLineInfo &) const = default;
    bool hasStock = false;
    double stockId = 0;
    QString title = {};
    QString photo = {};
    bool hasBranch = false;
    QString branchName = {};
    QString branchCode = {};
    // Its stock has assets.
    bool hasAssets = false;
    double assetCount = 0;
    double quantity = 0;
    double price = 0;
    double totalPrice = 0;
    QString totalText = {};
    QString quantityPriceText = {};
};
Q_DECLARE_METATYPE(OrderLineInfo)

// The figures of a stock in the order form's pickers and grid: its id, its
// title (branch name and code), its level and the level's colour (red when
// out, amber when low, green otherwise).
struct OrderStockFigures
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double level MEMBER level)
    Q_PROPERTY(QString levelColor MEMBER levelColor)

public:
    bool operator==(const OrderStockFigures &) const = default;
    double id = 0;
    QString title = {};
    double level = 0;
    QString levelColor = {};
};
Q_DECLARE_METATYPE(OrderStockFigures)

// A chip of the order lists' filters: the filter's kind, the position of
// the choice among that kind's, its label, colour and picture.
struct OrderFilterChip
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString image MEMBER image)

public:
    bool operator==(const OrderFilterChip &) const = default;
    QString kind = {};
    int index = 0;
    QString label = {};
    QString color = {};
    QString image = {};
};
Q_DECLARE_METATYPE(OrderFilterChip)

// A tile of the filter sheet: the filter's kind, what it shows, and whether
// anything is chosen.
struct OrderFilterTile
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool chosen MEMBER chosen)
    Q_PROPERTY(QString image MEMBER image)

public:
    bool operator==(const OrderFilterTile &) const = default;
    QString kind = {};
    QString title = {};
    QString subtitle = {};
    bool chosen = false;
    QString image = {};
};
Q_DECLARE_METATYPE(OrderFilterTile)

// A row of a filter's picker: the choice's key (an id or a code), its label
// and detail, whether it is chosen, and a colour for a status.
struct OrderPickerRow
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool chosen MEMBER chosen)
    Q_PROPERTY(QString color MEMBER color)

public:
    bool operator==(const OrderPickerRow &) const = default;
    QString key = {};
    QString label = {};
    QString detail = {};
    bool chosen = false;
    QString color = {};
};
Q_DECLARE_METATYPE(OrderPickerRow)

// One of the customer's saved addresses, as the delivery block offers it.
struct OrderSavedAddress
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString formattedAddress MEMBER formattedAddress)

public:
    bool operator==(const OrderSavedAddress &) const = default;
    QString name = {};
    QString formattedAddress = {};
};
Q_DECLARE_METATYPE(OrderSavedAddress)
