#pragma once

#include "features/orders/pages/OrderRows.h"
#include "models/OrderProduct.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

// What the phone row of a line shows of it, from the line alone.
OrderLineInfo orderLineInfoOf(const OrderProduct &line);

// The order form's lines as rows, one a line of the order: a line scanned on
// top is one row inserted, a line taken out one row removed, and a line
// changed in place one row changed. A row's place counts the lines the search
// text shows (-1 while it hides the line), so typing a code and emptying the
// search after it hides and shows rows without making any again. The views
// keep the row of every line they already draw.
class OrderLineSlots : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order form's own")

public:
    enum Role { LineRole = Qt::UserRole + 1, InfoRole, PlaceRole };

    explicit OrderLineSlots(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The order's lines now, in their order, and the places of those shown:
    // the rows follow with the fewest inserts, removals and changes.
    void take(const QList<OrderProduct> &lines, const QList<qsizetype> &shown);

private:
    struct Held
    {
        QString key;
        OrderProduct line;
        OrderLineInfo info;
        int place = -1;
    };
    static Held held(const OrderProduct &line, int place);
    // Whether a row drawing `was` would draw `now` differently.
    static bool drawsAlike(const Held &was, const Held &now);

    QList<Held> m_rows;
};
