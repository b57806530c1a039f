/*
 * Turns an order into the ESC/POS bytes of a till receipt, written into one EscPos document from
 * top to bottom in the order they print. Rows share a 12-column grid through labelRow, and free
 * text is cut by receiptBounds::bounded so that a long field cannot run on down the paper. Printer
 * settings and the presence of each optional value decide which sections appear.
 */
#include "services/printing/OrderReceipt.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "platform/print/EscPos.h"
#include "services/printing/PageFormats.h"
#include "services/printing/Printer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Align = EscStyle::Align;

const EscStyle kBold { .bold = true };
const EscStyle kRightBold { .align = Align::Right, .bold = true };
const EscStyle kRight { .align = Align::Right };

// A value too long for its column (a reference made in a late second of a
// late hour) gets a line of its own under the label rather than breaking in
// two, so it reads, and is typed back, whole.
void labelRow(EscPos &doc, const QString &label, int labelWidth, const QString &value,
    const EscStyle &valueStyle, const EscStyle &labelStyle = {})
{
    // The value gets the columns the label leaves, so a label of 4 leaves 8. If those 8 hold 20
    // characters in this style, a value of 20 stays beside its label and one of 21 moves below.
    if (value.size() > doc.columnChars(labelWidth, 12 - labelWidth, valueStyle)) {
        doc.row({ { label, 12, labelStyle } });
        doc.row({ { value, 12, valueStyle } });
        return;
    }
    doc.row({ { label, labelWidth, labelStyle }, { value, 12 - labelWidth, valueStyle } });
}

// Keeps a row from printing a label with nothing beside it.
QString orDash(const QString &text)
{
    return text.isEmpty() ? u"-"_s : text;
}

QString shortText(const QString &text)
{
    return receiptBounds::bounded(text, receiptBounds::textChars);
}

} // namespace

// Limits lines first and characters second, so the dots added by the line cut count towards
// mostChars as well. mostChars must be at least 3, the room the dots take.
QString receiptBounds::bounded(const QString &text, qsizetype mostChars, int mostLines)
{
    QString out = text;
    // In single-line use, line breaks become spaces instead of cutting the text.
    if (mostLines <= 1) {
        out.replace(u'\n', u' ').replace(u'\r', u' ');
    } else {
        // Looks for the line break that ends the last permitted line. With mostLines 3, a, b, c, d
        // on four lines is cut at the third break into a, b, c...; with only two breaks the search
        // ends at -1 and nothing is cut.
        qsizetype at = -1;
        for (int line = 0; line < mostLines; ++line) {
            at = out.indexOf(u'\n', at + 1);
            if (at < 0)
                break;
        }
        if (at >= 0)
            out = out.left(at) + u"..."_s;
    }
    // The dots are part of the limit: at 10, a text of 12 characters keeps its first 7 and adds
    // three dots.
    if (out.size() > mostChars)
        out = out.left(mostChars - 3) + u"..."_s;
    return out;
}

QByteArray buildOrderReceipt(const Printer &printer, const ReceiptOrder &order, const QString &language)
{
    EscPos doc(escPosProfileFor(printer));
    const auto money = [&](double amount) { return formatPrice(printer.currency, amount); };
    const int t = printer.getTextSize();

    doc.reset();
    doc.text(receiptBounds::bounded(printer.shopName, receiptBounds::titleChars),
        { .align = Align::Center, .bold = true, .height = t, .width = t });
    doc.reset();
    const QString header[] = { shortText(printer.shopAddress), shortText(printer.shopPhone),
        receiptBounds::bounded(printer.headerNotes, receiptBounds::noteChars, receiptBounds::noteLines) };
    // Empty header fields are skipped so they do not use up paper.
    for (const QString &line : header)
        if (!line.isEmpty())
            doc.text(line, EscStyle::centered());
    doc.rule();
    labelRow(doc, tr_(u"Order Ref"_s), 4, u"#"_s + shortText(order.reference), kRightBold);
    // An order without a valid creation time is dated with the moment of printing.
    const QDateTime created = order.createdAt.isValid() ? order.createdAt : QDateTime::currentDateTime();
    const QString date = formatDateToLocale(created, language, false) + u' '
        + QString::number(created.time().hour()) + u':' + QString::number(created.time().minute());
    labelRow(doc, tr_(u"Order Date:"_s), 4, date, kRightBold);
    if (order.branchCode)
        labelRow(doc, tr_(u"Branch:"_s), 4, shortText(*order.branchCode), kRightBold);
    doc.rule();

    doc.text(tr_(u"Items"_s), kBold);
    const QList<ReceiptLine> lines = order.lines.value_or(QList<ReceiptLine>());
    // first() requires a count no larger than the list, hence the min. Lines past the cap are only
    // counted below: with a cap of 50, 53 lines end in a note of 3 more.
    for (const ReceiptLine &line : lines.first(std::min(lines.size(), receiptBounds::lines))) {
        doc.text(receiptBounds::bounded(line.title, receiptBounds::titleChars));
        labelRow(doc, QString::number(line.quantity) + u" x "_s + money(line.price), 5,
            money(line.totalPrice), kRight);
    }
    if (lines.size() > receiptBounds::lines)
        doc.text(tr_(u"And @count more items"_s, { { u"count"_s, lines.size() - receiptBounds::lines } }));
    doc.rule();

    doc.text(tr_(u"Summary"_s), kBold);
    // Counts order lines, not units: two lines of 5 pieces each print 2.
    labelRow(doc, tr_(u"Number of items"_s), 6, order.lines ? QString::number(order.lines->size()) : u"1"_s,
        kRight);
    if (order.transport > 0)
        labelRow(doc, tr_(u"Delivery fee"_s), 6, money(order.transport), kRight);
    labelRow(doc, tr_(u"Subtotal"_s), 6, money(order.total), kRight);
    labelRow(doc, tr_(u"Discount"_s), 6, money(order.reduction), kRight);
    labelRow(doc, u"Total"_s, 4, money(order.orderTotal), kRightBold, kBold);
    labelRow(doc, tr_(u"Cash received"_s), 5, money(order.cashReceived), kRight);
    labelRow(doc, tr_(u"Cash returned"_s), 5, money(order.cashReturned), kRight);
    // Only an advanced order that still has something to pay shows what was paid so far.
    if (order.advanced && order.totalPayments < order.orderTotal)
        labelRow(doc, tr_(u"Advanced"_s), 5, money(order.totalPayments), kRight);
    // The stored method decides whether the row appears, while its display text is what gets
    // printed. Delivery type below does the same.
    if (!order.paymentMethod.isEmpty())
        labelRow(doc, tr_(u"Payment method"_s), 6, shortText(order.paymentMethodText), kRight);

    if (printer.showCreator && order.creatorName) {
        doc.rule();
        labelRow(doc, tr_(u"Initiator"_s), 5, orDash(shortText(*order.creatorName)), kRightBold);
    }
    if (printer.showCashier && order.validatorName)
        labelRow(doc, tr_(u"Cashier"_s), 5, orDash(shortText(*order.validatorName)), kRightBold);
    // The delivery details are nested in here, so showDelivery has no effect unless showCustomer
    // is on and the order has a customer.
    if (printer.showCustomer && order.customer) {
        doc.rule();
        doc.text(tr_(u"Customer"_s), kBold);
        labelRow(doc, tr_(u"Name"_s), 5, orDash(shortText(order.customer->name)), kRightBold);
        if (!order.customer->phone.isEmpty())
            labelRow(doc, tr_(u"Phone"_s), 5, shortText(order.customer->phone), kRightBold);
        if (printer.showDelivery) {
            if (!order.deliveryType.isEmpty())
                labelRow(doc, tr_(u"Delivery type"_s), 5, shortText(order.deliveryTypeText), kRightBold);
            if (order.relay)
                labelRow(doc, tr_(u"Pickup point"_s), 5, orDash(shortText(order.relay->name)), kRightBold);
            if (order.relay && !order.relay->address.isEmpty()) {
                doc.text(tr_(u"Pickup address"_s), kBold);
                doc.text(shortText(order.relay->address));
            }
            if (order.cityName)
                labelRow(doc, tr_(u"City"_s), 5, orDash(shortText(*order.cityName)), kRightBold);
            if (!order.address.isEmpty()) {
                doc.text(tr_(u"Address"_s), kBold);
                doc.text(shortText(order.address));
            }
        }
    }
    doc.rule();
    if (!printer.footerNotes.isEmpty())
        doc.text(
            receiptBounds::bounded(printer.footerNotes, receiptBounds::noteChars, receiptBounds::noteLines),
            { .align = Align::Center, .bold = true });
    doc.rule();
    if (printer.showQrcode) {
        // The reference goes in whole rather than through shortText, since a shortened one would
        // give a different path.
        doc.qr(u"/businesses/%1/orders/%2"_s.arg(order.shopId).arg(order.reference),
            { .moduleSize = 6, .level = QrOptions::Level::M });
        doc.reset();
    }
    // Encodes the numeric id, so an order without one prints no barcode.
    if (printer.showBarcode && order.id) {
        doc.code39(QString::number(*order.id), { .moduleWidth = 5 });
        doc.reset();
    }
    doc.rule();
    // Has to come before bytes() is read, so that the ending is part of the returned data.
    endEscPosDocument(doc, printer, printer.showQrcode ? 2 : 0);
    return doc.bytes();
}
