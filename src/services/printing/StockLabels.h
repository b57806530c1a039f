#pragma once

// ESC/POS labels of stock items and of tracked assets. They read each item
// through LabelItem, filled by the caller from its stock or asset record.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct Printer;

struct LabelItem
{
    QString code {};
    QString sku {}; // an asset's identifier
    QString title {}; // the stock's title
};

// One label per stock item, in order, in one document (no reset before, no
// cut after). Throws PrintError for a code Code 39 cannot hold or a text
// Latin-1 lacks, before any byte is sent.
QByteArray buildStockLabels(const Printer &printer, const QList<LabelItem> &stocks);
// An asset's label; its title line only when its stock has a title.
QByteArray buildTrackableLabel(const Printer &printer, const LabelItem &asset);
