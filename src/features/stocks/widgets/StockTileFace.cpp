/*
 * Paints a stock tile's texts and branch badge from its feed, and gives the places and widths the
 * tile needs for its buttons. A changed feed, label, colour or font arrives as contentChanged or
 * buttonsChanged, and both ask for a new paint. The measuring methods and paint() share the same
 * fonts, paddings and row heights, so a change to one must be made in the other, or the hit areas
 * leave the painted text.
 */
#include "features/stocks/widgets/StockTileFace.h"

#include "features/stocks/widgets/StockTileFeed.h"
#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

StockTileFace::StockTileFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Builds the fonts for the default family. The early return in setFontFamily() does not stop
    // this first call, because the text font has no pixel size of 14 yet.
    setFontFamily(QString());
    // update() only schedules a paint, so several properties set in a row can share one.
    connect(this, &StockTileFace::contentChanged, this, [this] { update(); });
    connect(this, &StockTileFace::buttonsChanged, this, [this] { update(); });
}

void StockTileFace::setFeed(StockTileFeed *feed)
{
    if (feed == m_feed)
        return;
    // Without this the former feed would go on repainting a tile that shows another stock.
    if (m_feed)
        disconnect(m_feed, nullptr, this, nullptr);
    m_feed = feed;
    // The assets' count is in its button, whose width the tile's hit area
    // follows.
    if (m_feed)
        connect(m_feed, &StockTileFeed::changed, this, &StockTileFace::buttonsChanged);
    Q_EMIT feedChanged();
    Q_EMIT buttonsChanged();
}

void StockTileFace::setFontFamily(const QString &family)
{
    if (family == m_family && m_textFont.pixelSize() == 14)
        return;
    m_family = family;
    m_textFont = QFont();
    if (!family.isEmpty())
        m_textFont.setFamilies({ family });
    m_textFont.setPixelSize(14);
    m_titleFont = m_textFont;
    m_titleFont.setBold(true);
    m_buttonFont = m_textFont;
    m_buttonFont.setWeight(QFont::Medium);
    m_buttonFont.setCapitalization(QFont::AllUppercase);
    m_badgeFont = m_textFont;
    m_badgeFont.setPixelSize(10);
    Q_EMIT contentChanged();
    // The button widths are measured with the button font, so they change with the family too.
    Q_EMIT buttonsChanged();
}

QString StockTileFace::assetsText() const
{
    return m_assetsLabel + u' ' + QString::number(m_feed ? m_feed->assetsCount() : 0);
}

// The title ends 12 before the right edge: a tile 300 wide with its text at 74 leaves 214, and a
// longer title is cut with an ellipsis.
QString StockTileFace::elidedTitle() const
{
    if (!m_feed || m_feed->title().isEmpty())
        return {};
    return QFontMetricsF(m_titleFont).elidedText(m_feed->title(), Qt::ElideRight, width() - m_textX - 12);
}

const QColor &StockTileFace::levelColor() const
{
    const QString state = m_feed ? m_feed->levelState() : QString();
    if (state == u"OUT")
        return m_outOfStockColor;
    if (state == u"LOW")
        return m_lowColor;
    // Any state other than OUT and LOW, and a missing feed, takes the in-stock colour.
    return m_inStockColor;
}

// Starts at 52 and adds 22 for each optional row: 52 with history text and no supply lines, 74
// with one of the two rows, 96 with both. paint() advances rowY by the same conditions.
double StockTileFace::buttonsY() const
{
    double y = linesY();
    if (m_feed && m_feed->hasLines())
        y += kRowHeight;
    if (m_historyText.isEmpty())
        y += kRowHeight;
    return y;
}

double StockTileFace::assetsWidth() const
{
    return laidout::width(m_buttonFont, assetsText()) + 2 * kButtonPadding;
}

double StockTileFace::historyWidth() const
{
    return m_historyText.isEmpty() ? 0 : laidout::width(m_buttonFont, m_historyText) + 2 * kButtonPadding;
}

void StockTileFace::paint(QPainter *painter)
{
    // Emptied before the feed is tested, so texts() holds nothing after a paint without a feed.
    m_painted.clear();
    if (!m_feed)
        return;
    const StockTileFeed &feed = *m_feed;
    // Notes each text that is not empty for texts(), and returns the painted width so the next
    // text can be placed after it.
    const auto drawLine
        = [this, painter](const QFont &font, const QColor &color, double x, double top, const QString &text) {
              if (!text.isEmpty())
                  m_painted.append(text);
              return laidout::paint(painter, font, color, x, top, text);
          };
    const double w = width();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const QString &branch = feed.warehouseCode();
    if (m_showPicture && !branch.isEmpty()) {
        // The picture is 50 square at 12 from the left, centred in height.
        const double badgeWidth = laidout::width(m_badgeFont, branch) + 4;
        const double badgeHeight = laidout::height(m_badgeFont) + 4;
        const double pictureTop = (height() - 50) / 2;
        // The badge stands on the picture's foot, centred across it. A badge 31 wide leaves 9.5 on
        // each side, rounded to 10, so it starts at 22.
        const QRectF badge(
            12 + std::round((50 - badgeWidth) / 2), pictureTop + 50 - badgeHeight, badgeWidth, badgeHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_badgeColor);
        // Never more than half the shorter side: a badge 16 high gets a radius of 8 and fully
        // round ends.
        const double radius = std::min(12.0, std::min(badgeWidth, badgeHeight) / 2);
        painter->drawRoundedRect(badge, radius, radius);
        drawLine(m_badgeFont, Qt::white, badge.x() + 2, badge.y() + 2, branch);
    }

    const double textWidth = w - m_textX - 12;
    drawLine(m_titleFont, m_textColor, m_textX, 8, elidedTitle());

    const QColor &level = levelColor();
    const double levelWidth = drawLine(
        m_textFont, level, m_textX, 30, m_levelLabel + u' ' + QString::number(qint64(feed.level())));
    // Follows the level at a gap of 6, so it shifts as the level's number grows.
    drawLine(m_textFont, m_inStockColor, m_textX + levelWidth + 6, 30,
        m_inLabel + u' ' + QString::number(qint64(feed.stockIn())));
    const QString out = m_outLabel + u' ' + QString::number(qint64(feed.stockOut()));
    // Measured first, because the text is placed by its right end, 12 from the edge.
    drawLine(m_textFont, m_outOfStockColor, w - 12 - laidout::width(m_textFont, out), 30, out);

    double rowY = linesY();
    if (feed.hasLines()) {
        // Starts kMarkWidth further right to leave room for the mark the tile draws.
        drawLine(m_textFont, m_outOfStockColor, m_textX + kMarkWidth, rowY,
            m_linesLabel + u' ' + QString::number(qint64(feed.linesLeft())));
        rowY += kRowHeight;
    }
    if (m_historyText.isEmpty()) {
        drawLine(m_textFont, level, m_textX, rowY, m_valueLabel + u' ' + feed.value());
        const QString sales = m_salesLabel + u' ' + feed.sales();
        // The text column's left and width add up to 12 from the right edge, so the sales end
        // under the "out" figure.
        drawLine(
            m_textFont, m_textColor, m_textX + textWidth - laidout::width(m_textFont, sales), rowY, sales);
    }

    // Centres the text in the button's height: a text 20 high starts 12 below the button's top.
    const double buttonTop = buttonsY() + (kButtonHeight - laidout::height(m_buttonFont)) / 2;
    drawLine(m_buttonFont, m_textColor, m_textX + kButtonPadding, buttonTop, assetsText());
    // The button ends 4 from the right edge and its padding is 8, so its text also ends 12 from
    // the edge, in line with the figures above.
    if (!m_historyText.isEmpty())
        drawLine(
            m_buttonFont, m_textColor, w - 4 - historyWidth() + kButtonPadding, buttonTop, m_historyText);
}

#include "moc_StockTileFace.cpp"
