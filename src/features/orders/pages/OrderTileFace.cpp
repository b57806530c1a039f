#include "features/orders/pages/OrderTileFace.h"

#include "features/orders/pages/PaintedBox.h"
#include "widgets/DrawnCache.h"
#include "widgets/DrawnImages.h"
#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kTitleTop = 12;
constexpr double kSubtitleTop = 34;
constexpr int kSubtitleLines = 2;
// The room between the subtitle and the chip.
constexpr double kSubtitleGap = 10;
// The chip's padding around its text, across and down.
constexpr double kChipPadX = 20;
constexpr double kChipPadY = 8;
constexpr double kPerson = 28;

const QColor kTitle(0x21, 0x21, 0x21);
const QColor kGrey(0x80, 0x80, 0x80);

// Each item's colours, light and dark.
QColor backgroundOf(bool dark)
{
    return dark ? QColor(0x30, 0x30, 0x30) : QColor(Qt::white);
}
QColor ruleOf(bool dark)
{
    return dark ? QColor(0x50, 0x50, 0x50) : QColor(0xE0, 0xE0, 0xE0);
}
QColor circleOf(bool dark)
{
    return dark ? QColor(0x42, 0x42, 0x42) : QColor(0xEE, 0xEE, 0xEE);
}

// The person of a customer without a photo, grey, at the row's scale.
QImage personPicture(double scale)
{
    static DrawnCache people(64 * 1024);
    const QSize size = (QSizeF(kPerson, kPerson) * scale).toSize();
    return people.take(QStringLiteral("orderperson"), size, [&] {
        QImage out = DrawnImages::iconPicture(QStringLiteral("person"), QColor(u"grey"), size);
        out.setDevicePixelRatio(scale);
        return out;
    });
}

} // namespace

OrderTileFace::OrderTileFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    m_titleFont.setPixelSize(16);
    m_titleFont.setBold(true);
    m_subtitleFont.setPixelSize(12);
    m_statusFont.setPixelSize(13);
    m_statusFont.setWeight(QFont::Medium);
    connect(this, &OrderTileFace::textsChanged, this, [this] { update(); });
    connect(this, &OrderTileFace::lookChanged, this, [this] { update(); });
}

void OrderTileFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

double OrderTileFace::titleWidth() const
{
    return m_title.isEmpty() ? 0 : laidout::textLine(m_titleFont, m_title).width;
}

QString OrderTileFace::spoken() const
{
    return QStringList { m_title, m_subtitle, m_statusText }.join(u'\n');
}

QRectF OrderTileFace::chip() const
{
    const laidout::TextLine &status = laidout::textLine(m_statusFont, m_statusText);
    const double w = status.width + kChipPadX;
    const double h = status.height + kChipPadY;
    // Centred in height on a whole pixel, as anchors centre an item.
    return QRectF(width() - kMargin - w, std::round((height() - h) / 2), w, h);
}

void OrderTileFace::paint(QPainter *painter)
{
    m_painted.clear();
    const double w = width();
    const double h = height();
    painter->fillRect(QRectF(0, 0, w, h), backgroundOf(m_dark));
    painter->fillRect(QRectF(0, h - 1, w, 1), ruleOf(m_dark));

    paintedbox::paint(painter, QRectF(kMargin, kMargin, kAvatar, kAvatar), kAvatar / 2, circleOf(m_dark));
    if (m_showPerson) {
        const double at = kMargin + std::round((kAvatar - kPerson) / 2);
        painter->drawImage(QPointF(at, at), personPicture(paintedbox::scaleOf(painter)));
    }

    const QRectF box = chip();
    QColor shade = m_statusColor;
    shade.setAlphaF(0.2f);
    paintedbox::paint(painter, box, box.height() / 2, shade);

    painter->setPen(m_dark ? QColor(Qt::white) : kTitle);
    if (!m_title.isEmpty()) {
        laidout::textLine(m_titleFont, m_title).paint(painter, QPointF(kTextX, kTitleTop));
        m_painted.append(m_title);
    }

    // The subtitle's lines in the direction of the whole text, each elided
    // at its end to the room left of the chip; a line beyond the last shown
    // ends the last one with an ellipsis.
    const double room = box.x() - kSubtitleGap - kTextX;
    const QString subtitle = m_subtitle.isEmpty() ? QStringLiteral(" ") : m_subtitle;
    const Qt::LayoutDirection direction = subtitle.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const QStringList lines = subtitle.split(u'\n');
    const QFontMetricsF metrics(m_subtitleFont);
    painter->setPen(kGrey);
    double y = 0;
    for (qsizetype i = 0; i < lines.size() && i < kSubtitleLines; ++i) {
        QString text = lines.at(i);
        const bool cut = i == kSubtitleLines - 1 && lines.size() > kSubtitleLines;
        if (cut)
            text = metrics.elidedText(text + QChar(0x2026), Qt::ElideRight, room);
        laidout::TextLine line(text, m_subtitleFont, direction, room);
        if (!cut && room > 0 && line.width > room) {
            text = metrics.elidedText(text, Qt::ElideRight, room);
            line = laidout::TextLine(text, m_subtitleFont, direction, room);
        }
        line.paint(painter, QPointF(kTextX, kSubtitleTop + y));
        y += line.height;
        m_painted.append(text);
    }

    // The status, centred in its chip (whose size is the text's and its
    // padding, so the centre falls on whole pixels).
    painter->setPen(m_statusColor);
    laidout::textLine(m_statusFont, m_statusText)
        .paint(painter, box.topLeft() + QPointF(kChipPadX / 2, kChipPadY / 2));
    m_painted.append(m_statusText);
}

#include "moc_OrderTileFace.cpp"
