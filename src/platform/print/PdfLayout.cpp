/*
 * Turns a tree of layout nodes into numbered pages and writes them as a PDF, with positions in
 * points from the top left corner. layOut() reserves room for headers and footers, flows each page
 * set's content into pages and, once the total is known, builds headers, footers and backgrounds
 * with the real page numbers. The result is a list of placed nodes for each page, which
 * paintPage() draws and texts() reads back as strings. Engine both measures and paints, and the
 * two repeat the same width arithmetic, so a change on one side must be matched on the other.
 */
#include "platform/print/PdfLayout.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

// Must stand above the ZXing includes, since a macro only affects headers read after it.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Layout notes.
// - Widths come from above: a page gives its content width; a row gives its
//   flexible items their share of what the others leave; a box of a given
//   width gives it to its child. Texts wrap at the width they are given.
// - Positioned children: with both a left and a right distance a child is
//   stretched between them; with one it stands that far from that edge;
//   with neither at the left edge. Vertically the same with top and bottom,
//   a child with neither standing at the top.
// - A page's content area lies inside the margins, below the header and
//   above the footer; the background covers the whole page.

namespace pdf {

// Sizes and margins are in points, 72 to the inch, so millimetres are multiplied by 72 / 25.4: 210
// mm gives 595.2756 and a 20 mm margin gives 56.6929.
PageFormat PageFormat::a3()
{
    return { 841.8898, 1190.5512, Edges::all(56.6929) };
}
PageFormat PageFormat::a4()
{
    return { 595.2756, 841.8898, Edges::all(56.6929) };
}
PageFormat PageFormat::a5()
{
    return { 419.5276, 595.2756, Edges::all(56.6929) };
}
PageFormat PageFormat::a6()
{
    return { 297.6378, 419.5276, Edges::all(28.3465) };
}
PageFormat PageFormat::letter()
{
    return { 612, 792, Edges::all(72) };
}
// The height is the caller's, in points, and counts as a real page height: flow() breaks content
// at it as on the other formats, after taking off the top and bottom margins.
PageFormat PageFormat::roll57(double height)
{
    return { 161.5748, height, Edges::all(14.1732) };
}
PageFormat PageFormat::roll80(double height)
{
    return { 226.7717, height, Edges::all(14.1732) };
}

// Fills the gaps of this style from the inherited one. A size of zero or less and an invalid
// colour count as unset. Bold and italic are not looked up in the inherited style, so bold
// surroundings do not make a node with its own style bold. Putting the result over the same
// inherited style again changes nothing, which the row and table code relies on.
TextStyle TextStyle::over(const TextStyle &inherited) const
{
    TextStyle out = *this;
    if (out.size <= 0)
        out.size = inherited.size > 0 ? inherited.size : 12;
    if (!out.color.isValid())
        out.color = inherited.color.isValid() ? inherited.color : QColor(Qt::black);
    return out;
}

// ---------------------------------------------------------------- fonts

namespace {

// The order is the one faceIndex() computes: bold adds 1 and italic adds 2, so bold italic is
// entry 3. Fonts::m_families uses the same index.
const char *const kFaceFiles[4]
    = { "Roboto-Regular.ttf", "Roboto-Bold.ttf", "Roboto-Italic.ttf", "Roboto-BoldItalic.ttf" };

int faceIndex(bool bold, bool italic)
{
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

} // namespace

QString Fonts::defaultFontDir()
{
    return u"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"_s;
}

// A face that cannot be loaded does not stop the others: its slot gets Helvetica and a warning is
// logged. Registration goes through QFontDatabase, so the Qt GUI application object has to exist
// first.
Fonts Fonts::load(const QString &fontDir)
{
    Fonts fonts;
    for (int i = 0; i < 4; ++i) {
        const QString path = fontDir + u'/' + QString::fromLatin1(kFaceFiles[i]);
        // addApplicationFont() returns -1 for a file it cannot use, so a missing file and a broken
        // one reach the same fallback below.
        const int id = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty()) {
            qCWarning(lcPlatform).noquote() << "font face not loaded, Helvetica instead:" << path;
            fonts.m_families[i] = u"Helvetica"_s;
        } else {
            fonts.m_families[i] = families.first();
        }
    }
    return fonts;
}

QString Fonts::family(bool bold, bool italic) const
{
    return m_families[faceIndex(bold, italic)];
}

// A failed face is recognised by the fallback name that load() stores, so the name has to be the
// same in both places.
bool Fonts::allLoaded() const
{
    return std::none_of(
        std::begin(m_families), std::end(m_families), [](const QString &f) { return f == u"Helvetica"; });
}

// ---------------------------------------------------------------- engine

namespace {

// The texts and widths run in parallel, one entry a line. wrap() leaves at least one entry even
// for empty text, so an empty text is one line high and widths.first() is valid.
struct Lines
{
    QStringList texts;
    QList<double> widths;
    double lineHeight = 0;
    double ascent = 0;
    double width() const { return widths.isEmpty() ? 0 : *std::max_element(widths.begin(), widths.end()); }
    double height() const { return lineHeight * double(texts.size()); }
};

// The module at column x of row y is entry y * size + x. A linear code keeps one row, because its
// rows are all alike.
struct Bars
{
    QList<bool> modules; // one row (1D) or size × size (QR)
    int size = 0;
};

// Keeps the fonts by reference, so the Fonts object must outlive the engine. The one-pixel image
// is not drawn on; it gives the font metrics a resolution.
class Engine
{
public:
    // 72 dots an inch are 72 / 0.0254 = 2834.6 dots a metre, rounded to 2835 because the setters
    // take whole numbers.
    explicit Engine(const Fonts &fonts)
        : m_fonts(fonts)
        , m_device(1, 1, QImage::Format_ARGB32)
    {
        // 72 dots an inch: one device unit is one point, as on the PDF writer.
        m_device.setDotsPerMeterX(2835);
        m_device.setDotsPerMeterY(2835);
    }

    // Several faces can share one family name, so the bold and italic flags are set as well to
    // select the right one. The style must already be resolved by over(), since setPointSizeF()
    // needs a size above zero.
    QFont font(const TextStyle &s) const
    {
        QFont f(m_fonts.family(s.bold, s.italic));
        f.setPointSizeF(s.size);
        f.setBold(s.bold);
        f.setItalic(s.italic);
        return f;
    }

    // Breaks a text at maxWidth and keeps each line's visible part with its width. A maxLines of
    // zero or less means no limit; text past the limit is dropped without an ellipsis. Measuring
    // and painting both go through here, so equal text, style and width give equal lines.
    Lines wrap(const QString &text, const TextStyle &style, double maxWidth, int maxLines) const
    {
        Lines out;
        const QFont f = font(style);
        const QFontMetricsF metrics(f, &m_device);
        out.lineHeight = metrics.height();
        out.ascent = metrics.ascent();
        QString t = text;
        // QTextLayout breaks at a line separator, not at a newline. One character replaces one
        // character, so the positions the layout reports are also valid in t.
        t.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(t, f, &m_device);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max(1.0, maxWidth));
            QString piece = t.mid(line.textStart(), line.textLength());
            // Trailing spaces and separators would count in the width and shift centred or
            // right-aligned lines to the left.
            while (piece.endsWith(QChar::LineSeparator) || piece.endsWith(u' '))
                piece.chop(1);
            out.texts.append(piece);
            // A word too long to break can be wider than the line; the cap keeps the reported
            // width within the room given.
            out.widths.append(std::min(maxWidth, metrics.horizontalAdvance(piece)));
            if (maxLines > 0 && out.texts.size() >= maxLines)
                break;
        }
        layout.endLayout();
        if (out.texts.isEmpty()) {
            out.texts.append(QString());
            out.widths.append(0);
        }
        return out;
    }

    // Encodes the value and throws BadBarcode for an empty one or one ZXing refuses. measure()
    // does not call this, so a bad value shows up when the page is painted and not during
    // layOut().
    static Bars bars(const BarcodeNode &b)
    {
        Bars out;
        if (b.data.isEmpty())
            throw PrintError(PrintError::Kind::BadBarcode, u"an empty value has no barcode"_s);
        try {
            const ZXing::BarcodeFormat format = b.symbology == Symbology::Qr ? ZXing::BarcodeFormat::QRCode
                : b.symbology == Symbology::Code39                           ? ZXing::BarcodeFormat::Code39
                                                                             : ZXing::BarcodeFormat::Code128;
            ZXing::MultiFormatWriter writer(format);
            // Without a margin, and with a requested size of 0 by 0 below, the matrix has one cell
            // a module, so its width is the module count. Blank space around the code has to come
            // from the surrounding nodes.
            writer.setMargin(0);
            // Spreads the node's level over the 0 to 8 scale of ZXing: 0, 1, 2 and 3 become 1, 3,
            // 5 and 7. The clamp catches the rest, so 5 gives 11 and is cut to 8.
            if (b.symbology == Symbology::Qr)
                writer.setEncoding(ZXing::CharacterSet::UTF8)
                    .setEccLevel(std::clamp(b.qrLevel * 2 + 1, 0, 8));
            const ZXing::BitMatrix matrix = writer.encode(b.data.toStdString(), 0, 0);
            out.size = matrix.width();
            const int rows = b.symbology == Symbology::Qr ? matrix.height() : 1;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < matrix.width(); ++x)
                    out.modules.append(matrix.get(x, y));
        } catch (const std::exception &error) {
            throw PrintError(PrintError::Kind::BadBarcode,
                u"no barcode for \"%1\": %2"_s.arg(b.data, QString::fromUtf8(error.what())));
        }
        return out;
    }

    QSizeF measure(const NodePtr &node, double maxWidth, const TextStyle &inherited) const;
    void paint(QPainter &p, const NodePtr &node, const QRectF &rect, const TextStyle &inherited) const;
    // Table parts.
    QList<double> columnWidths(const TableNode &t, double width) const;
    double rowHeight(const TableNode &t, const QStringList &cells, const TextStyle &style,
        const QList<double> &widths, const TextStyle &inherited) const;
    double tableHeight(const TableNode &t, double width, const TextStyle &inherited, int from, int to) const;
    void paintTable(QPainter &p, const TableNode &t, const QRectF &rect, const TextStyle &inherited, int from,
        int to) const;

private:
    void paintText(QPainter &p, const TextNode &t, const QRectF &rect, const TextStyle &inherited) const;
    void paintBarcode(
        QPainter &p, const BarcodeNode &b, const QRectF &rect, const TextStyle &inherited) const;
    QList<double> rowWidths(const RowNode &r, double maxWidth, const TextStyle &inherited) const;

    const Fonts &m_fonts;
    QImage m_device;
};

// Joins lambdas into one visitor for std::visit, which picks the overload by node type. measure()
// and paint() have no catch-all lambda, so a type added to the node variant does not compile until
// both handle it.
template<class... F> struct Overload : F...
{
    using F::operator()...;
};
template<class... F> Overload(F...) -> Overload<F...>;

TextStyle inherit(const std::optional<TextStyle> &own, const TextStyle &inherited)
{
    return own ? own->over(inherited) : inherited;
}

// Negative room counts as none: content wider than its place starts at the left edge and sticks
// out on the right, even when centred.
double alignOffset(Align align, double room)
{
    room = std::max(0.0, room);
    switch (align) {
    case Align::Center:
        return room / 2;
    case Align::End:
        return room;
    default:
        return 0;
    }
}

double valignOffset(VAlign align, double room)
{
    room = std::max(0.0, room);
    return align == VAlign::Center ? room / 2 : align == VAlign::Bottom ? room : 0;
}

// Gives each item its width in two passes: items without flex take their measured width in order,
// then the flexible ones share the rest. Flexible items get a zero first, so that the list stays
// in step with r.items.
QList<double> Engine::rowWidths(const RowNode &r, double maxWidth, const TextStyle &inherited) const
{
    const TextStyle style = inherit(r.defaultText, inherited);
    QList<double> widths;
    double fixed = 0;
    int flexes = 0;
    for (const RowItem &item : r.items) {
        if (item.flex > 0) {
            widths.append(0);
            flexes += item.flex;
        } else {
            // An item is offered what the fixed ones before it have left. One that takes all the
            // width it is offered, such as a divider or a picture, leaves zero for those after it.
            const double w = std::min(
                maxWidth - fixed, measure(item.node, std::max(0.0, maxWidth - fixed), style).width());
            widths.append(std::max(0.0, w));
            fixed += widths.last();
        }
    }
    const double free = std::max(0.0, maxWidth - fixed);
    // With 300 points, fixed items of 60 and 40 and flex values 1 and 3, the free 200 points are
    // split into 50 and 150. The division is reached only when some item has flex, so flexes is
    // above zero.
    for (qsizetype i = 0; i < r.items.size(); ++i)
        if (r.items.at(i).flex > 0)
            widths[i] = free * r.items.at(i).flex / flexes;
    return widths;
}

// Returns the size a node takes when offered maxWidth. The width goes down the tree and the height
// comes back up; a null node takes no space. It has no side effects and caches nothing, so callers
// measure the same node again whenever the width changes.
QSizeF Engine::measure(const NodePtr &node, double maxWidth, const TextStyle &inherited) const
{
    if (!node)
        return {};
    return std::visit(
        Overload {
            [&](const TextNode &t) {
                const Lines lines = wrap(t.text, t.style.over(inherited), maxWidth, t.maxLines);
                return QSizeF(t.fullWidth ? maxWidth : lines.width(), lines.height());
            },
            [&](const GapNode &g) { return QSizeF(std::min(g.width, maxWidth), g.height); },
            [&](const DividerNode &d) { return QSizeF(maxWidth, d.height); },
            [&](const PictureNode &pic) {
                if (pic.image.isNull() || pic.image.width() == 0)
                    return QSizeF(maxWidth, 0);
                // Full width, with the height in the image's proportion: a 400 × 300 image at a
                // width of 200 is 150 high.
                return QSizeF(maxWidth, maxWidth * pic.image.height() / pic.image.width());
            },
            [&](const BarcodeNode &b) {
                // Size does not depend on the data. A QR code takes a square as wide as the offer,
                // a linear code 50 points in height including any caption.
                if (b.symbology == Symbology::Qr)
                    return QSizeF(maxWidth, maxWidth);
                return QSizeF(maxWidth, 50.0);
            },
            [&](const BoxNode &b) {
                const TextStyle style = inherit(b.defaultText, inherited);
                // A width of 200 in a 300-point offer with 10 points of padding on both sides
                // gives an outer width of 200 and leaves 180 for the child. Without a width of its
                // own or fullWidth, the box shrinks to the child plus padding.
                const double outer = b.width ? std::min(*b.width, maxWidth) : maxWidth;
                const double inner = std::max(0.0, outer - b.padding.left - b.padding.right);
                const QSizeF child = measure(b.child, inner, style);
                const double w
                    = b.width || b.fullWidth ? outer : child.width() + b.padding.left + b.padding.right;
                const double h = b.height ? *b.height : child.height() + b.padding.top + b.padding.bottom;
                return QSizeF(std::min(w, maxWidth), h);
            },
            [&](const ColumnNode &c) {
                const TextStyle style = inherit(c.defaultText, inherited);
                double w = 0, h = 0;
                for (const NodePtr &child : c.children) {
                    const QSizeF s = measure(child, maxWidth, style);
                    w = std::max(w, s.width());
                    h += s.height();
                }
                return QSizeF(w, h);
            },
            [&](const RowNode &r) {
                const TextStyle style = inherit(r.defaultText, inherited);
                // rowWidths() merges r.defaultText into this style a second time, which has no
                // effect on an already merged style.
                const QList<double> widths = rowWidths(r, maxWidth, style);
                double h = 0, w = 0;
                for (qsizetype i = 0; i < r.items.size(); ++i) {
                    h = std::max(h, measure(r.items.at(i).node, widths.at(i), style).height());
                    w += widths.at(i);
                }
                // Spreading and flexible items both need the whole offered width to work with; a
                // plain row is as wide as its items.
                const bool spread = r.spread != Spread::Start
                    || std::any_of(
                        r.items.begin(), r.items.end(), [](const RowItem &i) { return i.flex > 0; });
                return QSizeF(spread ? maxWidth : w, h);
            },
            [&](const StackNode &s) { return QSizeF(maxWidth, s.height); },
            [&](const TableNode &t) {
                return QSizeF(maxWidth, tableHeight(t, maxWidth, inherited, 0, int(t.rows.size())));
            },
        },
        node->v);
}

// Splits the width by the relative column shares: 400 points with shares 2, 1 and 1 give 200, 100
// and 100. A column without a share counts as 1. The number of columns comes from the header or
// the share list, whichever is longer, and not from the rows.
QList<double> Engine::columnWidths(const TableNode &t, double width) const
{
    QList<double> out;
    const qsizetype n = std::max(t.header.size(), t.widths.size());
    double total = 0;
    for (qsizetype i = 0; i < n; ++i)
        total += i < t.widths.size() ? t.widths.at(i) : 1.0;
    for (qsizetype i = 0; i < n; ++i)
        out.append(width * (i < t.widths.size() ? t.widths.at(i) : 1.0) / (total > 0 ? total : 1.0));
    return out;
}

// The tallest cell sets the height, with minRowHeight as the floor. Cells beyond the last column
// are ignored. The inner width must be computed as in paintTable(), or the text would wrap
// differently there and miss the height reserved here.
double Engine::rowHeight(const TableNode &t, const QStringList &cells, const TextStyle &style,
    const QList<double> &widths, const TextStyle &inherited) const
{
    double h = t.minRowHeight;
    const TextStyle resolved = style.over(inherited);
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
        const double inner = std::max(1.0, widths.at(i) - t.cellPadding.left - t.cellPadding.right);
        const Lines lines = wrap(cells.at(i), resolved, inner, 0);
        h = std::max(h, lines.height() + t.cellPadding.top + t.cellPadding.bottom);
    }
    return h;
}

// Height of the header plus rows from up to but not including to. The header counts for each part,
// because paintTable() repeats it on each page the table reaches.
double Engine::tableHeight(
    const TableNode &t, double width, const TextStyle &inherited, int from, int to) const
{
    const QList<double> widths = columnWidths(t, width);
    double h = t.header.isEmpty() ? 0 : rowHeight(t, t.header, t.headerStyle, widths, inherited);
    for (int i = from; i < to; ++i)
        h += rowHeight(t, t.rows.at(i), t.cellStyle, widths, inherited);
    return h;
}

// Wraps again at the width of rect, so the line breaks depend on the rect passed in. The height of
// rect is not looked at: lines past its bottom are still drawn.
void Engine::paintText(QPainter &p, const TextNode &t, const QRectF &rect, const TextStyle &inherited) const
{
    const TextStyle style = t.style.over(inherited);
    const Lines lines = wrap(t.text, style, rect.width(), t.maxLines);
    p.setFont(font(style));
    p.setPen(style.color);
    double y = rect.top();
    for (qsizetype i = 0; i < lines.texts.size(); ++i) {
        const double x = rect.left() + alignOffset(t.align, rect.width() - lines.widths.at(i));
        // drawText() takes the baseline, not the top of the line, hence the ascent.
        p.drawText(QPointF(x, y + lines.ascent), lines.texts.at(i));
        y += lines.lineHeight;
    }
}

// Fills rect with the code. A QR code is kept square and centred; a linear code is stretched to
// the full width, its caption taking height from the bars.
void Engine::paintBarcode(
    QPainter &p, const BarcodeNode &b, const QRectF &rect, const TextStyle &inherited) const
{
    const Bars bars = Engine::bars(b);
    if (bars.size == 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(b.color);
    if (b.symbology == Symbology::Qr) {
        const double side = std::min(rect.width(), rect.height());
        const double module = side / bars.size;
        const QPointF origin(
            rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2);
        for (int y = 0; y < bars.size; ++y)
            for (int x = 0; x < bars.size; ++x)
                if (bars.modules.at(y * bars.size + x))
                    p.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
        // The brush would otherwise stay set for whatever is drawn next. The pen needs no reset,
        // since the code that draws with one sets its own first.
        p.setBrush(Qt::NoBrush);
        return;
    }
    double barsHeight = rect.height();
    Lines caption;
    TextStyle captionStyle = b.textStyle.over(inherited);
    if (b.textBelow) {
        caption = wrap(b.data, captionStyle, rect.width(), 1);
        // In a rect 50 high, a caption line of 14 leaves 36 for the bars. They keep at least 1
        // point even where the caption needs more than the rect has.
        barsHeight = std::max(1.0, rect.height() - caption.height());
    }
    const double module = rect.width() / bars.size;
    for (int x = 0; x < bars.size; ++x)
        if (bars.modules.at(x))
            p.drawRect(QRectF(rect.left() + x * module, rect.top(), module, barsHeight));
    p.setBrush(Qt::NoBrush);
    if (b.textBelow) {
        p.setFont(font(captionStyle));
        p.setPen(captionStyle.color);
        p.drawText(QPointF(rect.left() + (rect.width() - caption.widths.first()) / 2,
                       rect.top() + barsHeight + caption.ascent),
            caption.texts.first());
    }
}

// Draws the header and rows from up to but not including to, moving y down by the same rowHeight()
// values that tableHeight() adds up. Fills come before the text of their row so that they lie
// behind it, and the border comes last, on top of both.
void Engine::paintTable(
    QPainter &p, const TableNode &t, const QRectF &rect, const TextStyle &inherited, int from, int to) const
{
    const QList<double> widths = columnWidths(t, rect.width());
    double y = rect.top();
    // Captures y by reference, so it draws at the row reached when it is called; y may be advanced
    // only afterwards. It runs over the columns and not the cells, so a short row gets empty
    // cells.
    const auto paintCells = [&](const QStringList &cells, const TextStyle &style, double h) {
        double x = rect.left();
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const QRectF cell(x + t.cellPadding.left, y + t.cellPadding.top,
                std::max(1.0, widths.at(i) - t.cellPadding.left - t.cellPadding.right),
                h - t.cellPadding.top - t.cellPadding.bottom);
            const Align align = i < t.aligns.size() ? t.aligns.at(i) : Align::Start;
            const QString text = i < cells.size() ? cells.at(i) : QString();
            const TextStyle resolved = style.over(inherited);
            const double textHeight = wrap(text, resolved, cell.width(), 0).height();
            paintText(p, TextNode { text, resolved, align },
                QRectF(cell.left(), cell.top() + std::max(0.0, cell.height() - textHeight) / 2, cell.width(),
                    textHeight),
                inherited);
            x += widths.at(i);
        }
    };
    QList<double> rowLines { y };
    if (!t.header.isEmpty()) {
        const double h = rowHeight(t, t.header, t.headerStyle, widths, inherited);
        if (t.headerFill.isValid()) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect.left(), y, rect.width(), h), t.headerRadius, t.headerRadius);
            p.fillPath(path, t.headerFill);
        }
        paintCells(t.header, t.headerStyle, h);
        y += h;
        rowLines.append(y);
    }
    for (int i = from; i < to; ++i) {
        const double h = rowHeight(t, t.rows.at(i), t.cellStyle, widths, inherited);
        // Uses the row's index in the whole table, so the stripes carry on over a page break: a
        // part starting at row 7 begins with a striped row.
        if (t.stripe.isValid() && i % 2 == 1)
            p.fillRect(QRectF(rect.left(), y, rect.width(), h), t.stripe);
        // An unset rowLine falls back to the stripe colour; one set to an invalid colour turns the
        // lines off.
        if (const QColor line = t.rowLine ? *t.rowLine : t.stripe; line.isValid()) {
            p.setPen(QPen(line, t.stripeLine));
            p.drawLine(QPointF(rect.left(), y + h), QPointF(rect.right(), y + h));
        }
        paintCells(t.rows.at(i), t.cellStyle, h);
        y += h;
        rowLines.append(y);
    }
    if (t.border.isValid()) {
        p.setPen(QPen(t.border, t.borderWidth));
        p.setBrush(Qt::NoBrush);
        // rowLines holds the top edge, the lower edge of the header if there is one, and the lower
        // edge of each row drawn. y now stands at the bottom, which ends the vertical lines.
        for (const double line : std::as_const(rowLines))
            p.drawLine(QPointF(rect.left(), line), QPointF(rect.right(), line));
        double x = rect.left();
        p.drawLine(QPointF(x, rect.top()), QPointF(x, y));
        for (const double w : widths) {
            x += w;
            p.drawLine(QPointF(x, rect.top()), QPointF(x, y));
        }
    }
}

// Draws a node into a rect that the caller has sized, normally with measure() at the same width.
// Containers merge their default text style as measure() does and measure their children again to
// place them. Nothing is clipped to rect except inside a stack.
void Engine::paint(QPainter &p, const NodePtr &node, const QRectF &rect, const TextStyle &inherited) const
{
    if (!node)
        return;
    std::visit(
        Overload {
            [&](const TextNode &t) { paintText(p, t, rect, inherited); },
            [&](const GapNode &) {},
            [&](const DividerNode &d) {
                p.setPen(QPen(d.color.isValid() ? d.color : QColor(Qt::black), d.thickness));
                const double y = rect.top() + rect.height() / 2;
                p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
            },
            [&](const PictureNode &pic) {
                if (pic.image.isNull())
                    return;
                if (pic.stretch) {
                    p.drawImage(rect, pic.image);
                    return;
                }
                // Keeps the proportions: a 400 × 300 image in a rect of 100 × 100 becomes 100 ×
                // 75, with 12.5 points free above and below.
                const QSizeF fitted = QSizeF(pic.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
                p.drawImage(
                    QRectF(rect.left() + (rect.width() - fitted.width()) / 2,
                        rect.top() + (rect.height() - fitted.height()) / 2, fitted.width(), fitted.height()),
                    pic.image);
            },
            [&](const BarcodeNode &b) { paintBarcode(p, b, rect, inherited); },
            [&](const BoxNode &b) {
                const TextStyle style = inherit(b.defaultText, inherited);
                if (b.fill.isValid()) {
                    QPainterPath path;
                    path.addRoundedRect(rect, b.radius, b.radius);
                    p.fillPath(path, b.fill);
                }
                if (b.topLine.isValid()) {
                    p.setPen(QPen(b.topLine, b.lineWidth));
                    p.drawLine(rect.topLeft(), rect.topRight());
                }
                if (b.bottomLine.isValid()) {
                    p.setPen(QPen(b.bottomLine, b.lineWidth));
                    p.drawLine(rect.bottomLeft(), rect.bottomRight());
                }
                const QRectF inner
                    = rect.adjusted(b.padding.left, b.padding.top, -b.padding.right, -b.padding.bottom);
                QSizeF child = measure(b.child, inner.width(), style);
                // These types would measure by width alone, or by their own height, and ignore a
                // fixed box height. Given the whole inner area, they fit themselves into it. For a
                // null child the outcome does not matter, as paint() returns at once.
                if (std::holds_alternative<PictureNode>(b.child ? b.child->v : Node {}.v)
                    || std::holds_alternative<BarcodeNode>(b.child ? b.child->v : Node {}.v)
                    || std::holds_alternative<StackNode>(b.child ? b.child->v : Node {}.v))
                    child = inner.size(); // these fill their box
                // Limits the rect used for alignment, not the drawing: a text taller than the box
                // starts at the inner top and runs on below it.
                child.setHeight(std::min(child.height(), inner.height()));
                paint(p, b.child,
                    QRectF(inner.left() + alignOffset(b.align, inner.width() - child.width()),
                        inner.top() + valignOffset(b.valign, inner.height() - child.height()), child.width(),
                        child.height()),
                    style);
            },
            [&](const ColumnNode &c) {
                const TextStyle style = inherit(c.defaultText, inherited);
                double y = rect.top();
                for (const NodePtr &child : c.children) {
                    const QSizeF s = measure(child, rect.width(), style);
                    paint(p, child,
                        QRectF(rect.left() + alignOffset(c.align, rect.width() - s.width()), y, s.width(),
                            s.height()),
                        style);
                    y += s.height();
                }
            },
            [&](const RowNode &r) {
                const TextStyle style = inherit(r.defaultText, inherited);
                const QList<double> widths = rowWidths(r, rect.width(), style);
                double used = 0;
                for (const double w : widths)
                    used += w;
                // Room of 300 with three items of 60 leaves 120. Between puts 60 into each of the
                // two gaps; Around makes gaps of 40 with 20 at both ends. Where an item has flex,
                // nothing is left over and the gaps are zero.
                const double free = std::max(0.0, rect.width() - used);
                const qsizetype n = r.items.size();
                double gap = 0, x = rect.left();
                if (r.spread == Spread::Between && n > 1)
                    gap = free / double(n - 1);
                else if (r.spread == Spread::Between && n == 1)
                    x += 0;
                else if (r.spread == Spread::Around && n > 0) {
                    gap = free / double(n);
                    x += gap / 2;
                }
                for (qsizetype i = 0; i < n; ++i) {
                    // The child gets the item's full width and not its measured one, so a text
                    // aligned to the end reaches the edge of its share.
                    const QSizeF s = measure(r.items.at(i).node, widths.at(i), style);
                    paint(p, r.items.at(i).node,
                        QRectF(x, rect.top() + valignOffset(r.valign, rect.height() - s.height()),
                            widths.at(i), s.height()),
                        style);
                    x += widths.at(i) + gap;
                }
            },
            [&](const StackNode &s) {
                // Children may stand partly outside the stack and are cut at its edge.
                // Intersecting keeps a nested stack within the outer clip, and the restore lifts
                // the clip again for the nodes that follow.
                p.save();
                p.setClipRect(rect, Qt::IntersectClip);
                for (const Positioned &child : s.children) {
                    // Measured twice because the final width may differ from the first one: in an
                    // area 200 wide, a child with 20 on both sides becomes 160 wide, and its text
                    // may then need more lines. The second height goes into the final position.
                    const QSizeF natural = measure(child.node, rect.width(), inherited);
                    const QRectF across = positionedRect(child, rect, natural);
                    const QSizeF sized = measure(child.node, across.width(), inherited);
                    paint(p, child.node, positionedRect(child, rect, QSizeF(across.width(), sized.height())),
                        inherited);
                }
                p.restore();
            },
            [&](const TableNode &t) { paintTable(p, t, rect, inherited, 0, int(t.rows.size())); },
        },
        node->v);
}

} // namespace

// Works on each axis separately. The natural size holds unless both distances are set, and then
// the distances decide: a child 50 wide standing 10 from the right edge of an area 200 wide starts
// at 140. Distances that together exceed the area give a size of zero, not a negative one.
QRectF positionedRect(const Positioned &child, const QRectF &area, const QSizeF &natural)
{
    double x = area.left(), w = natural.width();
    if (child.left && child.right) {
        x += *child.left;
        w = std::max(0.0, area.width() - *child.left - *child.right);
    } else if (child.left) {
        x += *child.left;
    } else if (child.right) {
        x = area.right() - *child.right - w;
    }
    double y = area.top(), h = natural.height();
    if (child.top && child.bottom) {
        y += *child.top;
        h = std::max(0.0, area.height() - *child.top - *child.bottom);
    } else if (child.top) {
        y += *child.top;
    } else if (child.bottom) {
        y = area.bottom() - *child.bottom - h;
    }
    return { x, y, w, h };
}

namespace {

// Gathers the strings in the order of the tree. The row range applies to a table passed in
// directly; recursive calls leave it out, so a nested table gives all its rows. A negative bound
// means the start or end of the table. Types not listed fall into the last lambda and add nothing,
// so a new node type with text needs an entry here.
void collectTexts(const NodePtr &node, QStringList &out, int rowFrom = -1, int rowTo = -1)
{
    if (!node)
        return;
    std::visit(Overload {
                   [&](const TextNode &t) { out.append(t.text); },
                   [&](const BarcodeNode &b) {
                       if (b.textBelow)
                           out.append(b.data);
                   },
                   [&](const BoxNode &b) { collectTexts(b.child, out); },
                   [&](const ColumnNode &c) {
                       for (const NodePtr &child : c.children)
                           collectTexts(child, out);
                   },
                   [&](const RowNode &r) {
                       for (const RowItem &item : r.items)
                           collectTexts(item.node, out);
                   },
                   [&](const StackNode &s) {
                       for (const Positioned &child : s.children)
                           collectTexts(child.node, out);
                   },
                   [&](const TableNode &t) {
                       out.append(t.header);
                       const int from = rowFrom < 0 ? 0 : rowFrom;
                       const int to = rowTo < 0 ? int(t.rows.size()) : rowTo;
                       for (int i = from; i < to; ++i)
                           out.append(t.rows.at(i));
                   },
                   [&](const auto &) {},
               },
        node->v);
}

// Six decimals, so that the text can be as long as the one it replaces: 595.275600 has the ten
// characters of 595.000000.
QString pointsText(double v)
{
    return QString::number(v, 'f', 6);
}

// Qt writes page boxes in whole points; the exact size takes the place of the
// rounded one, in as many bytes, so the cross-reference table stays right.
void exactMediaBoxes(QByteArray &pdf, const QList<LaidOutPage> &pages)
{
    // The search moves on behind each box, pairing the boxes in the file with the pages in order.
    qsizetype at = 0;
    for (const LaidOutPage &page : pages) {
        at = pdf.indexOf("/MediaBox [0 0 ", at);
        if (at < 0)
            return;
        const qsizetype end = pdf.indexOf(']', at);
        if (end < 0)
            return;
        const QByteArray old = pdf.mid(at, end - at + 1);
        const QByteArray exact = "/MediaBox [0 0 " + pointsText(page.format.width).toLatin1() + ' '
            + pointsText(page.format.height).toLatin1() + ']';
        // A different length would shift everything behind it and spoil the offsets, so that box
        // stays as it is. This happens where rounding adds a digit: 999.600000 is one character
        // shorter than 1000.000000.
        if (exact.size() == old.size())
            pdf.replace(at, old.size(), exact);
        at = end;
    }
}

} // namespace

// Follows the paint order: background, header, content, footer. A table split over pages gives its
// header and just the rows on this page.
QStringList LaidOutPage::texts() const
{
    QStringList out;
    for (const Placed &item : items)
        collectTexts(item.node, out, item.rowFrom, item.rowTo);
    return out;
}

// ---------------------------------------------------------------- pages

namespace {

struct SetPages
{
    QList<QList<Placed>> content;
};

// Flows one page set's content into pages of its content area.
SetPages flow(const Engine &engine, const PageSet &set, double contentTop, double contentHeight)
{
    // The left and right content padding hold on each page, the top padding on the first page
    // only, and the bottom padding below the last item.
    SetPages out;
    const PageFormat &f = set.format;
    const double left = f.margins.left + set.contentPadding.left;
    const double width = std::max(
        1.0, f.width - f.margins.left - f.margins.right - set.contentPadding.left - set.contentPadding.right);
    QList<Placed> page;
    double y = contentTop + set.contentPadding.top;
    const double bottom = contentTop + contentHeight;
    // Closes the current page and starts the next at the top of the content area. It is called
    // when more is to come, so reaching the limit here means one page too many: a set may fill
    // exactly kMaxPagesPerSet pages.
    const auto newPage = [&] {
        out.content.append(page);
        page.clear();
        y = contentTop;
        if (out.content.size() >= kMaxPagesPerSet)
            throw PrintError(
                PrintError::Kind::TooLong, u"the document runs over %1 pages"_s.arg(kMaxPagesPerSet));
    };
    // Top-level items, breakable columns opened up.
    struct Item
    {
        NodePtr node;
        TextStyle inherited;
        Align align;
    };
    QList<Item> items;
    for (const NodePtr &node : set.content) {
        // Only a breakable column directly in the page set is opened up; one nested deeper is
        // placed whole. Its children carry its style and alignment along, since the column itself
        // is no longer there to apply them.
        const auto *column = std::get_if<ColumnNode>(&node->v);
        if (column && column->breakable) {
            const TextStyle style = inherit(column->defaultText, set.theme);
            for (const NodePtr &child : column->children)
                items.append({ child, style, column->align });
        } else {
            items.append({ node, set.theme, Align::Start });
        }
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item &item = items.at(i);
        const bool last = i + 1 == items.size();
        // For a table as the last item, the reduced end holds on each page it covers, because the
        // page with its final row is not known beforehand.
        const double end = last ? bottom - set.contentPadding.bottom : bottom;
        if (const auto *table = std::get_if<TableNode>(&item.node->v)) {
            int row = 0;
            const int rows = int(table->rows.size());
            do {
                // As many rows as fit under the header; at least one on a fresh page.
                int to = row;
                // With a header of 30, rows of 20 and 150 points left, six rows fit: 30 + 6 × 20 =
                // 150. The 0.001 keeps rounding in the sums from pushing out a row that fits
                // exactly.
                while (to < rows
                    && y + engine.tableHeight(*table, width, item.inherited, row, to + 1) <= end + 0.001)
                    ++to;
                // Not even one row fits. On an empty page another page would not help, so this
                // throws instead of looping for ever. Otherwise the continue goes to the loop
                // condition, which still holds, and the same row is tried on the new page.
                if (to == row && rows > 0) {
                    if (page.isEmpty())
                        throw PrintError(PrintError::Kind::Layout, u"a table row is taller than a page"_s);
                    newPage();
                    continue;
                }
                const double h = engine.tableHeight(*table, width, item.inherited, row, to);
                page.append({ item.node, QRectF(left, y, width, h), item.inherited, row, to });
                y += h;
                row = to;
                if (row < rows)
                    newPage();
            } while (row < rows);
            continue;
        }
        const QSizeF s = engine.measure(item.node, width, item.inherited);
        // Such a gap separates items on one page and has no use at a break. It vanishes at the top
        // of a page, and where it does not fit, the page ends there and the next item starts the
        // new one. As the last item it starts no page, which would stay blank.
        if (const auto *gap = std::get_if<GapNode>(&item.node->v); gap && gap->dropAtBreak) {
            if (page.isEmpty() || y + s.height() > end + 0.001) {
                if (!page.isEmpty() && !last)
                    newPage();
                continue;
            }
        }
        // Moves the item to a new page if it does not fit, then tests again; what is too tall even
        // for an empty page is an error, since only tables are split.
        if (y + s.height() > end + 0.001 && !page.isEmpty())
            newPage();
        if (y + s.height() > end + 0.001)
            throw PrintError(PrintError::Kind::Layout,
                u"an element %1 points high does not fit a page of %2"_s.arg(s.height()).arg(end - y));
        page.append(
            { item.node, QRectF(left + alignOffset(item.align, width - s.width()), y, s.width(), s.height()),
                item.inherited });
        y += s.height();
    }
    // The last page is added without a test for content, so an empty set still gives one page with
    // its header and footer.
    out.content.append(page);
    return out;
}

} // namespace

// Works in two passes because headers and footers may show the total number of pages. The first
// pass flows all sets with just the header and footer heights taken into account; the second
// builds the real nodes and places them. Numbering runs on across the sets.
LaidOutDocument layOut(const Document &document, const Fonts &fonts)
{
    const Engine engine(fonts);
    struct Flowed
    {
        // Points into document.pageSets, which stays unchanged while this function runs.
        const PageSet *set;
        SetPages pages;
        double headerHeight;
        double footerHeight;
    };
    QList<Flowed> flowed;
    for (const PageSet &set : document.pageSets) {
        const PageFormat &f = set.format;
        const double width = std::max(1.0, f.width - f.margins.left - f.margins.right);
        // The header and footer may show the page text or not: room for the taller.
        const auto height = [&](const std::function<NodePtr(const PageContext &)> &build) {
            if (!build)
                return 0.0;
            // These two contexts alone decide the height kept free. A header or footer that grows
            // taller on other pages gets no more room, so its height should not depend on the
            // number. The builders are called again for the real pages and should have no side
            // effects.
            return std::max(engine.measure(build({ 1, 1 }), width, set.theme).height(),
                engine.measure(build({ 1, 2 }), width, set.theme).height());
        };
        const double header = height(set.header);
        const double footer = height(set.footer);
        // On A4 with 56.6929 margins, a header of 30 and a footer of 20, 841.8898 - 113.3858 - 50
        // leaves 678.504 points, starting at 86.6929.
        const double contentHeight = f.height - f.margins.top - f.margins.bottom - header - footer;
        if (contentHeight <= 0)
            throw PrintError(PrintError::Kind::Layout, u"the page leaves no room for content"_s);
        flowed.append({ &set, flow(engine, set, f.margins.top + header, contentHeight), header, footer });
    }
    int count = 0;
    for (const Flowed &f : flowed)
        count += int(f.pages.content.size());
    LaidOutDocument out { document.title, {} };
    int number = 0;
    for (const Flowed &f : flowed) {
        const PageFormat &format = f.set->format;
        const double width = std::max(1.0, format.width - format.margins.left - format.margins.right);
        for (const QList<Placed> &content : f.pages.content) {
            ++number;
            const PageContext context { number, count };
            LaidOutPage page { format, number, {} };
            // Items are painted in list order, so the background has to come first to lie beneath
            // the rest. It gets the whole sheet, margins included.
            if (f.set->background)
                page.items.append(
                    { f.set->background(context), QRectF(0, 0, format.width, format.height), f.set->theme });
            if (f.set->header)
                page.items.append({ f.set->header(context),
                    QRectF(format.margins.left, format.margins.top, width, f.headerHeight), f.set->theme });
            page.items.append(content);
            if (f.set->footer)
                page.items.append({ f.set->footer(context),
                    QRectF(format.margins.left, format.height - format.margins.bottom - f.footerHeight, width,
                        f.footerHeight),
                    f.set->theme });
            out.pages.append(page);
        }
    }
    return out;
}

// Draws in points, so a painter on a device with another resolution must be scaled by the caller.
void paintPage(QPainter &painter, const LaidOutPage &page, const Fonts &fonts)
{
    const Engine engine(fonts);
    for (const Placed &item : page.items) {
        // A row range marks a table placed by flow(), which may be one part of several. Painting
        // it through paint() would draw all its rows on each of its pages.
        if (const auto *table = item.node ? std::get_if<TableNode>(&item.node->v) : nullptr;
            table && item.rowFrom >= 0)
            engine.paintTable(painter, *table, item.rect, item.inherited, item.rowFrom, item.rowTo);
        else
            engine.paint(painter, item.node, item.rect, item.inherited);
    }
}

// Paints the pages into memory and then corrects the page sizes in the finished bytes. Throws for
// a document without pages, and passes on the errors raised while painting, such as a value that
// has no barcode.
QByteArray writePdf(const LaidOutDocument &document, const Fonts &fonts)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // One device unit becomes one point, the unit of the layout, so the painter needs no
        // scaling.
        writer.setResolution(72);
        writer.setTitle(document.title);
        writer.setCreator(u"Quorvel"_s);
        const auto pageSize = [](const PageFormat &f) {
            // ExactMatch keeps Qt from replacing the size with a standard one that is merely
            // close.
            return QPageSize(QSizeF(f.width, f.height), QPageSize::Point, QString(), QPageSize::ExactMatch);
        };
        if (document.pages.isEmpty())
            throw PrintError(PrintError::Kind::Layout, u"the document has no page"_s);
        // The first page exists as soon as the painter begins, so its size and margins must be set
        // before that.
        writer.setPageSize(pageSize(document.pages.first().format));
        // The margins are already part of the placed positions; the writer's own would shift
        // everything a second time.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            throw PrintError(PrintError::Kind::Layout, u"the PDF writer did not start"_s);
        painter.setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = 0; i < document.pages.size(); ++i) {
            const LaidOutPage &page = document.pages.at(i);
            if (i > 0) {
                // The size applies to pages started afterwards, so it has to be set before
                // newPage().
                writer.setPageSize(pageSize(page.format));
                writer.newPage();
            }
            paintPage(painter, page, fonts);
        }
        // Ending the painter completes the PDF. The enclosing block then destroys the writer and
        // the buffer, so that nothing else refers to bytes while the page boxes are edited.
        painter.end();
    }
    exactMediaBoxes(bytes, document.pages);
    return bytes;
}

} // namespace pdf
