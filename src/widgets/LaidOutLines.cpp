#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace laidout {

namespace {

// Laid-out lines of one font by text. Kept per thread, as a threaded scene
// graph paints on its render thread, and dropped whole once it grows past a
// screenful of lists.
template<class Line> struct LaidOutLines
{
    static constexpr qsizetype kMaxLines = 1024;
    QFont font;
    QHash<QString, Line> lines;
};

// The lines of `font`. The few fonts painted items draw with are found by
// comparing fonts, most often the very font asked last (a copy, compared by
// its shared data): a font's key spells out every attribute as text, which
// at each line drawn cost as much as drawing it.
template<class Line> LaidOutLines<Line> &linesOf(const QFont &font)
{
    thread_local std::vector<std::unique_ptr<LaidOutLines<Line>>> byFont;
    for (size_t i = 0; i < byFont.size(); ++i) {
        if (byFont[i]->font == font) {
            // The fonts asked most stay in front.
            if (i > 0)
                std::swap(byFont[i], byFont[i - 1]);
            return *byFont[i > 0 ? i - 1 : 0];
        }
    }
    byFont.push_back(std::make_unique<LaidOutLines<Line>>());
    byFont.back()->font = font;
    return *byFont.back();
}

// The kept line of `text` in `font`, or the one `lay` lays out, kept.
template<class Line, class Lay> const Line &kept(const QFont &font, const QString &text, Lay lay)
{
    LaidOutLines<Line> &cache = linesOf<Line>(font);
    if (cache.lines.size() >= LaidOutLines<Line>::kMaxLines)
        cache.lines.clear();
    auto found = cache.lines.find(text);
    if (found == cache.lines.end())
        found = cache.lines.insert(text, lay());
    return *found;
}

} // namespace

const QStaticText &line(const QFont &font, const QString &text)
{
    return kept<QStaticText>(font, text, [&] {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        return laid;
    });
}

void wrap(QTextLayout &layout, double room, int lines, Qt::LayoutDirection direction)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(room);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

TextLine::TextLine(const QString &text, const QFont &font, Qt::LayoutDirection direction, double room)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    option.setAlignment(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    // A line without room starts at its start whatever the width, but for a
    // right-to-left one, which ends at the width.
    laid.setLineWidth(room > 0 ? room : kNoRoom);
    width = laid.naturalTextWidth();
    height = laid.height();
    if (room <= 0 && direction == Qt::RightToLeft)
        laid.setLineWidth(width);
    layout.endLayout();
    runs = layout.glyphRuns();
}

void TextLine::paint(QPainter *painter, const QPointF &at) const
{
    for (const QGlyphRun &run : runs)
        painter->drawGlyphRun(at, run);
}

const TextLine &textLine(const QFont &font, const QString &text)
{
    return kept<TextLine>(font, text, [&] { return TextLine(text, font); });
}

double width(const QFont &font, const QString &text)
{
    return text.isEmpty() ? 0 : std::ceil(line(font, text).size().width());
}

double height(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.ascent() + metrics.descent());
}

double paint(
    QPainter *painter, const QFont &font, const QColor &color, double x, double top, const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QStaticText &laid = line(font, text);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawStaticText(QPointF(x, top), laid);
    return std::ceil(laid.size().width());
}

} // namespace laidout
