#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Sell.h"

#include <QList>
#include <QQmlEngine>

// The listings of a record card's strip. The pager hands a card the next
// record of its kind; the strip's rows are its places, so the tiles it has
// made stay and are handed the new record's listings rather than made anew.
class FeedStrip : public RecordListModel<Sell>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<Sell> sells READ sells WRITE setSells NOTIFY sellsChanged FINAL)

public:
    explicit FeedStrip(QObject *parent = nullptr);

    QList<Sell> sells() const { return records(); }
    void setSells(const QList<Sell> &sells);

Q_SIGNALS:
    void sellsChanged();
};
