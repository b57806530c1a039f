/*
 * Turns orders, stocks, trackables and deliveries into printed documents. On the ESC/POS path a
 * print method copies what it needs from the record into a plain input, gives that to a builder
 * and passes the finished bytes to sendPrintDocument, which awaits sendByMode. Orders and
 * deliveries of an OFFICE printer leave that path and become PDF documents. The print methods are
 * plain functions that return a task: the ESC/POS bytes are built during the call, so a builder's
 * exception reaches the caller directly and not through the task.
 */
#include "services/printing/PrintJobs.h"

#include "models/delivery/Customer.h"
#include "models/delivery/Delivery.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "platform/Log.h"
#include "services/printing/DeliverySlip.h"
#include "services/printing/Invoice.h"
#include "services/printing/Printer.h"

#include <QDebug>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString kOffice = u"OFFICE"_s;

// Takes its parameters by value because the coroutine frame must own them: the record and options
// that the caller passed by reference may be gone while the send is suspended. A failed result is
// logged and returned in `sent`, not thrown, so callers have to look at ok().
QCoro::Task<PrintOutcome> sendPrintDocument(Printer printer, QByteArray bytes, PrintOptions options)
{
    QCoro::Task<ModeSend> send
        = sendByMode(std::move(printer), std::move(bytes), options.service, options.pick);
    PrintOutcome out;
    out.sent = co_await send;
    if (!out.sent->result.ok())
        qCWarning(lcServices).noquote() << out.sent->result.error->what();
    co_return out;
}

// Wraps a ready answer in a task, so that the invoice branch of printOrder has the same return
// type as the sending one. The true says nothing about how the invoice turned out.
QCoro::Task<PrintOutcome> pdfStarted()
{
    co_return PrintOutcome { .pdf = true };
}

// The shared pointer lives in this coroutine's frame and keeps the slip alive until buildPdf has
// finished; printDeliveryLabel keeps no other reference to it.
QCoro::Task<PrintOutcome> awaitPdf(std::shared_ptr<DeliverySlip> slip)
{
    QCoro::Task<bool> built = slip->buildPdf();
    const bool opened = co_await built;
    co_return PrintOutcome { .pdf = opened };
}

} // namespace

// Related records may be absent, so each pointer is tested before it is read, and an absent one
// leaves its part of the result as default-built. The creation time is converted to local time
// here, so the receipt builder gets it ready to show.
ReceiptOrder receiptOrderFrom(const Order &order)
{
    ReceiptOrder r;
    r.reference = order.reference;
    r.id = order.id;
    r.shopId = order.shopId;
    r.createdAt = order.createdDate().toLocalTime().dateTime;
    if (order.warehouse)
        r.branchCode = order.warehouse->code;
    // An order without a product list leaves `lines` untouched, while an empty list assigns an
    // empty one.
    if (order.products) {
        QList<ReceiptLine> lines;
        lines.reserve(order.products->size());
        for (const OrderProduct &line : *order.products)
            lines.append({ line.getTitle(), line.quantity, line.price, line.totalPrice });
        r.lines = std::move(lines);
    }
    r.transport = order.transport;
    r.total = order.total;
    r.reduction = order.reduction;
    r.orderTotal = order.orderTotal;
    r.cashReceived = order.cashReceived;
    r.cashReturned = order.cashReturned;
    r.advanced = order.advanced;
    r.totalPayments = order.getTotalPayments();
    r.paymentMethod = order.paymentMethod;
    r.paymentMethodText = order.getPaymentMethod();
    if (order.creator)
        r.creatorName = order.creator->name;
    if (order.validator)
        r.validatorName = order.validator->name;
    if (order.customer)
        r.customer = ReceiptOrder::Customer { order.customer->name, order.customer->phone };
    r.deliveryType = order.deliveryType;
    r.deliveryTypeText = order.getDeliveryType();
    if (order.relay)
        r.relay = ReceiptOrder::Relay { order.relay->name, order.relay->address };
    if (order.city)
        r.cityName = order.city->name;
    r.address = order.getAddress();
    return r;
}

LabelItem labelItemFrom(const Stock &stock)
{
    return LabelItem { .code = stock.code, .sku = stock.sku, .title = stock.getTitle() };
}

// The asset's identifier takes the `sku` place of the label. An asset without a stock gets an
// empty title.
LabelItem labelItemFrom(const Trackable &asset)
{
    return LabelItem { .code = asset.code,
        .sku = asset.identifier,
        .title = asset.stock ? asset.stock->getTitle() : QString() };
}

DeliveryLabelInput deliveryLabelFrom(const Delivery &delivery)
{
    DeliveryLabelInput d;
    if (delivery.receiver)
        d.receiver = DeliveryLabelInput::Receiver { delivery.receiver->name, delivery.receiver->phone,
            delivery.receiver->address };
    if (delivery.city)
        d.cityName = delivery.city->name;
    if (delivery.quarter)
        d.quarterName = delivery.quarter->name;
    d.address = delivery.address;
    d.description = delivery.description;
    if (delivery.products) {
        QList<DeliveryLabelInput::Line> lines;
        lines.reserve(delivery.products->size());
        for (const DeliveryProduct &line : *delivery.products)
            lines.append({ line.quantity, line.getTitle() });
        d.lines = std::move(lines);
    }
    d.totalPayments = delivery.getTotalPayments();
    d.totalAmount = delivery.totalAmount;
    d.reference = delivery.reference;
    d.id = delivery.id;
    d.shopId = delivery.shopId;
    return d;
}

// Not const, unlike the other print methods, because the receipt path stores the order in the
// record.
QCoro::Task<PrintOutcome> Printer::printOrder(const Order &toPrint, const PrintOptions &options)
{
    if (type == kOffice) {
        generateInvoice(*this, toPrint, options.language);
        return pdfStarted();
    }
    // Stored before the receipt is built, so the record holds this order even when building
    // throws. It is a copy of its own, independent of `toPrint`, and the OFFICE branch above does
    // not update it.
    order.value = std::make_shared<const Order>(toPrint);
    const QByteArray bytes = buildOrderReceipt(*this, receiptOrderFrom(toPrint), options.language);
    return sendPrintDocument(*this, bytes, options);
}

// The temporary options last until the called overload returns, which is enough: what the send
// needs from them is copied into its coroutine by then.
QCoro::Task<PrintOutcome> Printer::printOrder(const Order &toPrint)
{
    return printOrder(toPrint, PrintOptions {});
}

// Stock labels are receipt-printer labels whatever the record's type: the
// office PDF labels are StockLabel's, which the stock page's dialog makes.
QCoro::Task<PrintOutcome> Printer::printStock(const QList<Stock> &stocks, const PrintOptions &options) const
{
    QList<LabelItem> items;
    items.reserve(stocks.size());
    for (const Stock &stock : stocks)
        items.append(labelItemFrom(stock));
    return sendPrintDocument(*this, buildStockLabels(*this, items), options);
}

QCoro::Task<PrintOutcome> Printer::printStock(const QList<Stock> &stocks) const
{
    return printStock(stocks, PrintOptions {});
}

QCoro::Task<PrintOutcome> Printer::printTrackable(const Trackable &asset, const PrintOptions &options) const
{
    return sendPrintDocument(*this, buildTrackableLabel(*this, labelItemFrom(asset)), options);
}

QCoro::Task<PrintOutcome> Printer::printTrackable(const Trackable &asset) const
{
    return printTrackable(asset, PrintOptions {});
}

// The OFFICE branch waits for the slip, so its `pdf` value is the result of buildPdf, unlike that
// of an order's invoice.
QCoro::Task<PrintOutcome> Printer::printDeliveryLabel(
    const Delivery &delivery, const PrintOptions &options) const
{
    if (type == kOffice)
        return awaitPdf(std::make_shared<DeliverySlip>(delivery, *this, options.language));
    return sendPrintDocument(*this, buildDeliveryLabel(*this, deliveryLabelFrom(delivery)), options);
}

QCoro::Task<PrintOutcome> Printer::printDeliveryLabel(const Delivery &delivery) const
{
    return printDeliveryLabel(delivery, PrintOptions {});
}
