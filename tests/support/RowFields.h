#pragma once

// Reads a field of a row handed to the views, whichever form it takes: a
// value type's property (the typed reference rows) or a map's entry.

#include <QMetaProperty>
#include <QVariant>
#include <QVariantMap>

inline QVariant rowField(const QVariant &row, const char *name)
{
    if (const QMetaObject *meta = row.metaType().metaObject()) {
        const int at = meta->indexOfProperty(name);
        return at < 0 ? QVariant() : meta->property(at).readOnGadget(row.constData());
    }
    return row.toMap().value(QString::fromLatin1(name));
}
