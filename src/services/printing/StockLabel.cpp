/*
 * Lays the stocks out as PDF labels and hands the result to a preview. build() takes its page sets
 * from document(), which chooses by the printer's size between a roll page and the A4 grid. Both
 * layouts draw their labels through buildStock(), so a change there shows on rolls and sheets
 * alike. The stocks and the printer are fixed at construction, and the methods keep no state
 * between calls.
 */
#include "services/printing/StockLabel.h"

#include "platform/Log.h"
#include "platform/print/EscPos.h"
#include "services/printing/PageFormats.h"
#include "services/printing/PdfParts.h"

#include <QCoroTask>
#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace pdf;
using namespace printdoc;

namespace {

constexpr double kColumnGap = 8;
constexpr double kRowGap = 4;
constexpr int kColumns = 4;

// Turns the PrintError of checkCode39() into a yes or no, so one unsuitable value costs its own
// barcode and not the whole document. Other exceptions still pass through.
bool holdsCode39(const QString &value)
{
    try {
        EscPos::checkCode39(value);
        return true;
    } catch (const PrintError &error) {
        qCWarning(lcServices).noquote()
            << u"Printed as text, not as a Code 39 barcode:"_s << value << error.what();
        return false;
    }
}

} // namespace

StockLabel::StockLabel(QList<Stock> stocks_, Printer printer_)
    : stocks(std::move(stocks_))
    , printer(std::move(printer_))
{
}

PdfPreview StockLabel::build() const
{
    // msec() is only the millisecond part of the time, 0 to 999, so the number varies the title
    // but does not identify a document.
    const QString title = u"stocks-"_s + QString::number(QTime::currentTime().msec());
    Document doc = document();
    doc.title = title;
    return PdfPreview { writeDocument(doc), title, previewFormatName(printer, u"Roll58"_s),
        labelPreviewFormats() };
}

QCoro::Task<bool> StockLabel::buildPdf() const
{
    // build() is passed as a closure, so a PrintError is raised when openInPreview() calls it, not
    // while its arguments are made.
    const bool opened = openInPreview([this] { return build(); }, u"The stock labels"_s);
    co_return opened;
}

Document StockLabel::document() const
{
    Document doc;
    if (isRollSize(printer))
        doc.pageSets.append(getPOSPage(pageFormatFor(printer)));
    else
        doc.pageSets.append(getPage());
    return doc;
}

double StockLabel::cellWidth() const
{
    const PageFormat a4 = PageFormat::a4();
    const Edges padding = contentPadding(printer);
    const double available = a4.width - a4.margins.left - a4.margins.right - padding.left - padding.right;
    // Four columns have three gaps between them: with 504 available, (504 - 24) / 4 gives cells
    // 120 wide and 180 high. Large paddings can make the result zero or negative; contentTable()
    // refuses that.
    return (available - (kColumns - 1) * kColumnGap) / kColumns;
}

PageSet StockLabel::getPage() const
{
    // A4 whatever the size: the size only chooses the preview's format.
    PageSet set { .format = PageFormat::a4() };
    // cellWidth() subtracts these same paddings from the A4 width, so the two must change together
    // for the four columns to fit.
    set.contentPadding = contentPadding(printer);
    set.content = contentTable();
    return set;
}

QList<NodePtr> StockLabel::contentTable() const
{
    const double w = cellWidth();
    if (w <= 0)
        throw PrintError(PrintError::Kind::Layout, u"the paddings leave the labels no room"_s);
    // One item per grid row, with a row gap that falls away at a sheet's
    // end, so a sheet holds (h + 4) / (cell height + 4) rows.
    QList<NodePtr> rows;
    // Ten stocks give rows starting at 0, 4 and 8; the last ends at min(10, 12) and holds two
    // cells, still of width w.
    for (qsizetype first = 0; first < stocks.size(); first += kColumns) {
        RowNode row { .valign = VAlign::Top };
        for (qsizetype i = first; i < std::min(stocks.size(), first + kColumns); ++i) {
            if (i > first)
                row.items.append({ gap(0, kColumnGap) });
            row.items.append(
                { make(BoxNode { .child = buildStock(stocks.at(i)), .width = w, .height = 1.5 * w }) });
        }
        if (!rows.isEmpty())
            rows.append(make(GapNode { 0, kRowGap, true }));
        rows.append(make(row));
    }
    // Without stocks a single empty gap stands in, so the content list is never empty;
    // getPOSPage() does the same.
    if (rows.isEmpty())
        rows.append(gap(0));
    return rows;
}

PageSet StockLabel::getPOSPage(const PageFormat &format) const
{
    PageSet set { .format = format };
    set.theme = TextStyle { .size = printer.bodySize, .color = colorOf(printer.bodyColor) };
    QList<NodePtr> labels;
    for (const Stock &stock : stocks)
        labels.append(buildStock(stock));
    if (labels.isEmpty())
        labels.append(gap(0));
    set.content = labels;
    return set;
}

NodePtr StockLabel::buildStock(const Stock &stock) const
{
    const double b = printer.bodySize;
    const TextStyle body { .size = b, .color = colorOf(printer.bodyColor) };
    const TextStyle bold { .size = b, .bold = true, .color = colorOf(printer.bodyColor) };
    const auto barcode = [&](const QString &value) {
        const NodePtr code = make(BarcodeNode { .symbology = Symbology::Code39,
            .data = value,
            .color = colorOrBlack(printer.bodyColor),
            .textBelow = true,
            .textStyle = body });
        return make(BoxNode { .child = code, .height = 3 * b, .fullWidth = true });
    };
    QList<NodePtr> c { gap(1) };
    // holdsCode39() comes last so that its log line appears only for a code that was to be a
    // barcode. When this is false, a code that is not empty is printed as text below the title
    // instead.
    const bool codeBars = printer.showCodeBarcode && !stock.code.isEmpty() && holdsCode39(stock.code);
    if (codeBars)
        c.append(barcode(stock.code));
    if (printer.showSKUBarcode && !stock.sku.isEmpty()) {
        c.append(gap(3 * b));
        // Unlike the code, a SKU that fails the check keeps its place above the title as text.
        c.append(holdsCode39(stock.sku) ? barcode(stock.sku) : text(stock.sku, bold, Align::Center, true));
    }
    if (printer.showStockTitle)
        c.append(text(stock.getTitle(), body, Align::Center, true));
    if (!codeBars && !stock.code.isEmpty())
        c.append(text(stock.code, bold, Align::Center, true));
    c.append(gap(1));
    return make(BoxNode { .child = make(ColumnNode { .children = c, .align = Align::Center }),
        .padding = contentPadding(printer),
        .fullWidth = true,
        .valign = VAlign::Center });
}
