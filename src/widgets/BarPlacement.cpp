#include "widgets/BarPlacement.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

void collectButtons(QQuickItem *item, const QQuickItem *skip, const QRectF &shown, QList<QRectF> &out)
{
    if (!item || item == skip || !item->isVisible() || item->opacity() <= 0 || !item->isEnabled())
        return;
    const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // A clipped item shows nothing of its children outside it.
    const QRectF seen = item->clip() ? shown.intersected(own) : shown;
    if (seen.isEmpty())
        return;
    // Buttons, and the press areas of the program's own rows and entries.
    if ((item->inherits("QQuickAbstractButton") || item->inherits("QQuickMouseArea"))
        && (item->acceptedMouseButtons() & Qt::LeftButton)) {
        const QRectF button = own.intersected(seen);
        // An area over a whole page or sheet (a tap that closes a keyboard,
        // the mouse's back button) is no control the bars could stand off.
        if (!button.isEmpty() && button.height() < shown.height() / 3)
            out.append(button);
        return;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectButtons(child, skip, seen, out);
}

} // namespace

double BarPlacement::lift(
    const QList<QRectF> &buttons, const QSizeF &window, double width, double height, double margin)
{
    const double left = (window.width() - width) / 2;
    const double cap = window.height() * 0.4;
    double lifted = 0;
    // A control the bars would cover puts them above it; there they may
    // cover another, higher one, so again until none is covered.
    for (;;) {
        const QRectF bars(left, window.height() - margin - lifted - height, width, height);
        double above = lifted;
        for (const QRectF &b : buttons) {
            if (b.intersects(bars))
                above = std::max(above, window.height() - margin - b.top() + 8);
        }
        if (above == lifted)
            return lifted;
        // No clear place low enough (a page of tappable cards): the foot, as
        // the bars stood.
        if (above > cap)
            return 0;
        lifted = above;
    }
}

double BarPlacement::lift(QQuickItem *skip, double width, double height, double margin)
{
    QQuickWindow *window = skip ? skip->window() : nullptr;
    if (!window)
        return 0;
    const QRectF shown(QPointF(0, 0), QSizeF(window->size()));
    QList<QRectF> buttons;
    collectButtons(window->contentItem(), skip, shown, buttons);
    return lift(buttons, QSizeF(window->size()), width, height, margin);
}

#include "moc_BarPlacement.cpp"
