#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <cmath>

namespace laidout {

namespace {

// Laid-out lines of one font by text. Kept per thread, as a threaded scene
// graph paints on its render thread, and dropped whole once it grows past a
// screenful of lists.
struct LaidOutLines
{
    static constexpr qsizetype kMaxLines = 1024;
    QHash<QString, QStaticText> lines;
};

} // namespace

const QStaticText &line(const QFont &font, const QString &text)
{
    thread_local QHash<QString, LaidOutLines> byFont;
    LaidOutLines &cache = byFont[font.key()];
    if (cache.lines.size() >= LaidOutLines::kMaxLines)
        cache.lines.clear();
    auto found = cache.lines.find(text);
    if (found == cache.lines.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        found = cache.lines.insert(text, laid);
    }
    return *found;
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

double paint(QPainter *painter, const QFont &font, const QColor &color, double x, double top, const QString &text)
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
