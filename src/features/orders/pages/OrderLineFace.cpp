#include "features/orders/pages/OrderLineFace.h"

#include "features/orders/pages/PaintedBox.h"
#include "widgets/DrawnImages.h"
#include "widgets/LaidOutLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr int kTitleLines = 2;
// A row of the layouts the row's parts lie in spaces its items by 5.
constexpr double kLineSpacing = 5;
// The stepper's parts, from its left: the minus, the number's box, the
// plus, and the bin after the stepper.
constexpr double kButton = 48;
constexpr double kNumberX = 52;
constexpr double kNumberWidth = 28;
constexpr double kPlusX = 84;
constexpr double kBinX = 136;
constexpr double kNumberPixels = 16;
constexpr double kBadgePixels = 9;
constexpr double kBadgeRadius = 12;
constexpr double kRadius = 5;

const QString kMinus = QStringLiteral("\u2212");
const QString kPlus = QStringLiteral("+");
const QString kBin = QString::fromUcs4(U"\U0001F5D1");

// A Text item's size for a laid-out size: whole pixels, rounded up.
double whole(double size)
{
    return std::ceil(size);
}

} // namespace

OrderLineFace::OrderLineFace(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    // Laid out once made, then at each change: a row made at each scan is
    // handed a score of properties first.
    connect(this, &OrderLineFace::textsChanged, this, [this] {
        if (isComponentComplete())
            layOut();
        update();
    });
    connect(this, &OrderLineFace::lookChanged, this, [this] { update(); });
}

void OrderLineFace::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    layOut();
}

void OrderLineFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        layOut();
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QFont OrderLineFace::boldFont() const
{
    QFont bold = m_font;
    bold.setBold(true);
    return bold;
}

QFont OrderLineFace::buttonFont() const
{
    QFont button;
    button.setFamilies(m_font.families());
    button.setPixelSize(m_font.pixelSize() > 0 ? m_font.pixelSize() : 14);
    button.setWeight(QFont::Medium);
    button.setCapitalization(QFont::AllUppercase);
    return button;
}

void OrderLineFace::layOut()
{
    const auto before = std::make_tuple(m_columnX, m_columnWidth, m_titleTop, m_titleHeight, m_priceRowTop,
        m_lineTop, m_lineHeight, m_totalX, m_totalWidth, m_assetsTop, m_controlsX, m_rowHeight);
    const double contentWidth = width() - kMargin - m_rightPadding;
    const double pictureRoom = m_picture ? kPicture + kSpacing : 0;
    const double controlsRoom = m_controls ? kControls + kSpacing : 0;
    m_columnX = kMargin + pictureRoom;
    m_columnWidth = std::max(0.0, contentWidth - pictureRoom - controlsRoom);
    m_controlsX = kMargin + contentWidth - kControls;

    // The title's height: one line when it fits the column, else two (a
    // Text item's most for it). Its lines are laid out and shaped when
    // drawn, once, in the frame; a title on one line is the one its font
    // laid out for every row.
    const QFont bold = boldFont();
    double titleHeight = 0;
    if (m_columnWidth > 0 && !m_title.isEmpty()) {
        const laidout::TextLine &single = laidout::textLine(bold, m_title);
        titleHeight = (single.width <= m_columnWidth ? 1 : kTitleLines) * single.height;
    }
    m_titleDirty = true;
    const double textHeight
        = whole(laidout::textLine(bold, m_total.isEmpty() ? QStringLiteral(" ") : m_total).height);
    m_titleHeight = titleHeight > 0 ? whole(titleHeight) : textHeight;

    // The column from its top: the chip, the title, the price row, the
    // total's line and the assets, 4 apart.
    double column = 0;
    if (m_chipHeight > 0)
        column += m_chipHeight + kSpacing;
    const double title = column;
    column += m_titleHeight;
    double priceRow = column;
    if (m_priceRowHeight > 0) {
        column += kSpacing;
        priceRow = column;
        column += m_priceRowHeight;
    }
    column += kSpacing;
    const double line = column;
    m_lineHeight = std::max(textHeight, m_trailingHeight);
    column += m_lineHeight;
    double assets = column;
    if (m_assetsHeight > 0) {
        column += kSpacing;
        assets = column;
        column += m_assetsHeight;
    }
    // The column is centred on the row's content, the picture and the
    // controls at its top.
    double content = column;
    if (m_picture)
        content = std::max(content, kPicture);
    if (m_controls)
        content = std::max(content, kControlsHeight);
    const double top = kTop + std::round((content - column) / 2);
    m_titleTop = top + title;
    m_priceRowTop = top + priceRow;
    m_lineTop = top + line;
    m_assetsTop = top + assets;
    m_rowHeight = content + 2 * kTop;

    m_totalWidth = m_total.isEmpty() ? 0 : whole(laidout::textLine(bold, m_total).width);
    const double trailing = m_trailingWidth > 0 ? m_trailingWidth + kLineSpacing : 0;
    m_totalX = std::round(m_columnX + m_columnWidth - trailing - m_totalWidth);
    if (before
        != std::make_tuple(m_columnX, m_columnWidth, m_titleTop, m_titleHeight, m_priceRowTop, m_lineTop,
            m_lineHeight, m_totalX, m_totalWidth, m_assetsTop, m_controlsX, m_rowHeight))
        Q_EMIT laidOut();
}

void OrderLineFace::layOutTitle()
{
    // The title wrapped to the column at words (or anywhere in a word too
    // long for a line), on two lines at most, the last one elided when more
    // follows: as a Text item lays it out.
    m_titleLines.clear();
    if (m_columnWidth <= 0 || m_title.isEmpty())
        return;
    const QFont bold = boldFont();
    const laidout::TextLine &single = laidout::textLine(bold, m_title);
    if (single.width <= m_columnWidth) {
        m_titleLines.append(TitleLine { single.runs, 0, m_title });
        return;
    }
    QTextLayout layout(m_title, bold);
    laidout::wrap(layout, m_columnWidth, kTitleLines);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool last = i == layout.lineCount() - 1;
        const int end = line.textStart() + line.textLength();
        TitleLine shown;
        shown.top = line.y();
        if (last && end < m_title.size()) {
            const QString rest = m_title.mid(line.textStart());
            shown.text = QFontMetricsF(bold).elidedText(rest, Qt::ElideRight, m_columnWidth);
            shown.runs = laidout::TextLine(shown.text, bold, Qt::LeftToRight, m_columnWidth).runs;
        } else {
            shown.text = m_title.mid(line.textStart(), line.textLength());
            shown.runs = line.glyphRuns();
            for (QGlyphRun &run : shown.runs)
                run.setPositions([&run, &line] {
                    QList<QPointF> at = run.positions();
                    for (QPointF &p : at)
                        p.ry() -= line.y();
                    return at;
                }());
        }
        m_titleLines.append(shown);
    }
}

QSGNode *OrderLineFace::updatePaintNode(QSGNode *node, UpdatePaintNodeData *data)
{
    // Before the picture is painted, while the items wait.
    if (m_titleDirty) {
        layOutTitle();
        m_titleDirty = false;
    }
    return QQuickPaintedItem::updatePaintNode(node, data);
}

void OrderLineFace::paintPlaceholder(QPainter *painter)
{
    // The placeholder of a picture-less record, as its item draws it: the
    // shared picture of this size, its corners in the row's colour.
    const QQmlEngine *engine = qmlEngine(this);
    auto *provider = engine ? dynamic_cast<QQuickImageProvider *>(
                         engine->imageProvider(QLatin1String(DrawnImages::kPlaceholderProvider)))
                            : nullptr;
    const QRectF box(kMargin, kTop, kPicture, kPicture);
    const double scale = paintedbox::scaleOf(painter);
    QImage picture;
    if (provider) {
        const QString id = m_backdrop.alpha() == 255 ? QStringLiteral("cover/") + m_backdrop.name().mid(1)
                                                     : QStringLiteral("cover");
        QSize size;
        picture = provider->requestImage(id, &size, (box.size() * scale).toSize());
    }
    if (picture.isNull()) {
        paintedbox::paint(painter, box, kRadius, QColor(0xe0, 0xe0, 0xe0));
        return;
    }
    picture.setDevicePixelRatio(scale);
    painter->drawImage(box.topLeft(), picture);
}

void OrderLineFace::paintControls(QPainter *painter)
{
    const QFont button = buttonFont();
    const auto centred = [&](const QString &text, double x, const QColor &color) {
        const laidout::TextLine &laid = laidout::textLine(button, text);
        painter->setPen(color);
        laid.paint(painter,
            QPointF(x + (kButton - whole(laid.width)) / 2, kTop + (kButton - whole(laid.height)) / 2));
    };
    centred(kMinus, m_controlsX, m_ink);
    centred(kPlus, m_controlsX + kPlusX, m_ink);
    centred(kBin, m_controlsX + kBinX, m_red);

    // The number as the field draws it at rest, over its underline.
    QFont numberFont;
    numberFont.setFamilies(m_font.families());
    numberFont.setPixelSize(int(kNumberPixels));
    const QString number = QString::number(m_quantity);
    const laidout::TextLine &laid = laidout::textLine(numberFont, number);
    const double height = whole(laid.height) + 24;
    const double top = kTop + std::round((kButton - height) / 2);
    painter->setPen(m_ink);
    laid.paint(painter, QPointF(m_controlsX + kNumberX + (kNumberWidth - laid.width) / 2, top + 8));
    painter->fillRect(QRectF(m_controlsX + kNumberX, top + height - 9, kNumberWidth, 1), m_hint);
    m_painted.append(number);
}

void OrderLineFace::paint(QPainter *painter)
{
    m_painted.clear();
    const double w = width();
    const double h = height();
    painter->fillRect(QRectF(0, 0, w, h), m_backdrop);
    painter->fillRect(QRectF(0, h - 1, w, 1), m_divider);

    if (m_picture && m_placeholder)
        paintPlaceholder(painter);
    if (m_picture && !m_branchCode.isEmpty()) {
        QFont small = m_font;
        small.setBold(false);
        small.setPixelSize(int(kBadgePixels));
        const laidout::TextLine &code = laidout::textLine(small, m_branchCode);
        const QRectF badge(kMargin, kTop, whole(code.width) + 8, whole(code.height));
        paintedbox::paint(painter, badge, kBadgeRadius, m_blue);
        painter->setPen(Qt::white);
        code.paint(painter,
            QPointF(badge.x() + std::round((badge.width() - whole(code.width)) / 2),
                badge.y() + std::round((badge.height() - whole(code.height)) / 2)));
        m_painted.append(m_branchCode);
    }

    painter->setPen(m_ink);
    for (const TitleLine &line : m_titleLines) {
        for (const QGlyphRun &run : line.runs)
            painter->drawGlyphRun(QPointF(m_columnX, m_titleTop + line.top), run);
        m_painted.append(line.text);
    }

    const QFont bold = boldFont();
    if (!m_quantityPrice.isEmpty()) {
        QFont plain;
        plain.setFamilies(m_font.families());
        plain.setPixelSize(m_font.pixelSize() > 0 ? m_font.pixelSize() : 14);
        const laidout::TextLine &laid = laidout::textLine(plain, m_quantityPrice);
        laid.paint(
            painter, QPointF(m_columnX, m_lineTop + std::round((m_lineHeight - whole(laid.height)) / 2)));
        m_painted.append(m_quantityPrice);
    }
    if (!m_total.isEmpty()) {
        const laidout::TextLine &laid = laidout::textLine(bold, m_total);
        laid.paint(
            painter, QPointF(m_totalX, m_lineTop + std::round((m_lineHeight - whole(laid.height)) / 2)));
        m_painted.append(m_total);
    }

    if (m_controls && m_resting)
        paintControls(painter);
}

#include "moc_OrderLineFace.cpp"
