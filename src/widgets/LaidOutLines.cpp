#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace laidout {

namespace {

// Laid-out lines of one font by text. Kept per thread, as a threaded scene
// graph paints on its render thread, and dropped whole once it grows past a
// screenful of lists.
struct LaidOutLines
{
    static constexpr qsizetype kMaxLines = 1024;
    QFont font;
    QHash<QString, QStaticText> lines;
};

// The lines of `font`. The few fonts painted items draw with are found by
// comparing fonts, most often the very font asked last (a copy, compared by
// its shared data): a font's key spells out every attribute as text, which
// at each line drawn cost as much as drawing it.
LaidOutLines &linesOf(const QFont &font)
{
    thread_local std::vector<std::unique_ptr<LaidOutLines>> byFont;
    for (size_t i = 0; i < byFont.size(); ++i) {
        if (byFont[i]->font == font) {
            // The fonts asked most stay in front.
            if (i > 0)
                std::swap(byFont[i], byFont[i - 1]);
            return *byFont[i > 0 ? i - 1 : 0];
        }
    }
    byFont.push_back(std::make_unique<LaidOutLines>());
    byFont.back()->font = font;
    return *byFont.back();
}

} // namespace

const QStaticText &line(const QFont &font, const QString &text)
{
    LaidOutLines &cache = linesOf(font);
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
