#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QStaticText;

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

} // namespace laidout
