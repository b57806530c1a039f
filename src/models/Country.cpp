/*
 * Converts a country between JSON, the struct and its ObjectBox entity. The field table covers the
 * texts and the time zones. Quarters, zones, relays and cities have no store column there, so
 * fromObjectBox rebuilds them with further queries from the keys the entity holds. toObjectBox
 * also puts the entity, so calling it changes the store.
 */
#include "models/Country.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreRebuild.h"

using namespace record;

namespace {

// Time zones are written as the JSON text of their array.
struct TimezonesText
{
    // The value under the key is one string that contains the array, not a nested array. An empty
    // list is still written, as the text of an empty array.
    static void write(JsonOut &out, Key k, const QStringList &zones)
    {
        Json array = Json::array();
        for (const QString &zone : zones)
            array.append(Json(zone));
        out.text(k, array.dumpText());
    }
};

using C = Country;
using E = objectbox::Country;
// A list text that decodes to no array, "null" included, fails the country.
constexpr ListRule countryLists = ListRule::NullTextFails;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::code>(u"code", rd::Text {}).store<&E::code>(),
    field<&C::currency>(u"currency", rd::Text {}).store<&E::currency>(),
    field<&C::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&C::flag>(u"flag", rd::Text {}).store<&E::flag>(),
    field<&C::call>(u"call", rd::Text {}).store<&E::call>(),
    field<&C::quarters>(u"quarters", rd::List<Quarter> { countryLists }),
    field<&C::zones>(u"zones", rd::List<Zone> { countryLists }),
    field<&C::relays>(u"relays", rd::List<Relay> { countryLists }),
    field<&C::cities>(u"cities", rd::List<City> { countryLists }),
    field<&C::timezones>(u"timezones", rd::TextList { countryLists }).writes(TimezonesText {}).store<&E::timezones>(),
};

} // namespace

Country Country::fromJson(const JsonIn &in)
{
    Country c;
    readFields(c, in, fields);
    return c;
}

Json Country::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Country Country::toObjectBox(objectstore::Store &store) const
{
    objectbox::Country e;
    // Countries are found by code; a country without one replaces no other country.
    std::optional<objectbox::Country> stored;
    if (!code.isEmpty())
        stored = objectbox::getCountryFromCode(store, code);
    // The entity id decides which record the put replaces. With the code already stored under
    // entity id 12 and an incoming country id of 40, the entity gets id 12 and uid 40, and the
    // stored record is replaced. Without a match the country's own id is used if positive;
    // otherwise the entity keeps its default id.
    if (stored)
        e.id = stored->id;
    else if (id && *id > 0)
        e.id = *id;
    // Keeps the country's own id apart from the entity id, as the two can differ. An absent id
    // becomes 0, so such a country comes back from the store with 0.
    e.uid = id.value_or(0);
    toStore(*this, e, fields);
    store.box<objectbox::Country>().put(e);
    return e;
}

Country Country::fromObjectBox(objectstore::Store &store, const objectbox::Country &entity)
{
    Country c;
    c.id = entity.uid;
    fromStore(entity, c, fields);
    // The entity holds keys, not records, so each list takes its own query.
    c.quarters = rebuiltFrom<Quarter>(objectbox::getQuarters(store, storeKeysOf(entity.quarters)));
    c.zones = rebuiltFrom<Zone>(objectbox::getZones(store, storeKeysOf(entity.zones)));
    c.relays = rebuiltFrom<Relay>(objectbox::getRelays(store, storeKeysOf(entity.relays)));
    for (const objectbox::City &city : objectbox::getCities(store, storeKeysOf(entity.cities)))
        c.cities.append(City::rebuild(store, city, false));
    return c;
}
