/*
 * Turns the `size` text of a printer record into paper, once for PDF pages and once for ESC/POS
 * printers, and ends an ESC/POS document. The lookups compare the exact text and finish with a
 * fallback, so an unknown size still gets a paper.
 */
#include "services/printing/PageFormats.h"

#include "services/printing/Printer.h"

using pdf::Edges;
using pdf::PageFormat;

pdf::PageFormat pageFormatFor(const Printer &printer)
{
    const Edges recordMargins { printer.marginLeft, printer.marginTop, printer.marginRight,
        printer.marginBottom };
    const QString &size = printer.size;
    if (size == u"mm58")
        return PageFormat::roll57(printer.pageHeight).withMargins(recordMargins);
    if (size == u"mm72" || size == u"mm80")
        return PageFormat::roll80(printer.pageHeight).withMargins(recordMargins);
    // A named A4 gives up its bottom margin, while the fallback at the end keeps the one
    // `PageFormat::a4()` sets.
    if (size == u"a4") {
        PageFormat a4 = PageFormat::a4();
        a4.margins.bottom = 0;
        return a4;
    }
    if (size == u"a5")
        return PageFormat::a5();
    if (size == u"a6")
        return PageFormat::a6();
    if (size == u"a3")
        return PageFormat::a3();
    if (size == u"letter")
        return PageFormat::letter();
    return PageFormat::a4();
}

bool isRollSize(const Printer &printer)
{
    return printer.size.contains(u"mm");
}

PaperProfile escPosProfileFor(const Printer &printer)
{
    if (printer.size == u"mm80")
        return PaperProfile::Mm80;
    if (printer.size == u"mm72")
        return PaperProfile::Mm72;
    return PaperProfile::Mm58;
}

void endEscPosDocument(EscPos &doc, const Printer &printer, int emptyLines)
{
    doc.emptyLines(emptyLines);
    // With `emptyLines` 2 and a cutter, seven empty lines go out ahead of the cut.
    if (printer.canCut) {
        doc.emptyLines(5);
        doc.cut();
    }
    doc.reverseFeed(6);
    doc.reset();
}
