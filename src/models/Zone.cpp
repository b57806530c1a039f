/*
 * Moves a zone between JSON, its stored row and memory through one field table that serves all the
 * directions. The id stays outside the table's store columns: saving turns it into the row's uid,
 * and loading turns the uid back into an optional id.
 */
#include "models/Zone.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// Written as held: a JSON number, or null.
struct FloatStrictOpt : wr::NumberOrNull
{
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.floatStrictOpt(k); }
};

using Z = Zone;
using E = objectbox::Zone;
// A field without a store column is not kept in the database. The division is marked Full alone,
// so toJson writes it while fromJson leaves it unset, and a zone loaded from the store has none
// either.
constexpr auto fields = FieldList {
    field<&Z::id>(u"id", rd::WholeOpt {}),
    field<&Z::code>(u"code", rd::Text {}).store<&E::code>(),
    field<&Z::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&Z::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&Z::cityId>(u"city_id", rd::WholeOpt {}).store<&E::cityId>(),
    field<&Z::countryId>(u"country_id", rd::WholeOpt {}).store<&E::countryId>(),
    field<&Z::thumbnail>(u"thumbnail", rd::Text {}).store<&E::thumbnail>(),
    field<&Z::latitude>(u"latitude", FloatStrictOpt {}).store<&E::latitude>(),
    field<&Z::longitude>(u"longitude", FloatStrictOpt {}).store<&E::longitude>(),
};

} // namespace

Zone Zone::fromJson(const JsonIn &in)
{
    Zone z;
    readFields(z, in, fields);
    return z;
}

Json Zone::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Zone Zone::toObjectBox(objectstore::Store &store) const
{
    objectbox::Zone e;
    // The uid is the lookup key, so it is set before the search for an earlier row.
    e.uid = storeKeyOf(id);
    // Taking over the found row's id makes put replace that row; with the id left at 0 put would
    // insert a second row for the same zone.
    if (const std::optional<objectbox::Zone> stored = objectbox::getZone(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    store.box<objectbox::Zone>().put(e);
    return e;
}

Zone Zone::fromObjectBox(const objectbox::Zone &entity)
{
    Zone z;
    z.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, z, fields);
    return z;
}
