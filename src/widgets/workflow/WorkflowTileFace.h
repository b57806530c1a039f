#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The folded top of a workflow list's row painted as one picture: the
// title over the second line on the left, the status chip over the amount
// on the right, on white with a rule at the foot. A list of them scrolls one
// picture a row, and a row handed another record paints once instead of
// laying out four text items and a chip.
class WorkflowTileFace : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY changed FINAL)
    Q_PROPERTY(QColor statusColor MEMBER m_statusColor NOTIFY changed FINAL)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY changed FINAL)

public:
    explicit WorkflowTileFace(QQuickItem *parent = nullptr);

    // The texts of the last paint, as shown: the title (as elided), the
    // second line (as elided), the status, the amount.
    Q_INVOKABLE QStringList texts() const { return m_painted; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    QString m_subtitle;
    QString m_status;
    QColor m_statusColor;
    QString m_amount;
    QFont m_titleFont;
    QFont m_textFont;
    QFont m_amountFont;
    QFont m_statusFont;
    QStringList m_painted;
};
