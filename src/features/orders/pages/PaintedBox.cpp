/*
 * Draws a rounded box by copying a picture kept in a static cache under its colour, corner, scale
 * and size.
 */
#include "features/orders/pages/PaintedBox.h"

#include "widgets/DrawnCache.h"
#include "widgets/DrawnImages.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QtMath>

namespace paintedbox {

double scaleOf(const QPainter *painter)
{
    return painter->device()->devicePixelRatioF() * painter->transform().m11();
}

void paint(QPainter *painter, const QRectF &box, double radius, const QColor &color)
{
    static DrawnCache boxes(256 * 1024);
    const double scale = scaleOf(painter);
    const QSize size(qCeil(box.width()), qCeil(box.height()));
    // Half the shorter side caps the radius before it is cut down: a 55 by 55 box asked for 27.5
    // gets 27.
    const int corner = qFloor(qMin(qMin(size.width(), size.height()) * 0.5, radius));
    const QString id = QStringLiteral("orderbox/%1/%2/%3").arg(color.rgba(), 0, 16).arg(corner).arg(scale);
    const QImage picture = boxes.take(id, size, [&] {
        QImage out = DrawnImages::boxPicture((QSizeF(size) * scale).toSize(), color, corner * scale);
        // With its ratio set, the enlarged picture is drawn at the box's own size.
        out.setDevicePixelRatio(scale);
        return out;
    });
    painter->drawImage(box.topLeft(), picture);
}

} // namespace paintedbox
