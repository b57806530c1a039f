/*
 * Both builders open a document with the printer's profile, write each label through labelBlock()
 * and return the collected bytes, so an exception on the way leaves the caller with no partial
 * label.
 */
#include "services/printing/StockLabels.h"

#include "platform/print/EscPos.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/PageFormats.h"
#include "services/printing/Printer.h"

namespace {

// `alwaysTitle` lifts only the test for an empty title; with showStockTitle off the line is left
// out either way.
void labelBlock(EscPos &doc, const Printer &printer, const LabelItem &item, bool alwaysTitle)
{
    const int t = printer.getTextSize();
    const EscStyle large { .align = EscStyle::Align::Center, .height = t, .width = t };
    if (printer.showCodeBarcode && !item.code.isEmpty())
        doc.code39(item.code, { .moduleWidth = 4, .height = 50, .textFont = 98 });
    if (printer.showSKUBarcode && !item.sku.isEmpty()) {
        doc.reset();
        doc.code39(item.sku, { .moduleWidth = 4 });
    }
    doc.reset();
    // A title may come from an imported spreadsheet's cell, of any length:
    // printed whole, large, it would run the labels' paper out.
    if (printer.showStockTitle && (alwaysTitle || !item.title.isEmpty()))
        doc.text(receiptBounds::bounded(item.title, receiptBounds::titleChars), large);
    // The code takes one form per label: bars above when showCodeBarcode is on, otherwise this
    // text line.
    if (!printer.showCodeBarcode && !item.code.isEmpty())
        doc.text(receiptBounds::bounded(item.code, receiptBounds::textChars), large);
    doc.rule();
    doc.emptyLines(1);
}

} // namespace

QByteArray buildStockLabels(const Printer &printer, const QList<LabelItem> &stocks)
{
    EscPos doc(escPosProfileFor(printer));
    for (const LabelItem &stock : stocks)
        labelBlock(doc, printer, stock, true);
    return doc.bytes();
}

QByteArray buildTrackableLabel(const Printer &printer, const LabelItem &asset)
{
    EscPos doc(escPosProfileFor(printer));
    labelBlock(doc, printer, asset, false);
    return doc.bytes();
}
