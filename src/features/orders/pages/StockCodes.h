#pragma once

// The data hub's stock list looked up by code: the rows whose code, SKU or
// an asset's code is a given code (in any case), kept with the list as it
// changes. The hub keeps each stock a cashier scanned and the pages of stock
// looked at, so a search of the whole list at each scan cost more the bigger
// the shop; a lookup here costs the same in a shop of a hundred stocks as in
// one of a hundred thousand.
//
// Never stale: a row appended or changed is taken in at the next lookup, and
// any other change (rows inserted or removed, the list started again) has
// the next lookup read the list anew. The rows found are candidates only:
// each is checked against its record as it is now before it is taken.

#include "controllers/data/HubList.h"
#include "models/stocks/Stock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>

class StockCodes : public QObject
{
public:
    explicit StockCodes(QObject *parent = nullptr);

    // The first stock of `list`, in its order, that `take` accepts of those
    // that may hold `code`: `take` tells whether one does.
    std::optional<Stock> find(
        HubList<Stock> &list, const QString &code, const std::function<bool(const Stock &)> &take);

    // The same for any two codes equal but for their case.
    static std::size_t keyOf(QStringView code);

private:
    void follow(HubList<Stock> &list);
    void rebuild();
    void takeRow(qsizetype row);
    void takeNewRows();

    QPointer<HubList<Stock>> m_list;
    // Each code's key to the rows that held it when they were taken in (a
    // row changed since may hold it no more: checked at each lookup).
    std::unordered_multimap<std::size_t, qsizetype> m_rows;
    // The rows taken in, from the first; unknown until read anew.
    qsizetype m_taken = 0;
    bool m_stale = true;
};
