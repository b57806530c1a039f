#pragma once

#include "features/orders/pages/OrderRows.h"
#include "models/OrderProduct.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQmlIntegration>

// What the phone row of a line shows of it, from the line alone.
OrderLineInfo orderLineInfoOf(const OrderProduct &line);

// The order form's shown lines as rows, one a line: a line scanned on top is
// one row inserted, a line taken out one row removed, and a line changed in
// place one row changed. The rows keep their lines' places, so the views keep
// the row of every line they already draw.
class OrderLineSlots : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order form's own")

public:
    enum Role { LineRole = Qt::UserRole + 1, InfoRole };

    explicit OrderLineSlots(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The lines shown now, in their order: the rows follow with the fewest
    // inserts, removals and changes.
    void take(const QList<OrderProduct> &lines);

private:
    struct Held
    {
        QString key;
        OrderProduct line;
        OrderLineInfo info;
    };
    static Held held(const OrderProduct &line);
    // Whether a row drawing `was` would draw `now` differently.
    static bool drawsAlike(const Held &was, const Held &now);

    QList<Held> m_rows;
};
