#pragma once

#include "widgets/LaidOutLines.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The texts of a small product card painted as one picture: the price with
// the original price struck through in red beside it (a reduced product),
// and under them the title, on two lines at most, the second cut with an
// ellipsis when more would follow. A grid of listings reuses its cells as it
// scrolls: a cell given another product paints once, and each frame copies
// one picture where it drew three texts in a row. It draws what those items
// drew, pixel for pixel, each line laid out as a Text item lays it out.
//
// Given `actionsTop`, it also paints the card's buy row where the row's
// controls take the taps: the cart (when `buys`), the heart (filled when
// `wished`) and the chat bubble, in the accent colour, as the buy button,
// the wish toggle and the chat entry drew them at their sizes in that row.
// The controls stay, drawing nothing of their own (`painted`).
//
// Its implicit height ends under the title's last line; its implicit width
// is not set: it takes the card's.
class SmallTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY textsChanged FINAL)
    // Painted only for a reduced product.
    Q_PROPERTY(QString originalText READ originalText WRITE setOriginalText NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY textsChanged FINAL)
    // The top of the buy row in the face, or less than 0 for none; the row
    // spans the face less an inset of kInset on each side.
    Q_PROPERTY(double actionsTop MEMBER m_actionsTop NOTIFY actionsChanged FINAL)
    Q_PROPERTY(bool buys MEMBER m_buys NOTIFY actionsChanged FINAL)
    Q_PROPERTY(bool wished MEMBER m_wished NOTIFY actionsChanged FINAL)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY actionsChanged FINAL)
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
    // The buy row's height, and the boxes of its controls: the cart's button
    // at its start, the heart's and then the chat's at its end.
    static constexpr double kActionsHeight = 32;
    static constexpr double kCartBox = 32;
    static constexpr double kCartIcon = 18;
    static constexpr double kWishWidth = 32;
    static constexpr double kWishHeight = 28;
    static constexpr double kChatBox = 22;

    QString priceText() const { return m_priceText; }
    void setPriceText(const QString &text);
    QString originalText() const { return m_originalText; }
    void setOriginalText(const QString &text);
    bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QString shownOriginal() const { return m_reduced ? m_originalText : QString(); }
    QStringList titleLines() const { return m_lines; }
    QString spoken() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textsChanged();
    void laidOut();
    void actionsChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // The price row's height, and with it where the title starts.
    void measureRow();
    // Lays the title out at the width it has.
    void layOutTitle();
    // The implicit height, from the row and the title.
    void fitHeight();
    // A text changed: what it moves (the row, the title) is measured again,
    // then painted.
    void retext(bool row, bool title);
    void paintActions(QPainter *painter) const;

    QString m_priceText;
    QString m_originalText;
    bool m_reduced = false;
    QString m_title;
    double m_actionsTop = -1;
    bool m_buys = false;
    bool m_wished = false;
    QColor m_accent;
    QFont m_priceFont;
    QFont m_originalFont;
    QFont m_titleFont;
    QFont m_heartFont;
    QFont m_chatFont;
    // The title's lines as shown, laid out for painting, their height, and
    // the top of the title. A cell handed another product lays its title out
    // once, however many of its texts change.
    QStringList m_lines;
    QList<laidout::TextLine> m_laidLines;
    double m_titleHeight = 0;
    double m_titleTop = 0;
};
