#include "widgets/tiles/SmallTileFace.h"

#include "widgets/DrawnCache.h"
#include "widgets/DrawnImages.h"
#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTitleLines = 2;
// Between the price and the original price.
constexpr double kPriceSpacing = 4;

// The direction a Text item takes from its text.
Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Where an item of `size` anchored to the middle of a box of `room` starts,
// as anchors place it: whole pixels from the box's middle.
double centred(double room, double size)
{
    const int whole = int(size);
    return room / 2 - (whole % 2 ? (size + 1) / 2 : size / 2);
}

// The height of a line of `font` as a Text item of one line takes it.
double lineHeight(const QFont &font, const QString &text)
{
    return std::ceil(laidout::textLine(font, text.isEmpty() ? QStringLiteral(" ") : text).height);
}

} // namespace

SmallTileFace::SmallTileFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    m_priceFont.setPixelSize(14);
    m_priceFont.setWeight(QFont::DemiBold);
    m_originalFont.setPixelSize(12);
    m_originalFont.setWeight(QFont::Light);
    m_titleFont.setPixelSize(14);
    m_heartFont.setPixelSize(24);
    m_chatFont.setPixelSize(18);
    measureRow();
    layOutTitle();
    fitHeight();
    connect(this, &SmallTileFace::actionsChanged, this, [this] { update(); });
}

void SmallTileFace::setPriceText(const QString &text)
{
    if (text == m_priceText)
        return;
    m_priceText = text;
    retext(true, false);
}

void SmallTileFace::setOriginalText(const QString &text)
{
    if (text == m_originalText)
        return;
    m_originalText = text;
    retext(m_reduced, false);
}

void SmallTileFace::setReduced(bool reduced)
{
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    retext(true, false);
}

void SmallTileFace::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    retext(false, true);
}

void SmallTileFace::retext(bool row, bool title)
{
    if (row)
        measureRow();
    if (title)
        layOutTitle();
    if (row || title) {
        fitHeight();
        update();
    }
    Q_EMIT textsChanged();
}

void SmallTileFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        layOutTitle();
        fitHeight();
        update();
    }
}

QString SmallTileFace::spoken() const
{
    QStringList parts { m_priceText };
    if (m_reduced)
        parts.append(m_originalText);
    parts.append(m_title);
    return parts.join(u'\n');
}

void SmallTileFace::measureRow()
{
    // The price row is as high as its higher text; the original price
    // counts only when shown.
    double row = lineHeight(m_priceFont, m_priceText);
    if (m_reduced)
        row = std::max(row, lineHeight(m_originalFont, m_originalText));
    m_titleTop = kInset + row + kGap;
}

void SmallTileFace::fitHeight()
{
    setImplicitHeight(m_titleTop + std::ceil(m_titleHeight));
}

void SmallTileFace::layOutTitle()
{
    // The title wrapped at words (within a word where one is wider than the
    // room), its last line shown taking the rest of the text, elided.
    const double room = width() - 2 * kInset;
    QStringList lines;
    double height = 0;
    if (room > 0 && !m_title.isEmpty()) {
        QTextLayout layout(m_title, m_titleFont);
        // One line more than shown: the last one shown is elided over it.
        laidout::wrap(layout, room, kTitleLines + 1, directionOf(m_title));
        for (int i = 0; i < std::min(layout.lineCount(), kTitleLines); ++i) {
            const QTextLine line = layout.lineAt(i);
            QString text = m_title.mid(line.textStart(), line.textLength());
            if (i == kTitleLines - 1 && layout.lineCount() > kTitleLines) {
                // As a Text elides: this line and the next one laid out,
                // cut to the room.
                const QTextLine next = layout.lineAt(i + 1);
                text = QFontMetricsF(m_titleFont)
                           .elidedText(m_title.mid(line.textStart(), line.textLength() + next.textLength()),
                               Qt::ElideRight, room);
                // The ellipsis follows the last word shown, without the
                // spaces after it.
                qsizetype at = text.size() - 1;
                while (at > 0 && text.at(at - 1).isSpace())
                    text.remove(--at, 1);
            }
            lines.append(text);
            height += line.height();
        }
    } else {
        lines.append(m_title);
        height = laidout::textLine(m_titleFont, QStringLiteral(" ")).height;
    }
    m_titleHeight = height;
    // Laid out for painting as a Text item lays out each line.
    const Qt::LayoutDirection direction = directionOf(m_title);
    m_laidLines.clear();
    m_laidLines.reserve(lines.size());
    for (const QString &text : std::as_const(lines))
        m_laidLines.append(laidout::TextLine(text, m_titleFont, direction, room));
    const bool moved = lines != m_lines;
    m_lines = lines;
    if (moved)
        Q_EMIT laidOut();
}

void SmallTileFace::paint(QPainter *painter)
{
    painter->setPen(QColor(Qt::black));
    const laidout::TextLine &price = laidout::textLine(m_priceFont, m_priceText);
    price.paint(painter, QPointF(kInset, kInset));
    if (m_reduced && !m_originalText.isEmpty()) {
        // Struck through as the scene graph strikes a Text: a line of the
        // font's thickness across the text, at the font's strike-out height
        // over the baseline (the glyphs themselves drawn plain).
        const QColor red(Qt::red);
        const double x = kInset + price.width + kPriceSpacing;
        const laidout::TextLine &original = laidout::textLine(m_originalFont, m_originalText);
        painter->setPen(red);
        original.paint(painter, QPointF(x, kInset));
        const QFontMetricsF metrics(m_originalFont);
        const double thickness = std::max(1.0, std::round(metrics.lineWidth()));
        const double y = std::round(kInset + metrics.ascent() - metrics.strikeOutPos());
        painter->fillRect(QRectF(x, y, std::ceil(original.width), thickness), red);
    }

    painter->setPen(QColor(Qt::black));
    double y = m_titleTop;
    for (const laidout::TextLine &line : std::as_const(m_laidLines)) {
        line.paint(painter, QPointF(kInset, y));
        y += line.height;
    }
    if (m_actionsTop >= 0)
        paintActions(painter);
}

void SmallTileFace::paintActions(QPainter *painter) const
{
    const double left = kInset;
    const double right = width() - kInset;
    const double top = m_actionsTop;
    if (m_buys) {
        // The button's cart, drawn at the screen's pixels as the button's
        // picture is read.
        // Drawn once for every face of its colour and size: filling the
        // outline cost more than the rest of a face's painting.
        static DrawnCache carts(64 * 1024);
        const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const int side = int(std::round(kCartIcon * ratio));
        const QImage cart = carts.take(u"smallcart/"_s + QString::number(m_accent.rgba(), 16),
            QSize(side, side),
            [&] { return DrawnImages::iconPicture(QStringLiteral("cart"), m_accent, QSize(side, side)); });
        painter->drawImage(QRectF(left + 4, top + (kCartBox - kCartIcon) / 2, kCartIcon, kCartIcon), cart);
    }
    painter->setPen(m_accent);
    // The heart in the middle of its box, at the box's top; the chat bubble
    // at the end of its box, in its middle.
    const double wishLeft = right - kWishWidth - kChatBox;
    const laidout::TextLine &heart
        = laidout::textLine(m_heartFont, m_wished ? QStringLiteral("\u2665") : QStringLiteral("\u2661"));
    heart.paint(painter, QPointF(wishLeft + centred(kWishWidth, heart.width), top));
    const laidout::TextLine &chat = laidout::textLine(m_chatFont, QStringLiteral("\u2709"));
    chat.paint(painter, QPointF(right - chat.width, top + centred(kChatBox, chat.height)));
}

#include "moc_SmallTileFace.cpp"
