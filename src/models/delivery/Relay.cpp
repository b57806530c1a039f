/*
 * Converts a relay point between the server's JSON, the Relay value and its record in the local
 * store, with a single field table behind all four directions. The id stands apart: it has no
 * store member in the table and travels as the record's key, set before the copy on the way in and
 * turned back on the way out.
 */
#include "models/delivery/Relay.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using RelayEntity = objectbox::Relay;
// An entry without a store member (id, description, division_id) is skipped by toStore and
// fromStore, so a new stored column needs that member here as well as in the entity.
constexpr auto relayFields = FieldList {
    field<&Relay::id>(u"id", rd::WholeOpt {}),
    field<&Relay::code>(u"code", rd::Text {}).store<&RelayEntity::code>(),
    field<&Relay::name>(u"name", rd::Text {}).store<&RelayEntity::name>(),
    field<&Relay::currencyCode>(u"currency_code", rd::Text {}).store<&RelayEntity::currencyCode>(),
    field<&Relay::description>(u"description", rd::Text {}, Full),
    field<&Relay::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&Relay::cityId>(u"city_id", rd::WholeOpt {}).store<&RelayEntity::cityId>(),
    field<&Relay::latitude>(u"latitude", rd::Decimal {}).store<&RelayEntity::latitude>(),
    field<&Relay::longitude>(u"longitude", rd::Decimal {}).store<&RelayEntity::longitude>(),
    field<&Relay::price>(u"price", rd::Decimal {}).store<&RelayEntity::price>(),
    field<&Relay::address>(u"address", rd::Text {}).store<&RelayEntity::address>(),
    field<&Relay::thumbnail>(u"thumbnail", rd::Text {}).store<&RelayEntity::thumbnail>(),
};

} // namespace

Relay Relay::fromJson(const JsonIn &in)
{
    Relay r;
    readFields(r, in, relayFields);
    return r;
}

Json Relay::toJson() const
{
    return writeFields(*this, relayFields, Full);
}

objectbox::Relay Relay::toObjectBox(objectstore::Store &store) const
{
    objectbox::Relay e;
    e.uid = storeKeyOf(id);
    // Takes over the local id of the record already under this key, so that the put replaces that
    // record and does not add another.
    if (const std::optional<objectbox::Relay> stored = objectbox::getRelay(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, relayFields);
    // The table does not carry the description to the entity, so its text is set by hand, to
    // empty.
    e.description.clear();
    store.box<objectbox::Relay>().put(e);
    return e;
}

Relay Relay::fromObjectBox(const objectbox::Relay &entity)
{
    Relay r;
    r.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, r, relayFields);
    return r;
}

#include "moc_Relay.cpp"
