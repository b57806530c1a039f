/*
 * Refills a card's strip by row place, then tells the bindings that its listings changed.
 */
#include "features/feeds/pages/FeedStrip.h"

FeedStrip::FeedStrip(QObject *parent)
    : RecordListModel<Sell>([](const Sell &s) { return qint64(s.id); }, parent)
{
}

void FeedStrip::setSells(const QList<Sell> &sells)
{
    assignByRow(sells);
    Q_EMIT sellsChanged();
}

#include "moc_FeedStrip.cpp"
