#pragma once

#include <QMetaType>
#include <QVariantList>

// Hands each row of a picker's page that holds a record of type `T` to
// `take` (a page's records joining the hub).
template<class T, class Take> void takeRecordRows(const QVariantList &rows, Take take)
{
    for (const QVariant &row : rows)
        if (row.metaType() == QMetaType::fromType<T>())
            take(row.value<T>());
}
