#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QStaticText;
class QTextLayout;

// Lines of text laid out once and drawn by painted items (list tiles drawn
// as one picture), as a Text item lays out a line of plain text.
namespace laidout {

// `text` laid out in `font`. Most of a list's short texts recur from tile
// to tile ("In: 0", a status, an amount), so a cell given another record
// mostly draws lines laid out before.
const QStaticText &line(const QFont &font, const QString &text);
// The width of `text` in `font`, rounded up; 0 for no text.
double width(const QFont &font, const QString &text);
// The height of a line of `font`, rounded up.
double height(const QFont &font);
// Draws `text` with its box's top-left at `x`, `top`; returns the box's
// width.
double paint(
    QPainter *painter, const QFont &font, const QColor &color, double x, double top, const QString &text);

// One line of plain text laid out as a Text item lays it out, so that it
// draws the Text's pixels: in the direction `direction`, aligned to its
// start in `room` (its own width when no room is given), its glyph runs
// kept.
struct TextLine
{
    TextLine() = default;
    TextLine(const QString &text, const QFont &font, Qt::LayoutDirection direction = Qt::LeftToRight,
        double room = -1);
    // Draws the line with its box's top-left at `at`, in the pen's colour.
    void paint(QPainter *painter, const QPointF &at) const;

    QList<QGlyphRun> runs;
    // The text's natural width, which may be more than the room.
    double width = 0;
    double height = 0;

    static constexpr double kNoRoom = 1e6;
};

// Lays out `layout`'s text as a wrapping Text item does: at words, within a
// word wider than `room`, in the direction `direction`, at most `lines` lines
// of `room` stacked from 0. The lines are read with `layout.lineAt()`.
void wrap(QTextLayout &layout, double room, int lines, Qt::LayoutDirection direction = Qt::LeftToRight);

// `text` in `font` as a Text item lays it out, kept as line()'s lines are.
const TextLine &textLine(const QFont &font, const QString &text);

} // namespace laidout
