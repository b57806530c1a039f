/*
 * Converts a market zone between the server's JSON, the Zone value and its record in the local
 * store. One field table serves all directions, while the id is kept outside it as the record's
 * key. Coordinates stay optional throughout, so an absent one is not mistaken for 0.
 */
#include "models/delivery/Zone.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// Written as held: a JSON number, or null.
struct FloatStrictOpt : wr::NumberOrNull
{
    // Defines the reading alone; the writing is inherited from wr::NumberOrNull, which is why
    // there is no write beside it.
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.floatStrictOpt(k); }
};

using ZoneEntity = objectbox::Zone;
// Neither id nor division_id has a store member: the id is restored from the key, and a zone
// loaded from the store has no division.
constexpr auto zoneFields = FieldList {
    field<&Zone::id>(u"id", rd::WholeOpt {}),
    field<&Zone::code>(u"code", rd::Text {}).store<&ZoneEntity::code>(),
    field<&Zone::name>(u"name", rd::Text {}).store<&ZoneEntity::name>(),
    field<&Zone::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&Zone::cityId>(u"city_id", rd::WholeOpt {}).store<&ZoneEntity::cityId>(),
    field<&Zone::countryId>(u"country_id", rd::WholeOpt {}).store<&ZoneEntity::countryId>(),
    field<&Zone::thumbnail>(u"thumbnail", rd::Text {}).store<&ZoneEntity::thumbnail>(),
    field<&Zone::latitude>(u"latitude", FloatStrictOpt {}).store<&ZoneEntity::latitude>(),
    field<&Zone::longitude>(u"longitude", FloatStrictOpt {}).store<&ZoneEntity::longitude>(),
};

} // namespace

Zone Zone::fromJson(const JsonIn &in)
{
    Zone z;
    readFields(z, in, zoneFields);
    return z;
}

Json Zone::toJson() const
{
    return writeFields(*this, zoneFields, Full);
}

objectbox::Zone Zone::toObjectBox(objectstore::Store &store) const
{
    objectbox::Zone e;
    e.uid = storeKeyOf(id);
    // Reuses the local id of the zone stored under this key, so that the put replaces it.
    if (const std::optional<objectbox::Zone> stored = objectbox::getZone(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, zoneFields);
    store.box<objectbox::Zone>().put(e);
    return e;
}

Zone Zone::fromObjectBox(const objectbox::Zone &entity)
{
    Zone z;
    z.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, z, zoneFields);
    return z;
}

#include "moc_Zone.cpp"
