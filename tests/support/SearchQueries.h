#pragma once

#include "models/shop/Search.h"

#include <QStringList>

// The texts of a list of recent searches, in order, to compare at a glance.
inline QStringList queriesOf(const QList<Search> &list)
{
    QStringList out;
    for (const Search &s : list)
        out.append(s.query);
    return out;
}
