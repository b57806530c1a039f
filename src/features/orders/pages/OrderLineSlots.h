#pragma once

#include "features/orders/pages/OrderRows.h"
#include "models/sales/OrderProduct.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What the phone row of a line shows of it, from the line and the order's
// currency.
OrderLineInfo orderLineInfoOf(const OrderProduct &line, const QString &currency);

// The order form's lines as rows, one a line of the order: a line scanned on
// top is one row inserted, a line taken out one row removed, and a line
// changed in place one row changed. Each row's place among the lines the
// search text shows (-1 while it hides the line) is in `places`, not in the
// rows: a line scanned on top moves every other line one place down, and
// typing a code hides them all, without a change to any row but the new one.
// The views keep the row of every line they already draw.
class OrderLineSlots : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order form's own")
    // Each row's place among the shown lines, -1 while hidden; as many as
    // the rows.
    Q_PROPERTY(QList<int> places READ places NOTIFY placesChanged)

public:
    enum Role { LineRole = Qt::UserRole + 1, InfoRole };

    explicit OrderLineSlots(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QList<int> places() const { return m_places; }

    // The order's lines now, in their order, the places of those shown and
    // the order's currency: the rows follow with the fewest inserts,
    // removals and changes.
    void take(const QList<OrderProduct> &lines, const QList<qsizetype> &shown, const QString &currency);
    // The same lines, other places shown: only the places change.
    void show(const QList<qsizetype> &shown);

Q_SIGNALS:
    void placesChanged();

private:
    struct Held
    {
        QString key;
        OrderProduct line;
        OrderLineInfo info;
    };
    static Held held(const OrderProduct &line);
    // The row's figures as texts in the currency: made only for a row that
    // is new or drawn anew, as formatting a price costs more than the rest
    // of a row's info.
    void spell(Held &row) const;
    // Whether a row drawing `was` would draw `now` differently, their texts
    // aside.
    static bool drawsAlike(const Held &was, const Held &now);
    // Each line's place among those `shown`, -1 for those hidden.
    static QList<int> placesOf(qsizetype lines, const QList<qsizetype> &shown);

    QList<Held> m_rows;
    QList<int> m_places;
    QString m_currency;
};
