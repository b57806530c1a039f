#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The folded row of a shop's order list painted as one picture: the
// picture's circle with a person in it, the amount due, the reference and
// date over the order's title, the status chip and the rule at the foot.
// The software scene graph then copies one picture a row at each frame
// where it drew three texts and eight nodes, and a row handed another order
// paints once. It draws what the row's items drew, pixel for pixel: the
// texts laid out as a Text item lays out plain text, the rounded boxes as
// the software renderer draws a Rectangle. The customer's photo, the branch
// code and the payment logos stay items of the row, over this picture.
class OrderTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textsChanged FINAL)
    // "#", the reference and the date, then the order's title, on lines of
    // their own; each line is elided to the room left of the chip.
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString statusText MEMBER m_statusText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QColor statusColor MEMBER m_statusColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY lookChanged FINAL)
    // The person in the circle, for a customer without a photo.
    Q_PROPERTY(bool showPerson MEMBER m_showPerson NOTIFY lookChanged FINAL)
    // The amount's width, for the logos beside it.
    Q_PROPERTY(double titleWidth READ titleWidth NOTIFY textsChanged FINAL)
    // What a screen reader says of the row: its texts, one a line.
    Q_PROPERTY(QString spoken READ spoken NOTIFY textsChanged FINAL)

public:
    explicit OrderTileFace(QQuickItem *parent = nullptr);

    static constexpr double kTextX = 77;
    static constexpr double kMargin = 12;
    static constexpr double kAvatar = 55;

    double titleWidth() const;
    QString spoken() const;
    // The texts of the last paint, as shown: the amount, the subtitle's
    // lines (as elided), the status.
    Q_INVOKABLE QStringList texts() const { return m_painted; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    // The texts, and what follows from them.
    void textsChanged();
    // The colours and the person.
    void lookChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QRectF chip() const;

    QString m_title;
    QString m_subtitle;
    QString m_statusText;
    QColor m_statusColor;
    bool m_dark = false;
    bool m_showPerson = true;
    QFont m_titleFont;
    QFont m_subtitleFont;
    QFont m_statusFont;
    QStringList m_painted;
};
