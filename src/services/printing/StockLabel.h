#pragma once

// PDF shelf labels of stocks for an office printer: a grid of four columns
// on A4 sheets, or the labels one under the other on a roll for the "mm"
// sizes. Open points, decided here:
// - A code or SKU that Code 39 cannot hold (lower-case letters among them)
//   is printed as bold text in place of its barcode, with a console line.
// - Paddings that leave a label cell no width give the person a message;
//   nothing is built.
// - The grid keeps the page limit of a page set (PdfParts.h).

#include "models/stocks/Stock.h"
#include "platform/print/PdfLayout.h"
#include "services/printing/PdfPreview.h"
#include "services/printing/Printer.h"

namespace QCoro {
template<typename T> class Task;
}

class StockLabel
{
public:
    StockLabel(QList<Stock> stocks, Printer printer);

    const QList<Stock> stocks;
    const Printer printer;

    // Throws PrintError when the labels cannot be built.
    PdfPreview build() const;
    QCoro::Task<bool> buildPdf() const;

    pdf::Document document() const;
    pdf::PageSet getPage() const;
    pdf::PageSet getPOSPage(const pdf::PageFormat &format) const;
    pdf::NodePtr buildStock(const Stock &stock) const;
    // The cell of the sheet grid: width, and 1.5 times it in height.
    double cellWidth() const;

private:
    QList<pdf::NodePtr> contentTable() const;
};
