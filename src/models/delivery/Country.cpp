/*
 * Converts a country, with its places and time zones, to and from JSON and the store. One table
 * serves both, but only the plain texts and the time zones are stored through it; the nested
 * places are read back by the keys the entity lists. Unlike a city, a country is found by its
 * code, and its server id is a plain number on the entity.
 */
#include "models/delivery/Country.h"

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
    // A single zone Africa/Douala becomes the text ["Africa/Douala"], and an empty list becomes
    // the text of an empty array, which still decodes to an array when read.
    static void write(JsonOut &out, Key k, const QStringList &zones)
    {
        Json array = Json::array();
        for (const QString &zone : zones)
            array.append(Json(zone));
        out.text(k, array.dumpText());
    }
};

using CountryEntity = objectbox::Country;
// A list text that decodes to no array, "null" included, fails the country.
constexpr ListRule countryLists = ListRule::NullTextFails;
constexpr auto countryFields = FieldList {
    field<&Country::id>(u"id", rd::WholeOpt {}),
    field<&Country::code>(u"code", rd::Text {}).store<&CountryEntity::code>(),
    field<&Country::currency>(u"currency", rd::Text {}).store<&CountryEntity::currency>(),
    field<&Country::name>(u"name", rd::Text {}).store<&CountryEntity::name>(),
    field<&Country::flag>(u"flag", rd::Text {}).store<&CountryEntity::flag>(),
    field<&Country::call>(u"call", rd::Text {}).store<&CountryEntity::call>(),
    field<&Country::quarters>(u"quarters", rd::List<Quarter> { countryLists }),
    field<&Country::zones>(u"zones", rd::List<Zone> { countryLists }),
    field<&Country::relays>(u"relays", rd::List<Relay> { countryLists }),
    field<&Country::cities>(u"cities", rd::List<City> { countryLists }),
    field<&Country::timezones>(u"timezones", rd::TextList { countryLists })
        .writes(TimezonesText {})
        .store<&CountryEntity::timezones>(),
};

} // namespace

Country Country::fromJson(const JsonIn &in)
{
    Country c;
    readFields(c, in, countryFields);
    return c;
}

Json Country::toJson() const
{
    return writeFields(*this, countryFields, Full);
}

objectbox::Country Country::toObjectBox(objectstore::Store &store) const
{
    objectbox::Country e;
    // Countries are found by code; a country without one replaces no other country.
    std::optional<objectbox::Country> stored;
    if (!code.isEmpty())
        stored = objectbox::getCountryFromCode(store, code);
    // A country already stored with this code keeps its store id, so the put replaces it.
    // Otherwise a server id of 37 also becomes the store id, while an absent, zero or negative one
    // leaves it unset for the store to assign.
    if (stored)
        e.id = stored->id;
    else if (id && *id > 0)
        e.id = *id;
    e.uid = id.value_or(0);
    toStore(*this, e, countryFields);
    store.box<objectbox::Country>().put(e);
    return e;
}

Country Country::fromObjectBox(objectstore::Store &store, const objectbox::Country &entity)
{
    Country c;
    // An absent id is stored as 0, so it comes back as a present 0 and not as none; idOrZero gives
    // 0 for both.
    c.id = entity.uid;
    fromStore(entity, c, countryFields);
    c.quarters = rebuiltFrom<Quarter>(objectbox::getQuarters(store, storeKeysOf(entity.quarters)));
    c.zones = rebuiltFrom<Zone>(objectbox::getZones(store, storeKeysOf(entity.zones)));
    c.relays = rebuiltFrom<Relay>(objectbox::getRelays(store, storeKeysOf(entity.relays)));
    // Cities go through rebuild without their country. City::fromObjectBox would read this country
    // again, which would read its cities again, without end.
    for (const objectbox::City &city : objectbox::getCities(store, storeKeysOf(entity.cities)))
        c.cities.append(City::rebuild(store, city, false));
    return c;
}

#include "moc_Country.cpp"
