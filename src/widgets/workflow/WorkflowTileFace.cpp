#include "widgets/workflow/WorkflowTileFace.h"

#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kMargin = 12;
constexpr double kChipTop = 10;
constexpr double kChipHeight = 24;
constexpr double kChipPadding = 8;
constexpr double kTitleTop = 12;
constexpr double kLineTop = 38;
// Between a left text and what stands right of it.
constexpr double kGap = 20;

const QColor kText(0x21, 0x21, 0x21);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kRule(0xE0, 0xE0, 0xE0);

QString elided(const QFont &font, const QString &text, double width)
{
    if (text.isEmpty() || width <= 0)
        return {};
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

} // namespace

WorkflowTileFace::WorkflowTileFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setOpaquePainting(true);
    setFillColor(Qt::white);
    m_textFont.setPixelSize(14);
    m_amountFont = m_textFont;
    m_amountFont.setBold(true);
    m_titleFont = m_amountFont;
    m_titleFont.setPixelSize(16);
    m_statusFont.setPixelSize(12);
    connect(this, &WorkflowTileFace::changed, this, [this] { update(); });
}

void WorkflowTileFace::paint(QPainter *painter)
{
    m_painted.clear();
    const double w = width();
    const double h = height();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->fillRect(QRectF(0, h - 1, w, 1), kRule);

    const double chipWidth = laidout::width(m_statusFont, m_status) + 2 * kChipPadding;
    const double chipX = w - kMargin - chipWidth;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_statusColor);
    painter->drawRoundedRect(
        QRectF(chipX, kChipTop, chipWidth, kChipHeight), kChipHeight / 2, kChipHeight / 2);

    const QString title = elided(m_titleFont, m_title, chipX - kGap - kMargin);
    laidout::paint(painter, m_titleFont, kText, kMargin, kTitleTop, title);
    const double amountWidth = laidout::width(m_amountFont, m_amount);
    const double amountX = w - kMargin - amountWidth;
    const QString subtitle = elided(m_textFont, m_subtitle, amountX - kGap - kMargin);
    laidout::paint(painter, m_textFont, kGrey, kMargin, kLineTop, subtitle);
    laidout::paint(painter, m_statusFont, Qt::white, chipX + kChipPadding,
        kChipTop + (kChipHeight - laidout::height(m_statusFont)) / 2, m_status);
    laidout::paint(painter, m_amountFont, kText, amountX, kLineTop, m_amount);
    m_painted = { title, subtitle, m_status, m_amount };
}

#include "moc_WorkflowTileFace.cpp"
