#pragma once

// The stocked or bought item that a line or a stock names by type and id, read back from the
// store: "product", "collection" or "variant", each by its full store reader; any other type, or an
// item not stored, leaves all three absent. For source files: the three records must be complete.

#include "core/Nullable.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Variant.h"
#include "models/support/StoreLinks.h"

#include <QString>

namespace record {

template<class P, class C, class V>
void readStoredItem(objectstore::Store &store, const QString &type, qint64 typeId, Nullable<P> &product,
    Nullable<C> &collection, Nullable<V> &variant)
{
    const QString key = QString::number(typeId);
    if (type == u"product") {
        if (const auto p = storedByKey<objectbox::Product>(store, key))
            product = P::fromObjectBox(store, *p);
    } else if (type == u"collection") {
        if (const auto c = storedByKey<objectbox::Collection>(store, key))
            collection = C::fromObjectBox(store, *c);
    } else if (type == u"variant") {
        if (const auto v = storedByKey<objectbox::Variant>(store, key))
            variant = V::fromObjectBox(store, *v);
    }
}

} // namespace record
