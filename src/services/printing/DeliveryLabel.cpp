/*
 * Composes a delivery label as ESC/POS bytes for one printer. The blocks are appended to a single
 * document in print order: shop, receiver, place, address, items, payment, tracking code and then
 * the optional codes. The printer supplies the profile, the shop's texts and the switches for the
 * optional blocks, while the input supplies the delivery. Free texts are shortened by the receipt
 * bounds or lastTen() before they are added.
 */
#include "services/printing/DeliveryLabel.h"

#include "core/i18n/Translator.h"
#include "platform/print/EscPos.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/PageFormats.h"
#include "services/printing/Printer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

EscStyle boldSize(int n)
{
    return { .bold = true, .height = n, .width = n };
}

// A long name or number keeps its end, where the distinctive part is.
QString lastTen(const QString &text)
{
    // "ABCDEFGHIJKL" prints as "CDEFGHIJKL"; ten characters or fewer stay as they are.
    return text.size() > 10 ? text.right(10) : text;
}

// The label's texts come from the buyer (the address, the note) and the
// shop: bounded as a receipt's are, so that a long one cannot run the
// label's paper out at four times the size.
QString oneLine(const QString &text)
{
    return receiptBounds::bounded(text, receiptBounds::textChars);
}

} // namespace

QByteArray buildDeliveryLabel(const Printer &printer, const DeliveryLabelInput &d)
{
    EscPos doc(escPosProfileFor(printer));
    const int t = printer.getTextSize();
    doc.reset();
    // The shop name alone follows the printer's text size; the other headings and values use sizes
    // fixed here.
    doc.text(receiptBounds::bounded(printer.shopName, receiptBounds::titleChars),
        { .align = EscStyle::Align::Center, .bold = true, .height = t, .width = t });
    doc.reset();
    for (const QString &line : { printer.shopAddress, printer.shopPhone })
        if (!line.isEmpty())
            doc.text(oneLine(line), EscStyle::centered());
    doc.rule();
    doc.text(tr_(u"Receiver Name"_s), boldSize(3));
    doc.reset();
    // A missing receiver and an empty name both print a dash, so the heading never stands without
    // a value.
    const QString name = d.receiver && !d.receiver->name.isEmpty() ? d.receiver->name : u"-"_s;
    doc.text(lastTen(name), boldSize(2));
    doc.reset();
    doc.rule();
    doc.reset();
    doc.text(tr_(u"Receiver Phone"_s), boldSize(3));
    doc.reset();
    const QString phone = d.receiver && !d.receiver->phone.isEmpty() ? d.receiver->phone : u"-"_s;
    doc.text(lastTen(phone), boldSize(2));
    doc.reset();
    doc.rule();
    // Either value is enough to print the block; a missing city then becomes a single space and a
    // missing quarter an empty text.
    if (d.cityName || d.quarterName) {
        doc.reset();
        doc.text(tr_(u"City/Quarter"_s), boldSize(4));
        doc.reset();
        doc.text(oneLine(d.cityName.value_or(u" "_s)), boldSize(2));
        doc.reset();
        doc.text(oneLine(d.quarterName.value_or(QString())), boldSize(3));
    }
    doc.rule();
    // The delivery's own address wins over the one in the receiver's record, which serves only
    // when the first is empty.
    const QString address = !d.address.isEmpty() ? d.address : d.receiver ? d.receiver->address : QString();
    if (!address.isEmpty()) {
        doc.reset();
        doc.text(tr_(u"Address"_s), boldSize(1));
        doc.text(oneLine(address), boldSize(4));
        doc.reset();
        if (!d.description.isEmpty())
            doc.text(
                receiptBounds::bounded(d.description, receiptBounds::noteChars, receiptBounds::noteLines),
                boldSize(1));
    }
    doc.reset();
    doc.rule();
    doc.reset();
    doc.text(tr_(u"Items"_s), boldSize(4));
    const QList<DeliveryLabelInput::Line> lines = d.lines.value_or(QList<DeliveryLabelInput::Line>());
    // first() requires a count within the list, hence the smaller of its size and the bound; an
    // absent list was replaced by an empty one and prints nothing.
    for (const DeliveryLabelInput::Line &line : lines.first(std::min(lines.size(), receiptBounds::lines))) {
        doc.reset();
        doc.text(QString::number(line.quantity) + u" - "_s
                + receiptBounds::bounded(line.title, receiptBounds::titleChars),
            { .height = 4, .width = 4 });
    }
    // Tells the reader that the list was cut: three lines beyond the bound give a count of 3.
    if (lines.size() > receiptBounds::lines) {
        doc.reset();
        doc.text(tr_(u"And @count more items"_s, { { u"count"_s, lines.size() - receiptBounds::lines } }));
    }
    if (printer.showDeliveryPaymentStatus) {
        doc.reset();
        doc.rule();
        doc.reset();
        doc.text(tr_(u"Payment status"_s), boldSize(3));
        doc.reset();
        // Payments of 40 against an amount of 100 give -60 and print the notice; an exact or
        // larger payment leaves the text under the heading empty.
        doc.text(d.totalPayments - d.totalAmount < 0 ? tr_(u"NOT PAID"_s) : QString(), boldSize(2));
        doc.reset();
    }
    doc.rule();
    doc.reset();
    doc.text(tr_(u"Tracking code"_s), boldSize(1));
    doc.text(oneLine(d.reference), boldSize(4));
    doc.rule();
    doc.reset();
    // The bars encode the reference, but a delivery without an id gets none even when the printer
    // asks for them.
    if (printer.showBarcode && d.id) {
        doc.code39(d.reference, { .moduleWidth = 5 });
        doc.reset();
    }
    if (printer.showQrcode) {
        // An id of 1 or more goes into the path, otherwise the reference does: shop 3 with id 12
        // gives "/businesses/3/deliveries/12".
        const QString target = d.id && *d.id >= 1 ? QString::number(*d.id) : d.reference;
        doc.qr(u"/businesses/%1/deliveries/%2"_s.arg(d.shopId).arg(target),
            { .moduleSize = 6, .level = QrOptions::Level::M });
        doc.reset();
    }
    doc.rule();
    endEscPosDocument(doc, printer, printer.showQrcode ? 2 : 1);
    return doc.bytes();
}
