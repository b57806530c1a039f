#include "widgets/ProductTileFace.h"

#include "core/format/Format.h"
#include "widgets/DescriptionModel.h"
#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The box's parts 4 apart, 6 in from its sides; the price column's 12.
constexpr double kBoxPadding = 6;
constexpr double kBoxSpacing = 4;
constexpr double kColumnSpacing = 12;
constexpr double kTagPadding = 4;

const QColor kBoxColor = QColor::fromRgbF(0, 0, 0, 0.38);
const QColor kBadgeColor(Qt::red);

// `text` broken at word boundaries into at most `maxLines` lines of `width`,
// the last elided when more would follow; line feeds start new lines.
QStringList wrapped(const QFont &font, const QString &text, double width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || width <= 0)
        return lines;
    const QFontMetricsF metrics(font);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size() && lines.size() < maxLines; ++p) {
        const QString &paragraph = paragraphs.at(p);
        // Most titles take one line: measured as the line drawn, they need
        // no breaking (but for the last line shown, which takes the rest).
        const bool last = lines.size() == maxLines - 1 && p + 1 < paragraphs.size();
        if (!paragraph.isEmpty() && !last && laidout::width(font, paragraph) <= width) {
            lines.append(paragraph.trimmed());
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (lines.size() == maxLines - 1) {
                // The last line shown takes the rest of the text, elided.
                QString rest = paragraph.mid(line.textStart());
                if (p + 1 < paragraphs.size())
                    rest += QLatin1Char(' ') + paragraphs.mid(p + 1).join(QLatin1Char(' '));
                lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
                break;
            }
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        if (paragraph.isEmpty() && lines.size() < maxLines)
            lines.append(QString());
    }
    return lines;
}

// A frame one pixel wide inside `box`, filled as a ring: stroking a rounded
// rectangle costs several times its fill.
void paintFrame(QPainter *painter, const QRectF &box, double radius, const QColor &color)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(box, radius, radius);
    ring.addRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter->fillPath(ring, color);
}

// The rounded shapes under a face's texts, each at the origin of a box of
// its size.
enum class Shape { Box, Badge, Tag };

void paintShape(QPainter *painter, Shape shape, const QRectF &box, const QColor &color)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    switch (shape) {
    case Shape::Box:
        painter->drawRoundedRect(box, 5, 5);
        break;
    case Shape::Badge:
        painter->drawRoundedRect(box, 4, 4);
        break;
    case Shape::Tag:
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        paintFrame(painter, box, 5.5, Qt::white);
        break;
    }
}

// `shape` of `size` and `color` at `scale` device pixels a point, drawn once
// and kept: a face given another product mostly repaints the shapes of the
// last one, whose antialiased corners were most of the repainting. Kept per
// thread, as a threaded scene graph paints on its render thread, and dropped
// whole past a few screenfuls of tiles.
const QImage &shapeImage(Shape shape, const QSizeF &size, double scale, const QColor &color)
{
    struct Kept
    {
        Shape shape;
        QSizeF size;
        double scale;
        QRgb color;
        QImage image;
    };
    static constexpr size_t kMaxKept = 32;
    thread_local std::vector<Kept> kept;
    const QRgb rgba = color.rgba();
    for (const Kept &k : kept) {
        if (k.shape == shape && k.size == size && k.scale == scale && k.color == rgba)
            return k.image;
    }
    if (kept.size() >= kMaxKept)
        kept.clear();
    QImage image(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintShape(&painter, shape, QRectF(QPointF(0, 0), size), color);
    painter.end();
    kept.push_back({ shape, size, scale, rgba, std::move(image) });
    return kept.back().image;
}

// Fills `box` with `shape`: from its kept picture, copied pixel for pixel,
// where the box stands on whole device pixels (as the face's boxes do) at an
// even scale, so that what is drawn is the shape drawn in place, to the
// pixel, on the face's clear picture; drawn in place otherwise.
void fillShape(QPainter *painter, Shape shape, const QRectF &box, const QColor &color)
{
    const QTransform transform = painter->transform();
    const QPointF at = transform.map(box.topLeft());
    const bool evenScale = transform.type() <= QTransform::TxScale && transform.m11() > 0
        && transform.m11() == transform.m22();
    if (!evenScale || at.x() != std::floor(at.x()) || at.y() != std::floor(at.y())) {
        paintShape(painter, shape, box, color);
        return;
    }
    const QImage &image = shapeImage(shape, box.size(), transform.m11(), color);
    painter->setTransform(QTransform());
    painter->drawImage(at, image);
    painter->setTransform(transform);
}

} // namespace

ProductTileFace::ProductTileFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    m_titleFont.setPixelSize(14);
    m_titleFont.setWeight(QFont::Medium);
    m_smallFont.setPixelSize(12);
    m_priceFont.setPixelSize(16);
    m_priceFont.setBold(true);
    m_originalFont.setPixelSize(15);
    m_originalFont.setStrikeOut(true);
    m_chatFont.setPixelSize(22);
    m_viewFont.setFamily(u"Roboto"_s);
    m_viewFont.setPixelSize(14);
    connect(this, &ProductTileFace::changed, this, &ProductTileFace::invalidate);
    polish();
}

void ProductTileFace::invalidate()
{
    m_stale = true;
    polish();
    update();
}

void ProductTileFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (m_part == Box && newGeometry.width() != oldGeometry.width())
        invalidate();
}

const ProductTileFace &ProductTileFace::fresh() const
{
    // Laying out changes no field a view set: only what is derived from them.
    if (m_stale)
        const_cast<ProductTileFace *>(this)->laidOutParts();
    return *this;
}

void ProductTileFace::updatePolish()
{
    fresh();
    if (m_part == Box)
        setImplicitHeight(m_implicitSize.height());
    else
        setImplicitSize(m_implicitSize.width(), m_implicitSize.height());
    // Most fields of another product lay out as the last did: the views
    // placed by the layout move only when it changed.
    const Layout now = layout();
    if (now != m_toldLayout) {
        m_toldLayout = now;
        Q_EMIT laidOut();
    }
    const Shown shownNow = shown();
    if (shownNow != m_toldShown) {
        m_toldShown = shownNow;
        Q_EMIT shownChanged();
    }
}

ProductTileFace::Layout ProductTileFace::layout() const
{
    return { m_titlePainted, m_titleRect, m_stockTop, m_categoriesRect, m_chatRect, m_viewRect };
}

ProductTileFace::Shown ProductTileFace::shown() const
{
    return { m_titleLines, m_shownCategories, m_badge, m_shownPrice, m_shownOriginal };
}

void ProductTileFace::laidOutParts()
{
    m_stale = false;
    m_badge = {};
    m_tag = {};
    m_shownPrice.clear();
    m_shownOriginal.clear();
    m_titleLines.clear();
    m_titleRect = {};
    m_categoriesRect = {};
    m_shownCategories.clear();
    m_box = {};
    m_chatRect = {};
    m_viewRect = {};
    if (m_part == Actions) {
        // The bubble 44 by 40; the button's frame inset 6 above and below,
        // its label 8 in from its sides; 5 between them.
        double x = 0;
        if (m_chatShown) {
            m_chatRect = QRectF(0, 0, 44, 40);
            x = m_chatRect.width() + 5;
        }
        m_viewRect
            = QRectF(x, 0, laidout::width(m_viewFont, m_viewLabel) + 16, laidout::height(m_viewFont) + 24);
        const double h = std::max(m_chatRect.height(), m_viewRect.height());
        m_chatRect.moveTop((h - m_chatRect.height()) / 2);
        m_viewRect.moveTop((h - m_viewRect.height()) / 2);
        m_implicitSize = QSizeF(m_viewRect.right(), h);
        return;
    }
    if (m_part == Prices) {
        double y = 0;
        if (m_reduced) {
            m_badge = QRectF(
                0, y, laidout::width(m_smallFont, m_reductionLabel) + 8, laidout::height(m_smallFont));
            y += m_badge.height() + kColumnSpacing;
        }
        if (m_priced) {
            m_shownPrice = formatPrice(u"XAF"_s, m_price);
            if (m_originalPrice > 0 && m_originalPrice != m_price)
                m_shownOriginal = formatPrice(u"XAF"_s, m_originalPrice);
            const double textWidth = std::max(
                laidout::width(m_priceFont, m_shownPrice), laidout::width(m_originalFont, m_shownOriginal));
            const double textHeight = laidout::height(m_priceFont)
                + (m_shownOriginal.isEmpty() ? 0 : laidout::height(m_originalFont));
            m_tag = QRectF(0, y, textWidth + 2 * kTagPadding, textHeight + 2 * kTagPadding);
        }
        m_implicitSize
            = QSizeF(std::max(m_badge.width(), m_tag.width()), std::max(m_badge.bottom(), m_tag.bottom()));
        return;
    }

    const double inner = std::max(0.0, width() - 2 * kBoxPadding);
    m_titlePainted = m_title.size() <= m_trimLength && DescriptionModel::items(m_title).isEmpty();
    if (m_titlePainted)
        m_titleLines = wrapped(m_titleFont, m_title, inner, 3);
    const double titleHeight
        = m_titlePainted ? m_titleLines.size() * laidout::height(m_titleFont) : m_titleItemHeight;
    double top = kBoxPadding;
    m_titleRect = QRectF(kBoxPadding, top, inner, titleHeight);
    top += titleHeight;
    if (m_stockHeight > 0) {
        m_stockTop = top + kBoxSpacing;
        top = m_stockTop + m_stockHeight;
    }
    if (!m_categories.isEmpty()) {
        m_shownCategories = QFontMetricsF(m_smallFont).elidedText(m_categories, Qt::ElideRight, inner);
        m_categoriesRect = QRectF(kBoxPadding, top + kBoxSpacing, inner, laidout::height(m_smallFont));
        top = m_categoriesRect.bottom();
    }
    m_box = QRectF(0, 0, width(), top + kBoxPadding);
    m_implicitSize = QSizeF(width(), m_box.height());
}

void ProductTileFace::paint(QPainter *painter)
{
    fresh();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    if (!m_badge.isEmpty()) {
        fillShape(painter, Shape::Badge, m_badge, kBadgeColor);
        laidout::paint(painter, m_smallFont, Qt::white, m_badge.left() + 4, m_badge.top(), m_reductionLabel);
    }
    if (!m_tag.isEmpty()) {
        fillShape(painter, Shape::Tag, m_tag, m_tagColor);
        const double x = m_tag.left() + kTagPadding;
        const double top = m_tag.top() + kTagPadding;
        laidout::paint(painter, m_priceFont, Qt::white, x, top, m_shownPrice);
        laidout::paint(
            painter, m_originalFont, Qt::white, x, top + laidout::height(m_priceFont), m_shownOriginal);
    }

    if (!m_viewRect.isEmpty()) {
        if (!m_chatRect.isEmpty()) {
            const QString bubble = u"\u2709"_s;
            laidout::paint(painter, m_chatFont, Qt::white,
                m_chatRect.right() - laidout::width(m_chatFont, bubble),
                m_chatRect.top() + (m_chatRect.height() - laidout::height(m_chatFont)) / 2, bubble);
        }
        paintFrame(painter, m_viewRect.adjusted(0, 6, 0, -6), 4.5, Qt::white);
        laidout::paint(
            painter, m_viewFont, Qt::white, m_viewRect.left() + 8, m_viewRect.top() + 12, m_viewLabel);
    }
    if (m_box.isEmpty())
        return;
    fillShape(painter, Shape::Box, m_box, kBoxColor);
    const double lineHeight = laidout::height(m_titleFont);
    // Centred, as the description widget sets a title.
    for (qsizetype i = 0; i < m_titleLines.size(); ++i) {
        const QString &line = m_titleLines.at(i);
        const double x = m_titleRect.left()
            + std::max(0.0, (m_titleRect.width() - laidout::width(m_titleFont, line)) / 2);
        laidout::paint(painter, m_titleFont, Qt::white, x, m_titleRect.top() + i * lineHeight, line);
    }
    if (!m_categoriesRect.isEmpty())
        laidout::paint(painter, m_smallFont, Qt::white, m_categoriesRect.left(), m_categoriesRect.top(),
            m_shownCategories);
}

#include "moc_ProductTileFace.cpp"
