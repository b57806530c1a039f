/*
 * Builds the node trees that PDF documents are put together from, for sheets and for paper rolls,
 * and carries a finished document to the preview. Settings come from the printer record, and its
 * pictures are loaded into `Pictures` and passed along with it. `sheetPageSet` joins background,
 * header, table, closing parts and footer into one page set, while the roll functions return plain
 * lists of nodes. `writeDocument` lays the page sets out and turns them into bytes, and
 * `openInPreview` runs the caller's build and reports a `PrintError`.
 */
#include "services/printing/PdfParts.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "models/stocks/Stock.h"
#include "platform/Log.h"
#include "services/printing/PageFormats.h"
#include "services/printing/PdfPreview.h"
#include "services/printing/Printer.h"
#include "services/printing/SendByMode.h"

#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace pdf;

namespace printdoc {

// The pattern must match the whole text, so the hex conversion further down cannot fail. "No
// colour" is an invalid QColor, which callers either test, as `colorOrBlack` does, or pass on as a
// style or fill.
QColor colorOf(const QString &hex)
{
    if (hex.isEmpty())
        return {};
    static const QRegularExpression form(u"^#?([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"_s);
    const QRegularExpressionMatch m = form.match(hex);
    if (!m.hasMatch()) {
        // Once per text: a record's colour is read for every element.
        static QSet<QString> told;
        if (!told.contains(hex)) {
            told.insert(hex);
            qCWarning(lcServices).noquote() << u"Not a colour, left out of the document:"_s << hex;
        }
        return {};
    }
    QString digits = m.captured(1);
    // The short form doubles each digit: "f80" becomes "ff8800", read as 255, 136, 0.
    if (digits.size() == 3) {
        const QString short3 = digits;
        digits.clear();
        for (const QChar c : short3)
            digits.append(c).append(c);
    }
    const uint v = digits.toUInt(nullptr, 16);
    // Eight digits carry the opacity last: "FF000080" gives red 255, green 0, blue 0 and alpha
    // 128. They fill all 32 bits, so the value has to be unsigned.
    if (digits.size() == 8)
        return QColor(int(v >> 24), int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff));
    return QColor(int(v >> 16), int((v >> 8) & 0xff), int(v & 0xff));
}

QColor colorOrBlack(const QString &hex)
{
    const QColor c = colorOf(hex);
    return c.isValid() ? c : QColor(Qt::black);
}

// A missing path is passed over without a console line, while a file that exists but does not
// decode leaves one. Both give a null image, which the footer, roll and background functions test
// before they add a picture.
QImage loadPicture(const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return {};
    QImageReader reader(path);
    // Applies the orientation stored in the file, which QImageReader ignores by default; without
    // it a photo taken sideways would print sideways.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcServices).noquote()
            << u"A picture that cannot be decoded was left out:"_s << path << reader.errorString();
    return image;
}

Pictures Pictures::load(const Printer &printer)
{
    Pictures p;
    p.templ = loadPicture(printer.template_);
    p.logo = loadPicture(printer.logo);
    p.header = loadPicture(printer.headerTemplate);
    p.footer = loadPicture(printer.footerTemplate);
    return p;
}

// Rounds up: 21 lines at 10 a group make 3 groups, the last with a single line. The early return
// also keeps a zero or negative divisor out of the division.
int pageGroupCount(qsizetype lines, qint64 itemsPerPage)
{
    if (itemsPerPage < 1 || lines == 0)
        return 1;
    return int(std::ceil(double(lines) / double(itemsPerPage)));
}

// The totals row has twelve parts and `totalsBlock` gives the remainder to an empty gap, so a
// record value of 12 becomes 11 and 0 becomes 1.
qint64 totalShare(const Printer &printer)
{
    return std::clamp<qint64>(printer.tableTotalSize, 1, 11);
}

QString moneyText(const Printer &printer, double amount)
{
    return formatPrice(printer.currency, amount);
}

// A stock with no trackable list gives an empty result, just like one whose list is empty.
QStringList stockAssetCodes(const Stock &stock)
{
    QStringList codes;
    for (const Trackable &asset : stock.trackables.value_or(QList<Trackable> {}))
        codes.append(asset.code);
    return codes;
}

NodePtr text(const QString &t, TextStyle style, Align align, bool fullWidth, int maxLines)
{
    return make(TextNode { t, style, align, maxLines, fullWidth });
}

// Height comes first: a column takes `gap(20)`, a row takes `gap(0, 20)`.
NodePtr gap(double height, double width)
{
    return make(GapNode { width, height });
}

NodePtr divider(const QString &colour)
{
    return make(DividerNode { colorOrBlack(colour) });
}

NodePtr picture(const QImage &image, double height, bool stretch)
{
    return make(
        BoxNode { .child = make(PictureNode { image, stretch }), .height = height, .fullWidth = true });
}

NodePtr column(QList<NodePtr> children, std::optional<TextStyle> defaultText)
{
    return make(ColumnNode { .children = std::move(children), .defaultText = defaultText });
}

// A `gapBetween` above 0 puts a spacer between the two as an item of its own, which holds them
// apart when the texts nearly fill the row.
NodePtr spreadRow(NodePtr left, NodePtr right, double gapBetween)
{
    RowNode row { .spread = Spread::Between };
    row.items.append({ std::move(left) });
    if (gapBetween > 0)
        row.items.append({ gap(0, gapBetween) });
    row.items.append({ std::move(right) });
    return make(row);
}

NodePtr padded(NodePtr child, const Edges &padding)
{
    return make(BoxNode { .child = std::move(child), .padding = padding, .fullWidth = true });
}

// The bottom padding is optional in the record and counts as 0 when unset.
Edges contentPadding(const Printer &printer)
{
    return { printer.paddingLeft, printer.paddingTop, printer.paddingRight,
        printer.paddingBottom.value_or(0) };
}

// Loaded on the first call and kept until the process ends, so the reference stays valid.
// `writeDocument` measures and writes with this one set, which keeps both steps on the same fonts.
const Fonts &documentFonts()
{
    static const Fonts fonts = Fonts::load();
    return fonts;
}

// Labels and values are three sizes below `bodySize`, so 12 in the record prints them at 9. The
// date arrives as finished text and is not formatted here.
NodePtr referenceBlock(
    const Printer &printer, const QString &refLabel, const QString &reference, const QString &date)
{
    const TextStyle small { .size = printer.bodySize - 3, .color = colorOf(printer.bodyColor) };
    const auto line = [&](const QString &label, const QString &value) {
        RowNode row { .spread = Spread::Start };
        row.items = { { text(label, small) }, { gap(0, 20) }, { text(value, small) } };
        return make(row);
    };
    return make(ColumnNode {
        .children = { line(refLabel, reference), line(tr_(u"Date:"_s), date) }, .align = Align::Center });
}

// Children of the stack are placed by left, right, top and bottom, whereas `Edges` runs left, top,
// right, bottom, so values cannot be moved from one to the other in the same order. The parties
// stand below the stack in the column and are not affected by these positions.
NodePtr sheetHeader(const Printer &printer, const Pictures &pictures, const QString &label, NodePtr reference,
    NodePtr parties)
{
    StackNode area { .height = printer.headerHeight };
    const NodePtr logo
        = make(BoxNode { .child = make(PictureNode { pictures.logo }), .width = printer.shopLogoWidth });
    area.children.append({ logo, printer.shopLogoContainerLeft, printer.shopLogoContainerRight,
        printer.shopLogoContainerTop, printer.shopLogoContainerBottom });
    const TextStyle labelStyle {
        .size = printer.invoiceLabelSize, .bold = true, .color = colorOf(printer.invoiceLabelColor)
    };
    area.children.append(
        { text(label, labelStyle), printer.invoiceLabelContainerLeft, printer.invoiceLabelContainerRight,
            printer.invoiceLabelContainerTop, printer.invoiceLabelContainerBottom });
    area.children.append(
        { std::move(reference), printer.orderReferenceContainerLeft, printer.orderReferenceContainerRight,
            printer.orderReferenceContainerTop, printer.orderReferenceContainerBottom });
    return make(
        ColumnNode { .children = { make(area), gap(20),
                         padded(std::move(parties), { printer.paddingLeft, 0, printer.paddingRight, 0 }) },
            .align = Align::Center });
}

// Each box has weight 1 and the gap has none, so the boxes split evenly what the 20 between them
// leaves. Heading and lines set no style and take `boxText` from the box, while the name brings
// its own. An unset name adds no text, and the lines then follow the heading directly.
NodePtr partiesRow(const Printer &printer, const PartyBox &left, const PartyBox &right)
{
    const TextStyle boxText { .size = printer.h3Size, .color = colorOf(printer.h3Color) };
    const TextStyle nameStyle {
        .size = printer.h2Size, .bold = true, .color = colorOf(printer.customerNameColor)
    };
    const auto box = [&](const PartyBox &party) {
        QList<NodePtr> texts { text(party.heading) };
        if (party.name)
            texts.append(text(*party.name, nameStyle));
        for (const QString &line : party.lines)
            texts.append(text(line));
        return make(BoxNode { .child = column(texts),
            .padding = Edges::all(20),
            .fill = colorOf(printer.stripeColor),
            .fullWidth = true,
            .defaultText = boxText });
    };
    RowNode row { .spread = Spread::Between, .valign = VAlign::Center };
    row.items = { { box(left), 1 }, { gap(0, 20) }, { box(right), 1 } };
    return make(row);
}

// A `tableTotalSize` of 4 gives the weights 8 and 4, so the rows take the right third. `style` is
// the default for texts in `rows` that set none of their own.
NodePtr totalsBlock(const Printer &printer, QList<NodePtr> rows)
{
    const qint64 share = totalShare(printer);
    const TextStyle style { .size = printer.h3Size, .color = colorOf(printer.h3Color) };
    RowNode row { .valign = VAlign::Bottom };
    row.items = { { gap(0), int(12 - share) }, { column(std::move(rows), style), int(share) } };
    return make(row);
}

// Notes and barcode are independent of each other; with neither, the result is an empty row.
NodePtr termsBlock(const Printer &printer, const QString &reference, const QString &lineColour)
{
    RowNode row { .valign = VAlign::Bottom };
    if (!printer.footerNotes.isEmpty()) {
        const TextStyle heading { .size = 12, .bold = true, .color = colorOf(printer.bodyColor) };
        const TextStyle body { .size = printer.bodySize, .color = colorOf(printer.bodyColor) };
        const NodePtr title = make(BoxNode { .child = text(tr_(u"Terms & Conditions"_s), heading),
            .padding = { 0, 10, 0, 4 },
            .fullWidth = true,
            .topLine = colorOf(lineColour) });
        row.items.append({ column({ title, text(printer.footerNotes, body, Align::Justify, true) }), 1 });
        // The empty gap weighs as much as the notes and so keeps them to half of the width they
        // share.
        row.items.append({ gap(0), 1 });
    }
    if (printer.showBarcode) {
        const NodePtr code
            = make(BarcodeNode { .symbology = Symbology::Code128, .data = reference, .textBelow = true });
        row.items.append(
            { make(BoxNode { .child = code, .padding = { 0, 0, 0, 10 }, .width = 200, .height = 50 }) });
    }
    return make(row);
}

std::function<NodePtr(const PageContext &)> sheetFooter(const Printer &printer, const Pictures &pictures)
{
    const TextStyle body { .size = printer.bodySize, .color = colorOf(printer.bodyColor) };
    const QImage image = pictures.footer;
    const double footerHeight = printer.footerHeight;
    const double marginBottom = printer.marginBottom;
    // The function runs later, once the page number and count are known, so it holds copies
    // instead of references to the printer and the pictures, which may be gone by then.
    return [=](const PageContext &page) -> NodePtr {
        const QString pageText = u"(%1/%2)"_s.arg(page.pageNumber).arg(page.pageCount);
        const bool numbered = page.pageCount > 1;
        // Without a picture the footer is the page number alone, or an empty row when there is a
        // single page.
        if (image.isNull()) {
            RowNode row { .spread = Spread::Around, .valign = VAlign::Bottom };
            if (numbered)
                row.items.append({ text(pageText, body) });
            return make(row);
        }
        StackNode area { .height = footerHeight };
        // The top is left open, so the picture is placed from the bottom edge, `marginBottom`
        // above it; the page number below is placed the same way at 50.
        area.children.append({ picture(image, footerHeight), 50.0, 50.0, std::nullopt, marginBottom });
        if (numbered)
            area.children.append(
                { text(pageText, body, Align::Center, true), 50.0, 50.0, std::nullopt, 50.0 });
        return make(area);
    };
}

// Texts bring the gap that follows them, so an empty record field leaves no blank space behind.
// The divider and its gap are added in every case, so the list is never empty.
QList<NodePtr> rollShopHeading(
    const Printer &printer, const Pictures &pictures, double nameSize, bool withPhone)
{
    const double b = printer.bodySize;
    const TextStyle plain { .size = b };
    QList<NodePtr> c;
    if (!pictures.header.isNull())
        c.append(picture(pictures.header, printer.headerHeight));
    if (!pictures.logo.isNull())
        c.append(picture(pictures.logo, 40));
    if (!printer.shopName.isEmpty())
        c.append({ text(printer.shopName, { .size = nameSize, .bold = true }, Align::Center, true), gap(1) });
    if (!printer.shopSlogan.isEmpty())
        c.append({ text(printer.shopSlogan, { .size = b + 2 }, Align::Center, true), gap(1) });
    if (!printer.shopAddress.isEmpty())
        c.append({ text(printer.shopAddress, plain, Align::Center, true), gap(2) });
    if (withPhone && !printer.shopPhone.isEmpty())
        c.append({ text(printer.shopPhone, plain, Align::Center, true), gap(2) });
    if (!printer.headerNotes.isEmpty())
        c.append(text(printer.headerNotes, { .size = b + 1, .bold = true }, Align::Center, true));
    c.append({ divider(printer.stripeColor), gap(2) });
    return c;
}

// The notes bring a divider of their own above them; without notes only the last divider remains,
// after the footer picture if there is one.
QList<NodePtr> rollClosing(const Printer &printer, const Pictures &pictures)
{
    QList<NodePtr> c;
    if (!printer.footerNotes.isEmpty()) {
        c.append({ gap(1), divider(printer.stripeColor),
            text(printer.footerNotes, { .size = printer.bodySize + 2, .bold = true, .italic = true },
                Align::Center, true) });
    }
    if (!pictures.footer.isNull())
        c.append(picture(pictures.footer, printer.footerHeight));
    c.append({ gap(2), divider(printer.stripeColor) });
    return c;
}

// The node is built once and handed out again for each page, and the function needs neither the
// printer nor the pictures afterwards. With no template picture the box has no child and shows
// `pageColor` alone.
std::function<NodePtr(const PageContext &)> pageBackground(
    const Printer &printer, const Pictures &pictures, bool stretch, const Edges &padding)
{
    const NodePtr node = make(BoxNode {
        .child = pictures.templ.isNull() ? NodePtr {} : make(PictureNode { pictures.templ, stretch }),
        .padding = padding,
        .fill = colorOf(printer.pageColor),
        .fullWidth = true });
    return [node](const PageContext &) { return node; };
}

// All four margins are replaced, including the zero bottom margin that `pageFormatFor` gives a
// named A4.
PageFormat sheetFormat(const Printer &printer, const PageFormat &format)
{
    return format.withMargins(
        { printer.marginLeft, printer.marginTop, printer.marginRight, printer.marginBottom });
}

// `roll57Name` is a parameter because the format lists differ: `documentPreviewFormats` has
// "Roll57" where `labelPreviewFormats` has "Roll58".
QString previewFormatName(const Printer &printer, const QString &roll57Name)
{
    const QString &size = printer.size;
    if (size == u"mm58")
        return roll57Name;
    if (size == u"mm72" || size == u"mm80")
        return u"Roll80"_s;
    if (size == u"a3")
        return u"A3"_s;
    if (size == u"a5")
        return u"A5"_s;
    if (size == u"a6")
        return u"A6"_s;
    if (size == u"letter")
        return u"Letter"_s;
    return u"A4"_s;
}

// A `PrintError` from the layout leaves before `writePdf` starts, so no partial bytes come back.
QByteArray writeDocument(const Document &document)
{
    const LaidOutDocument laidOut = layOut(document, documentFonts());
    return writePdf(laidOut, documentFonts());
}

PageSet sheetPageSet(const Printer &printer, const PageFormat &format, const Pictures &pictures,
    bool stretchTemplate, NodePtr header, NodePtr table, const QList<NodePtr> &closing)
{
    PageSet set { .format = sheetFormat(printer, format) };
    set.background = pageBackground(printer, pictures, stretchTemplate);
    // The header node is captured by value and so outlives this call. With the switch off,
    // `set.header` stays unset.
    if (printer.showTableHeader)
        set.header = [header](const PageContext &) { return header; };
    set.footer = sheetFooter(printer, pictures);
    set.contentPadding = { printer.paddingLeft, 0, printer.paddingRight, 0 };
    // The sides are 0 because `contentPadding` already insets the whole content; repeating them
    // would inset the closing parts twice.
    const Edges vertical { 0, printer.paddingTop, 0, printer.paddingBottom.value_or(0) };
    set.content = { gap(40), gap(vertical.top), std::move(table), gap(vertical.bottom) };
    // With a top padding of 10, a closing part's content starts 30 below the end of what stands
    // before it. An empty `closing` ends the content after the table.
    for (const NodePtr &part : closing)
        set.content.append({ gap(20), padded(part, vertical) });
    return set;
}

// `build` runs inside the try, so a document that fails to build never reaches `PdfPreviews::open`
// and nothing is kept. Only `PrintError` is handled here; other exceptions go on to the caller.
// The console gets the error's own text, the person the one from `printErrorMessage`.
bool openInPreview(const std::function<PdfPreview()> &build, const QString &what)
{
    try {
        PdfPreviews::open(build());
    } catch (const PrintError &error) {
        qCWarning(lcServices).noquote() << what << u"was not built:"_s << error.what();
        MessageService::instance()->showError(printErrorMessage(error));
        return false;
    }
    return true;
}

} // namespace printdoc
