#pragma once

// What the PDF documents (invoice, delivery slip, stock labels) share: the
// record's colours and pictures, the page groups of the sheet layouts, the
// sheet's positioned header, boxes, totals, terms and footer, and the step
// from a laid-out document to the preview.
//
// Decisions the documents share (the record may hold anything):
// - A colour that is not an optional "#" and 3, 6 or 8 hex digits counts as
//   no colour, with a console line; the document is still built.
// - A picture file that cannot be decoded is left out like a missing one,
//   with a console line.
// - `itemsPerPage` of 0 or less puts every line in one page group.
// - `tableTotalSize` is held to 1…11, so both parts of the totals row keep
//   some width.
// - Lines are grouped into at least one group: a document without lines is
//   one sheet with the header, an empty table, the totals and the terms,
//   instead of a file without pages that no viewer opens.
// - A page set running over 20 pages is not built: the person is told the
//   document is too long, and nothing opens.

#include "platform/print/PdfLayout.h"
#include "services/printing/PageFormats.h"
#include "services/printing/Printer.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct PdfPreview;
struct Stock;

namespace printdoc {

// The record's colour text as a colour; an invalid QColor for "" and for a
// text that is no hex colour (the latter with a console line).
QColor colorOf(const QString &hex);
// `colorOf`, black when that gives no colour (dividers, barcodes).
QColor colorOrBlack(const QString &hex);

struct Pictures
{
    QImage logo;
    QImage footer;
    QImage header;
    QImage templ;
    // `template`, `logo`, `headerTemplate`, `footerTemplate`, in that order.
    static Pictures load(const Printer &printer);
};
QImage loadPicture(const QString &path);

// How many page groups `lines` lines make at `itemsPerPage` a group: at
// least one, and one for an `itemsPerPage` below 1.
int pageGroupCount(qsizetype lines, qint64 itemsPerPage);
// The first `count` items of `items` (all of them when there are fewer).
template<class T> QList<T> paginateProducts(const QList<T> &items, qsizetype count)
{
    return count < 0 || count >= items.size() ? items : items.mid(0, count);
}
// The lines of group k.
template<class T> QList<T> pageGroup(const QList<T> &lines, int k, qint64 itemsPerPage)
{
    if (itemsPerPage < 1)
        return lines;
    return paginateProducts(lines.mid(qsizetype(k) * itemsPerPage), itemsPerPage);
}
qint64 totalShare(const Printer &printer);

QString moneyText(const Printer &printer, double amount);
// The codes of the tracked assets of a stock, in the stock's order.
QStringList stockAssetCodes(const Stock &stock);

pdf::NodePtr text(const QString &t, pdf::TextStyle style = {}, pdf::Align align = pdf::Align::Start,
    bool fullWidth = false, int maxLines = 0);
pdf::NodePtr gap(double height, double width = 0);
// A band 16 high with a 1-wide line along its middle, black for "".
pdf::NodePtr divider(const QString &colour);
pdf::NodePtr picture(const QImage &image, double height, bool stretch = false);
pdf::NodePtr column(QList<pdf::NodePtr> children, std::optional<pdf::TextStyle> defaultText = {});
// Label at the start, value at the end.
pdf::NodePtr spreadRow(pdf::NodePtr left, pdf::NodePtr right, double gapBetween = 0);
pdf::NodePtr padded(pdf::NodePtr child, const pdf::Edges &padding);
pdf::Edges contentPadding(const Printer &printer);
// Roboto of this process, loaded once.
const pdf::Fonts &documentFonts();

// The positioned top of a sheet: logo, document label and reference block
// in a box `headerHeight` high, a gap of 20, then `partiesRow` inset by the
// side paddings.
pdf::NodePtr sheetHeader(const Printer &printer, const Pictures &pictures, const QString &label,
    pdf::NodePtr referenceBlock, pdf::NodePtr partiesRow);
// The reference and date block: two rows in the small style.
pdf::NodePtr referenceBlock(
    const Printer &printer, const QString &refLabel, const QString &reference, const QString &date);
struct PartyBox
{
    QString heading {};
    std::optional<QString> name {}; // bold, `h2Size`, `customerNameColor`
    QStringList lines {};
};
// Two boxes of equal width, 20 apart, padding 20, filled with `stripeColor`,
// text of `h3Size` in `h3Color`, one text under the other.
pdf::NodePtr partiesRow(const Printer &printer, const PartyBox &left, const PartyBox &right);
// The right `tableTotalSize` twelfths holding `rows`.
pdf::NodePtr totalsBlock(const Printer &printer, QList<pdf::NodePtr> rows);
// "Terms & Conditions" over `footerNotes` (its top line in `lineColour`)
// and, with `showBarcode`, a Code 128 of `reference`.
pdf::NodePtr termsBlock(const Printer &printer, const QString &reference, const QString &lineColour);
// The sheet footer: the footer picture and "(p/N)" when there is more than
// one page.
std::function<pdf::NodePtr(const pdf::PageContext &)> sheetFooter(
    const Printer &printer, const Pictures &pictures);
// The top of a roll page, centred: the header picture, the logo 40 high,
// the shop's name (bold, `nameSize`), slogan, address and, with `withPhone`,
// phone, the header notes, then a divider.
QList<pdf::NodePtr> rollShopHeading(
    const Printer &printer, const Pictures &pictures, double nameSize, bool withPhone);
// The end of a roll page: the footer notes under a divider, the footer
// picture, and a last divider.
QList<pdf::NodePtr> rollClosing(const Printer &printer, const Pictures &pictures);
// The whole-page background: `pageColor` holding the template picture,
// stretched over it or kept in proportion and centred.
std::function<pdf::NodePtr(const pdf::PageContext &)> pageBackground(
    const Printer &printer, const Pictures &pictures, bool stretch, const pdf::Edges &padding = {});
// The sheet's margins: the record's, in place of the format's.
pdf::PageFormat sheetFormat(const Printer &printer, const pdf::PageFormat &format);
// The preview's initial format name for a record's size ("Roll57", "A4"…).
QString previewFormatName(const Printer &printer, const QString &roll57Name = QStringLiteral("Roll57"));

// Laid out and written; throws PrintError(Layout).
QByteArray writeDocument(const pdf::Document &document);

// The document of a record with lines: one roll page set for the "mm"
// sizes, else one sheet page set per page group (`pageGroupCount`, counted
// first whatever the size).
template<class Line>
pdf::Document pagedDocument(const QString &title, const Printer &printer, const QList<Line> &lines,
    const std::function<pdf::PageSet(const pdf::PageFormat &)> &rollPage,
    const std::function<pdf::PageSet(const pdf::PageFormat &, const QList<Line> &, bool)> &sheetPage);

// A sheet page set: the record's margins, the background, the header when
// `showTableHeader`, the footer, a gap of 40 and the table; `closing` (the
// totals and the terms of the last group) under it, each 20 apart. The side
// paddings hold for the whole content; the table may break between its
// rows, so its top and bottom paddings are gaps of their own.
pdf::PageSet sheetPageSet(const Printer &printer, const pdf::PageFormat &format, const Pictures &pictures,
    bool stretchTemplate, pdf::NodePtr header, pdf::NodePtr table, const QList<pdf::NodePtr> &closing);

// Runs `build` and hands the document to the preview; a document that
// cannot be built is told to the person (and the console, naming `what`).
// True when the preview opened.
bool openInPreview(const std::function<PdfPreview()> &build, const QString &what);

template<class Line>
pdf::Document pagedDocument(const QString &title, const Printer &printer, const QList<Line> &lines,
    const std::function<pdf::PageSet(const pdf::PageFormat &)> &rollPage,
    const std::function<pdf::PageSet(const pdf::PageFormat &, const QList<Line> &, bool)> &sheetPage)
{
    pdf::Document doc { title, {} };
    const int groups = pageGroupCount(lines.size(), printer.itemsPerPage);
    const pdf::PageFormat format = pageFormatFor(printer);
    if (isRollSize(printer)) {
        doc.pageSets.append(rollPage(format));
        return doc;
    }
    for (int k = 0; k < groups; ++k)
        doc.pageSets.append(sheetPage(format, pageGroup(lines, k, printer.itemsPerPage), k == groups - 1));
    return doc;
}

} // namespace printdoc
