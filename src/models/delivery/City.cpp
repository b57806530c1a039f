/*
 * Converts a city to and from JSON and the store, and finds the city a place name belongs to. The
 * table stores only the plain texts and the home delivery value; the nested places and the country
 * are looked up again when a stored city is read. Cities and countries rebuild each other, so a
 * flag on the shared rebuild step decides whether the country is included.
 */
#include "models/delivery/City.h"

#include "database/objectbox/PlacesStore.h"
#include "models/delivery/Country.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreRebuild.h"

using namespace record;

// Placed here because Country, which a city may nest, is complete in this file but only
// forward-declared in the header.
RECORD_VALUE_MEMBERS_DEFAULT(City);

namespace {

using CityEntity = objectbox::City;
// A list text that decodes to no array, "null" included, fails the city.
constexpr ListRule placeLists = ListRule::NullTextFails;
// A member without a store mapping here is not copied by toStore or fromStore: the three counts
// come back as 0, and rebuild fills the lists and the country itself.
constexpr auto cityFields = FieldList {
    field<&City::id>(u"id", rd::WholeOpt {}),
    field<&City::homeDeliveries>(u"home_deliveries", rd::Whole {}).store<&CityEntity::homeDeliveries>(),
    field<&City::deliveriesCount>(u"deliveries_count", rd::Whole {}),
    field<&City::customersCount>(u"customers_count", rd::Whole {}),
    field<&City::suppliersCount>(u"suppliers_count", rd::Whole {}),
    field<&City::code>(u"code", rd::Text {}).store<&CityEntity::code>(),
    field<&City::countryCode>(u"country_code", rd::Text {}).store<&CityEntity::countryCode>(),
    field<&City::name>(u"name", rd::Text {}).store<&CityEntity::name>(),
    field<&City::thumbnail>(u"thumbnail", rd::Text {}).store<&CityEntity::thumbnail>(),
    field<&City::country>(u"country", rd::Nested<Country> {}),
    field<&City::quarters>(u"quarters", rd::List<Quarter> { placeLists }),
    field<&City::zones>(u"zones", rd::List<Zone> { placeLists }),
    field<&City::relays>(u"relays", rd::List<Relay> { placeLists }),
};

} // namespace

City City::fromJson(const JsonIn &in)
{
    City c;
    readFields(c, in, cityFields);
    return c;
}

Json City::toJson() const
{
    return writeFields(*this, cityFields, Full);
}

objectbox::City City::toObjectBox(objectstore::Store &store, bool addChildren) const
{
    objectbox::City e;
    e.uid = storeKeyOf(id);
    // Reusing the store id turns the put into a replacement; without it a second city would be
    // inserted under the same key.
    if (const std::optional<objectbox::City> stored = objectbox::getCity(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, cityFields);
    store.box<objectbox::City>().put(e);
    if (addChildren) {
        for (const Quarter &quarter : quarters)
            quarter.toObjectBox(store);
        for (const Zone &zone : zones)
            zone.toObjectBox(store);
        for (const Relay &relay : relays)
            relay.toObjectBox(store);
    }
    return e;
}

City City::fromObjectBox(objectstore::Store &store, const objectbox::City &entity)
{
    return rebuild(store, entity, true);
}

// Country::fromObjectBox passes false for the cities it fills; City::fromObjectBox passes true.
// The country brought in by the latter has its own cities, each without a country, so the nesting
// ends there.
City City::rebuild(objectstore::Store &store, const objectbox::City &entity, bool withCountry)
{
    City c;
    c.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, c, cityFields);
    c.quarters = rebuiltFrom<Quarter>(objectbox::getQuarters(store, storeKeysOf(entity.quarters)));
    c.zones = rebuiltFrom<Zone>(objectbox::getZones(store, storeKeysOf(entity.zones)));
    c.relays = rebuiltFrom<Relay>(objectbox::getRelays(store, storeKeysOf(entity.relays)));
    // A country rebuilding its cities does not rebuild itself again under each of them.
    if (withCountry) {
        if (const std::optional<objectbox::Country> country
            = objectbox::getCountryFromCode(store, entity.countryCode))
            c.country = Country::fromObjectBox(store, *country);
    }
    return c;
}

std::optional<City> City::ofPlace(const QList<City> &cities, const QString &cityName)
{
    const QString name = cityName.trimmed();
    // Must return before the loop: every text contains the empty one, so a blank place name would
    // match the first city.
    if (name.isEmpty())
        return std::nullopt;
    // The city's name has to contain the given text, not the reverse: "douala" finds "Douala I".
    // Among several matches the order of the list decides.
    for (const City &city : cities)
        if (city.name.contains(name, Qt::CaseInsensitive))
            return city;
    return std::nullopt;
}

#include "moc_City.cpp"
