#pragma once

// How a message bar looks in a picture of its window: the colour of its box
// beside the text, and the colour among its title's pixels that stands
// furthest from that box (the text's own colour where the text is drawn).

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

struct BarLook
{
    QColor background;
    QColor text;

    // How far apart the two are, 0 to 765 (the sum of the channels'
    // differences): a readable bar keeps its text well apart.
    int contrast() const
    {
        return qAbs(background.red() - text.red()) + qAbs(background.green() - text.green())
            + qAbs(background.blue() - text.blue());
    }
};

// The look of `bar` (a "messageBar"), read from a grab of its window: the box
// in its inner margin halfway down, the text over its title's area.
inline BarLook barLook(QQuickWindow *window, QQuickItem *bar)
{
    BarLook look;
    if (!window || !bar)
        return look;
    const QImage shot = window->grabWindow();
    const qreal ratio = shot.devicePixelRatio();
    const auto pixel
        = [&](QPointF scene) { return shot.pixelColor(int(scene.x() * ratio), int(scene.y() * ratio)); };
    look.background = pixel(bar->mapToScene(QPointF(4, bar->height() / 2)));
    look.text = look.background;
    QQuickItem *title = nullptr;
    for (QQuickItem *child : bar->findChildren<QQuickItem *>())
        if (child->objectName() == QLatin1String("messageBarTitle"))
            title = child;
    if (!title)
        return look;
    const QRectF area = title->mapRectToScene(
        QRectF(0, 0, qMin(title->width(), title->property("contentWidth").toReal()), title->height()));
    int best = 0;
    for (qreal y = area.top(); y < area.bottom(); y += 1)
        for (qreal x = area.left(); x < area.right(); x += 1) {
            const QColor c = pixel(QPointF(x, y));
            const int apart = BarLook { look.background, c }.contrast();
            if (apart > best) {
                best = apart;
                look.text = c;
            }
        }
    return look;
}
