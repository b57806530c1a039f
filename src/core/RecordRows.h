#pragma once

#include <QList>
#include <QMetaType>
#include <QVariantList>

// The records as the values of a list a view reads.
template<class T> QVariantList recordRows(const QList<T> &records)
{
    QVariantList out;
    out.reserve(records.size());
    for (const T &record : records)
        out.append(QVariant::fromValue(record));
    return out;
}

// Hands each row of a picker's page that holds a record of type `T` to
// `take` (a page's records joining the hub).
template<class T, class Take> void takeRecordRows(const QVariantList &rows, Take take)
{
    for (const QVariant &row : rows)
        if (row.metaType() == QMetaType::fromType<T>())
            take(row.value<T>());
}
