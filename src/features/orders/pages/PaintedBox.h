#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The rounded boxes of the orders' painted rows, drawn as the software scene
// graph draws a Rectangle: the radius cut to whole pixels and to half the
// shorter side, painted once into a picture of the box's size in whole
// pixels (kept for every row), which is copied at the box's place.
namespace paintedbox {

// Device pixels to a pixel of the row: a painted item's picture is its size
// times the window's pixel ratio, with the painter scaled to it.
double scaleOf(const QPainter *painter);

void paint(QPainter *painter, const QRectF &box, double radius, const QColor &color);

} // namespace paintedbox
