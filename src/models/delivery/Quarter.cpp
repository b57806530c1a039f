/*
 * Converts a quarter between JSON and its store record through one field table. Fewer fields reach
 * the store than the JSON, so a quarter loaded from it is poorer than one read from the server.
 */
#include "models/delivery/Quarter.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using QuarterEntity = objectbox::Quarter;
// Rows without a store column are lost on saving: cityId comes back empty and deliveriesCount as
// 0. The id survives as the record's uid.
constexpr auto quarterFields = FieldList {
    field<&Quarter::id>(u"id", rd::WholeOpt {}),
    field<&Quarter::code>(u"code", rd::Text {}).store<&QuarterEntity::code>(),
    field<&Quarter::name>(u"name", rd::Text {}).store<&QuarterEntity::name>(),
    field<&Quarter::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&Quarter::cityId>(u"city_id", rd::WholeOpt {}),
    field<&Quarter::deliveriesCount>(u"deliveries_count", rd::Whole {}),
    field<&Quarter::thumbnail>(u"thumbnail", rd::Text {}).store<&QuarterEntity::thumbnail>(),
};

} // namespace

Quarter Quarter::fromJson(const JsonIn &in)
{
    Quarter q;
    readFields(q, in, quarterFields);
    return q;
}

Json Quarter::toJson() const
{
    return writeFields(*this, quarterFields, Full);
}

objectbox::Quarter Quarter::toObjectBox(objectstore::Store &store) const
{
    objectbox::Quarter e;
    e.uid = storeKeyOf(id);
    // A quarter already stored under this key lends its record id, so the put overwrites it.
    if (const std::optional<objectbox::Quarter> stored = objectbox::getQuarter(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, quarterFields);
    store.box<objectbox::Quarter>().put(e);
    return e;
}

Quarter Quarter::fromObjectBox(const objectbox::Quarter &entity)
{
    Quarter q;
    // Must be set by hand, as fromStore has no column for the id.
    q.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, q, quarterFields);
    return q;
}
