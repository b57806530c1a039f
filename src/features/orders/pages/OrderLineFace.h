#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The phone row of an order form's line painted as one picture: the
// placeholder where the line has no photo, the branch badge over it, the
// title on up to two lines, the quantity and unit price of a closed order,
// the total, and at rest the stepper (a minus, the quantity over its
// underline, a plus) and the bin. A scan makes one row: painted, it lays
// out and draws its texts once, in the frame, where a row of items made,
// styled and laid out a dozen of them as it was made. The parts a row shows
// only at times (a photo, the branch chip, the price row, "Remove", the
// assets, the live stepper) stay items over it, placed where this lays out
// their room; its taps and names are plain items over it too.
class OrderLineFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY textsChanged FINAL)
    // "3 x 1 500 XAF" for a closed order's line; empty otherwise.
    Q_PROPERTY(QString quantityPrice MEMBER m_quantityPrice NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString branchCode MEMBER m_branchCode NOTIFY textsChanged FINAL)
    Q_PROPERTY(int quantity MEMBER m_quantity NOTIFY textsChanged FINAL)
    // The labels' font; the title and total draw it bold.
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY textsChanged FINAL)

    // The room of the stepper and the bin, and whether they are drawn at
    // rest (not while their live controls are over them).
    Q_PROPERTY(bool controls MEMBER m_controls NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool resting MEMBER m_resting NOTIFY lookChanged FINAL)
    // The picture's room, and whether its placeholder is drawn (not under a
    // photo).
    Q_PROPERTY(bool picture MEMBER m_picture NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool placeholder MEMBER m_placeholder NOTIFY lookChanged FINAL)
    Q_PROPERTY(double rightPadding MEMBER m_rightPadding NOTIFY textsChanged FINAL)

    // The heights of the parts over the face that take room in its column
    // (0 when absent), and the width and height of the control ending the
    // total's line.
    Q_PROPERTY(double chipHeight MEMBER m_chipHeight NOTIFY textsChanged FINAL)
    Q_PROPERTY(double priceRowHeight MEMBER m_priceRowHeight NOTIFY textsChanged FINAL)
    Q_PROPERTY(double trailingWidth MEMBER m_trailingWidth NOTIFY textsChanged FINAL)
    Q_PROPERTY(double trailingHeight MEMBER m_trailingHeight NOTIFY textsChanged FINAL)
    Q_PROPERTY(double assetsHeight MEMBER m_assetsHeight NOTIFY textsChanged FINAL)

    // The look: the row's background, texts, divider, underline, the bin's
    // red and the badge's blue.
    Q_PROPERTY(QColor backdrop MEMBER m_backdrop NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor ink MEMBER m_ink NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor divider MEMBER m_divider NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor hint MEMBER m_hint NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor red MEMBER m_red NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor blue MEMBER m_blue NOTIFY lookChanged FINAL)

    // Where the parts lie, in the row's pixels.
    Q_PROPERTY(double columnX READ columnX NOTIFY laidOut FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY laidOut FINAL)
    Q_PROPERTY(double chipTop READ chipTop NOTIFY laidOut FINAL)
    Q_PROPERTY(double titleTop READ titleTop NOTIFY laidOut FINAL)
    Q_PROPERTY(double titleHeight READ titleHeight NOTIFY laidOut FINAL)
    Q_PROPERTY(double priceRowTop READ priceRowTop NOTIFY laidOut FINAL)
    Q_PROPERTY(double lineTop READ lineTop NOTIFY laidOut FINAL)
    Q_PROPERTY(double lineHeight READ lineHeight NOTIFY laidOut FINAL)
    Q_PROPERTY(double totalX READ totalX NOTIFY laidOut FINAL)
    Q_PROPERTY(double totalWidth READ totalWidth NOTIFY laidOut FINAL)
    Q_PROPERTY(double assetsTop READ assetsTop NOTIFY laidOut FINAL)
    Q_PROPERTY(double controlsX READ controlsX NOTIFY laidOut FINAL)
    // The row's height for its width.
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY laidOut FINAL)
    // The picture's box and the controls' size, the same on every row.
    Q_PROPERTY(double pictureX READ pictureX CONSTANT FINAL)
    Q_PROPERTY(double pictureY READ pictureY CONSTANT FINAL)
    Q_PROPERTY(double pictureSize READ pictureSize CONSTANT FINAL)
    Q_PROPERTY(double controlsWidth READ controlsWidth CONSTANT FINAL)
    Q_PROPERTY(double controlsHeight READ controlsHeight CONSTANT FINAL)

public:
    explicit OrderLineFace(QQuickItem *parent = nullptr);

    static constexpr double kMargin = 12;
    static constexpr double kTop = 6;
    static constexpr double kPicture = 40;
    static constexpr double kSpacing = 4;
    static constexpr double kControls = 132 + 4 + 48;
    static constexpr double kControlsHeight = 48;

    double columnX() const { return m_columnX; }
    double columnWidth() const { return m_columnWidth; }
    double chipTop() const { return kTop; }
    double titleTop() const { return m_titleTop; }
    double titleHeight() const { return m_titleHeight; }
    double priceRowTop() const { return m_priceRowTop; }
    double lineTop() const { return m_lineTop; }
    double lineHeight() const { return m_lineHeight; }
    double totalX() const { return m_totalX; }
    double totalWidth() const { return m_totalWidth; }
    double assetsTop() const { return m_assetsTop; }
    double controlsX() const { return m_controlsX; }
    double rowHeight() const { return m_rowHeight; }
    static double pictureX() { return kMargin; }
    static double pictureY() { return kTop; }
    static double pictureSize() { return kPicture; }
    static double controlsWidth() { return kControls; }
    static double controlsHeight() { return kControlsHeight; }

    // The texts of the last paint, as shown: the badge, the title's lines,
    // the quantity and price, the total, the quantity.
    Q_INVOKABLE QStringList texts() const { return m_painted; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    // What the layout follows from.
    void textsChanged();
    void lookChanged();
    void laidOut();

protected:
    void componentComplete() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layOut();
    void layOutTitle();
    QFont boldFont() const;
    QFont buttonFont() const;
    void paintPlaceholder(QPainter *painter);
    void paintControls(QPainter *painter);

    QString m_title;
    QString m_total;
    QString m_quantityPrice;
    QString m_branchCode;
    int m_quantity = 0;
    QFont m_font;
    bool m_controls = false;
    bool m_resting = false;
    bool m_picture = true;
    bool m_placeholder = true;
    double m_rightPadding = 0;
    double m_chipHeight = 0;
    double m_priceRowHeight = 0;
    double m_trailingWidth = 0;
    double m_trailingHeight = 0;
    double m_assetsHeight = 0;
    QColor m_backdrop = Qt::white;
    QColor m_ink = Qt::black;
    QColor m_divider = Qt::lightGray;
    QColor m_hint = Qt::gray;
    QColor m_red = Qt::red;
    QColor m_blue = Qt::blue;

    double m_columnX = 0;
    double m_columnWidth = 0;
    double m_titleTop = 0;
    double m_titleHeight = 0;
    double m_priceRowTop = 0;
    double m_lineTop = 0;
    double m_lineHeight = 0;
    double m_totalX = 0;
    double m_totalWidth = 0;
    double m_assetsTop = 0;
    double m_controlsX = 0;
    double m_rowHeight = 0;

    // The title as laid out for the column's width: each line's glyphs and
    // top, and the texts shown.
    struct TitleLine
    {
        QList<QGlyphRun> runs;
        double top = 0;
        QString text;
    };
    QList<TitleLine> m_titleLines;
    bool m_titleDirty = true;
    QStringList m_painted;
};
