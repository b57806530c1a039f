#pragma once

// Our PDF layout: a document is page sets, each with a page format, a theme,
// a header, a footer and a background built per page, and a list of content
// items that flow down the pages. A table breaks between its rows and
// repeats its header row; a breakable column breaks between its children;
// anything else moves whole to the next page. Laying out gives a model of
// placed items per page, which `writePdf` paints with QPainter on a
// QPdfWriter. Lengths are PDF points.
//
// Laying out and writing need a QGuiApplication (fonts and painting).

#include "platform/print/PrintError.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QPainter;

namespace pdf {

struct Edges
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    static Edges all(double v) { return { v, v, v, v }; }
    bool operator==(const Edges &) const = default;
};

struct PageFormat
{
    double width = 0;
    double height = 0;
    Edges margins;

    static PageFormat a3();
    static PageFormat a4();
    static PageFormat a5();
    static PageFormat a6();
    static PageFormat letter();
    static PageFormat roll57(double height);
    static PageFormat roll80(double height);
    PageFormat withMargins(const Edges &m) const
    {
        PageFormat f = *this;
        f.margins = m;
        return f;
    }
    bool operator==(const PageFormat &) const = default;
};

enum class Align { Start, Center, End, Justify };
enum class VAlign { Top, Center, Bottom };
enum class Spread { Start, Between, Around };

// A size of 0 and an invalid colour take the enclosing default text's.
struct TextStyle
{
    double size = 0;
    bool bold = false;
    bool italic = false;
    QColor color {};
    TextStyle over(const TextStyle &inherited) const;
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

struct TextNode
{
    QString text {};
    TextStyle style {};
    Align align = Align::Start;
    int maxLines = 0; // 0: as many as it takes
    bool fullWidth = false; // takes the whole width (and aligns inside it)
};
struct GapNode
{
    double width = 0;
    double height = 0;
    // Space between two items of a flowing page set that falls away where a
    // page breaks, so that a page never starts with it (grid rows).
    bool dropAtBreak = false;
};
// A band across the width with a line along its middle.
struct DividerNode
{
    QColor color = Qt::black;
    double height = 16;
    double thickness = 1;
};
// Fills the box it stands in: kept in proportion and centred, or stretched.
struct PictureNode
{
    QImage image {};
    bool stretch = false;
};
enum class Symbology { Code39, Code128, Qr };
struct BarcodeNode
{
    Symbology symbology = Symbology::Code128;
    QString data {};
    QColor color = Qt::black;
    bool textBelow = false; // the human-readable text under the bars
    TextStyle textStyle {};
    int qrLevel = 0; // 0 L, 1 M, 2 Q, 3 H
};
struct BoxNode
{
    NodePtr child {};
    Edges padding {};
    QColor fill {};
    double radius = 0;
    std::optional<double> width {};
    std::optional<double> height {};
    bool fullWidth = false;
    Align align = Align::Start; // the child across
    VAlign valign = VAlign::Top;
    QColor topLine {};
    QColor bottomLine {};
    double lineWidth = 1;
    std::optional<TextStyle> defaultText {};
};
struct ColumnNode
{
    QList<NodePtr> children {};
    Align align = Align::Start;
    bool breakable = false; // a top-level column may break between its children
    std::optional<TextStyle> defaultText {};
};
struct RowItem
{
    NodePtr node {};
    int flex = 0; // 0: its natural width
};
struct RowNode
{
    QList<RowItem> items {};
    Spread spread = Spread::Start;
    VAlign valign = VAlign::Center;
    std::optional<TextStyle> defaultText {};
};
// A child placed by its distances from the area's edges (see the layout
// notes in PdfLayout.cpp); children are clipped at the area's edges.
struct Positioned
{
    NodePtr node {};
    std::optional<double> left {};
    std::optional<double> right {};
    std::optional<double> top {};
    std::optional<double> bottom {};
};
struct StackNode
{
    QList<Positioned> children {};
    double height = 0;
};
struct TableNode
{
    QStringList header {};
    QList<QStringList> rows {};
    QList<double> widths {}; // in proportion
    QList<Align> aligns {};
    TextStyle headerStyle {};
    TextStyle cellStyle {};
    QColor headerFill {};
    double headerRadius = 0;
    Edges cellPadding = Edges::all(5);
    double minRowHeight = 25;
    QColor stripe {}; // even rows: a bottom line; odd rows: a fill and the line
    double stripeLine = 0.5;
    // When set, the rows' bottom lines take this colour (none when it is
    // invalid) and `stripe` only fills the odd rows.
    std::optional<QColor> rowLine {};
    QColor border {}; // the grid
    double borderWidth = 1;
};

struct Node
{
    std::variant<TextNode, GapNode, DividerNode, PictureNode, BarcodeNode, BoxNode, ColumnNode, RowNode,
        StackNode, TableNode>
        v;
};

template<class T> NodePtr make(T value)
{
    return std::make_shared<const Node>(Node { std::move(value) });
}

struct PageContext
{
    int pageNumber = 1; // over the whole document
    int pageCount = 1;
};

struct PageSet
{
    PageFormat format;
    TextStyle theme { .size = 12, .color = Qt::black };
    std::function<NodePtr(const PageContext &)> header {};
    std::function<NodePtr(const PageContext &)> footer {};
    std::function<NodePtr(const PageContext &)> background {}; // the whole page, margins ignored
    Edges contentPadding {};
    QList<NodePtr> content {};
};

struct Document
{
    QString title {};
    QList<PageSet> pageSets {};
};

constexpr int kMaxPagesPerSet = 20;

// A node placed on a page; a table slice holds rows [rowFrom, rowTo).
struct Placed
{
    NodePtr node {};
    QRectF rect;
    TextStyle inherited;
    int rowFrom = -1;
    int rowTo = -1;
};

struct LaidOutPage
{
    PageFormat format;
    int number = 1;
    QList<Placed> items;
    // Every text on the page, in painting order (table cells included).
    QStringList texts() const;
};

struct LaidOutDocument
{
    QString title;
    QList<LaidOutPage> pages;
};

// The faces texts are set in: Roboto regular, bold, italic and bold italic
// from `fontDir`, each face that cannot be loaded replaced by Helvetica.
class Fonts
{
public:
    static Fonts load(const QString &fontDir = defaultFontDir());
    static QString defaultFontDir();
    QString family(bool bold, bool italic) const;
    bool allLoaded() const;

private:
    QString m_families[4];
};

// Throws PrintError(Layout) for an item taller than a page and for a page
// set running over kMaxPagesPerSet pages.
LaidOutDocument layOut(const Document &document, const Fonts &fonts);
// Paints one laid-out page on any device of 72 dots an inch.
void paintPage(QPainter &painter, const LaidOutPage &page, const Fonts &fonts);
// Where a positioned child of `natural` size stands in `area`.
QRectF positionedRect(const Positioned &child, const QRectF &area, const QSizeF &natural);
// The PDF bytes; throws PrintError(Layout) when they cannot be written.
QByteArray writePdf(const LaidOutDocument &document, const Fonts &fonts);

} // namespace pdf
