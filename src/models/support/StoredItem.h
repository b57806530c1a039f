#pragma once

// The stocked or bought item that a line or a stock names by type and id, read back from the
// store: "product", "collection" or "variant", each by its full store reader (or, for the lines
// whose item is read short, its simple one); any other type, or an item not stored, leaves all
// three absent. For source files: the three records must be complete.

#include "core/Nullable.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Product.h"
#include "database/objectbox/Variant.h"
#include "models/support/StoreLinks.h"

#include <QString>

namespace record {

enum class ItemReader { Full, Simple };

template<class P, class C, class V>
void readStoredItem(objectstore::Store &store, const QString &type, qint64 typeId, Nullable<P> &product,
    Nullable<C> &collection, Nullable<V> &variant, ItemReader reader = ItemReader::Full)
{
    const bool full = reader == ItemReader::Full;
    if (type == u"product") {
        if (const auto p = storedByPositiveId<objectbox::Product>(store, typeId))
            product = full ? P::fromObjectBox(store, *p) : P::fromObjectBoxSimple(store, *p);
    } else if (type == u"collection") {
        if (const auto c = storedByPositiveId<objectbox::Collection>(store, typeId))
            collection = full ? C::fromObjectBox(store, *c) : C::fromObjectBoxSimple(store, *c);
    } else if (type == u"variant") {
        if (const auto v = storedByPositiveId<objectbox::Variant>(store, typeId))
            variant = full ? V::fromObjectBox(store, *v) : V::fromObjectBoxSimple(store, *v);
    }
}

} // namespace record
