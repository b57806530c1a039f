#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

// The texts of a small product card painted as one picture: the price with
// the original price struck through in red beside it (a reduced product),
// and under them the title, on two lines at most, the second cut with an
// ellipsis when more would follow. A grid of listings reuses its cells as it
// scrolls: a cell given another product paints once, and each frame copies
// one picture where it drew three texts in a row. It draws what those items
// drew, pixel for pixel, each line laid out as a Text item lays it out.
//
// Its implicit height ends under the title's last line; its implicit width
// is not set: it takes the card's.
class SmallTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString priceText MEMBER m_priceText NOTIFY textsChanged FINAL)
    // Painted only for a reduced product.
    Q_PROPERTY(QString originalText MEMBER m_originalText NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool reduced MEMBER m_reduced NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textsChanged FINAL)
    // What is painted: the original price ("" when not shown) and the title's
    // lines as shown.
    Q_PROPERTY(QString shownOriginal READ shownOriginal NOTIFY textsChanged FINAL)
    Q_PROPERTY(QStringList titleLines READ titleLines NOTIFY laidOut FINAL)
    // What a screen reader says of the card's texts.
    Q_PROPERTY(QString spoken READ spoken NOTIFY textsChanged FINAL)

public:
    explicit SmallTileFace(QQuickItem *parent = nullptr);

    // Where the texts start in the card, and the gap between the price row
    // and the title.
    static constexpr double kInset = 4;
    static constexpr double kGap = 2;

    QString shownOriginal() const { return m_reduced ? m_originalText : QString(); }
    QStringList titleLines() const { return m_lines; }
    QString spoken() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textsChanged();
    void laidOut();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Lays the title out at the width it has, and the implicit height.
    void layOut();

    QString m_priceText;
    QString m_originalText;
    bool m_reduced = false;
    QString m_title;
    QFont m_priceFont;
    QFont m_originalFont;
    QFont m_titleFont;
    // The title's lines as shown, and the top of the title.
    QStringList m_lines;
    double m_titleTop = 0;
};
