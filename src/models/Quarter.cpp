/*
 * Converts a quarter between JSON, memory and the local store with one shared table. Rows with a
 * store member are also copied to and from the entity, while the id travels apart from the table
 * as the entity's uid.
 */
#include "models/Quarter.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using Q = Quarter;
using E = objectbox::Quarter;
// The division, city and delivery count have no store member, so a quarter loaded from the store
// holds their defaults.
constexpr auto fields = FieldList {
    field<&Q::id>(u"id", rd::WholeOpt {}),
    field<&Q::code>(u"code", rd::Text {}).store<&E::code>(),
    field<&Q::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&Q::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&Q::cityId>(u"city_id", rd::WholeOpt {}),
    field<&Q::deliveriesCount>(u"deliveries_count", rd::Whole {}),
    field<&Q::thumbnail>(u"thumbnail", rd::Text {}).store<&E::thumbnail>(),
};

} // namespace

Quarter Quarter::fromJson(const JsonIn &in)
{
    Quarter q;
    readFields(q, in, fields);
    return q;
}

Json Quarter::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Quarter Quarter::toObjectBox(objectstore::Store &store) const
{
    objectbox::Quarter e;
    e.uid = storeKeyOf(id);
    // Taking over the row id of the entity already stored under this uid makes put replace it;
    // without this, each save would add another row.
    if (const std::optional<objectbox::Quarter> stored = objectbox::getQuarter(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    store.box<objectbox::Quarter>().put(e);
    return e;
}

Quarter Quarter::fromObjectBox(const objectbox::Quarter &entity)
{
    Quarter q;
    q.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, q, fields);
    return q;
}
