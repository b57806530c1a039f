/*
 * Converts a relay point between JSON, memory and the local store with one shared table. Saving
 * looks up the entity under the same uid first, so that a relay is replaced and not doubled. The
 * id is carried by the uid, outside the table's store members.
 */
#include "models/Relay.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using R = Relay;
using E = objectbox::Relay;
// The description and division_id are marked Full alone and have no store member: they are written
// to JSON, but neither readFields nor fromStore sets them.
constexpr auto fields = FieldList {
    field<&R::id>(u"id", rd::WholeOpt {}),
    field<&R::code>(u"code", rd::Text {}).store<&E::code>(),
    field<&R::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&R::currencyCode>(u"currency_code", rd::Text {}).store<&E::currencyCode>(),
    field<&R::description>(u"description", rd::Text {}, Full),
    field<&R::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&R::cityId>(u"city_id", rd::WholeOpt {}).store<&E::cityId>(),
    field<&R::latitude>(u"latitude", rd::Decimal {}).store<&E::latitude>(),
    field<&R::longitude>(u"longitude", rd::Decimal {}).store<&E::longitude>(),
    field<&R::price>(u"price", rd::Decimal {}).store<&E::price>(),
    field<&R::address>(u"address", rd::Text {}).store<&E::address>(),
    field<&R::thumbnail>(u"thumbnail", rd::Text {}).store<&E::thumbnail>(),
};

} // namespace

Relay Relay::fromJson(const JsonIn &in)
{
    Relay r;
    readFields(r, in, fields);
    return r;
}

Json Relay::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Relay Relay::toObjectBox(objectstore::Store &store) const
{
    objectbox::Relay e;
    e.uid = storeKeyOf(id);
    // The new entity takes the row id of the one found, which is what makes put overwrite it.
    if (const std::optional<objectbox::Relay> stored = objectbox::getRelay(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    // The stored description stays blank even if the relay in memory carries one.
    e.description.clear();
    store.box<objectbox::Relay>().put(e);
    return e;
}

Relay Relay::fromObjectBox(const objectbox::Relay &entity)
{
    Relay r;
    r.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, r, fields);
    return r;
}
