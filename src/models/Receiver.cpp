/*
 * Converts a receiver between JSON, its server form and the local store. One table covers the
 * plain fields, with marks that say which rows are read, written in full or sent to the server.
 * The linked account, the addresses, the times and the country id need steps of their own around
 * it. Related records are stored and reloaded by the party helpers, so saving a receiver touches
 * more than its own entity.
 */
#include "models/Receiver.h"

#include "database/objectbox/Receiver.h"
#include "models/Guest.h"
#include "models/Photo.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/LinkedAccount.h"
#include "models/support/PartyStore.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Receiver);

namespace {

using R = Receiver;
using E = objectbox::Receiver;
// Rows are written in table order, so their position matters. The website and warehouse_id each
// have two rows whose marks do not overlap: one is read and sent to the server, the other serves
// the full form, so no form writes a key twice. The notes are read and stored but written in
// neither form. The nested user, guest and business are marked Full alone, so readFields does not
// fill them.
constexpr auto fields = FieldList {
    field<&R::id>(u"id", rd::Whole {}),
    field<&R::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&R::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&R::contactName>(u"contact_name", rd::Text {}).store<&E::contactName>(),
    field<&R::email>(u"email", rd::Text {}).store<&E::email>(),
    field<&R::phone>(u"phone", rd::Text {}).store<&E::phone>(),
    field<&R::whatsapp>(u"whatsapp", rd::Text {}).store<&E::whatsapp>(),
    // The server form sends the web site before the address, the full form after it.
    field<&R::website>(u"website", rd::Text {}, Read | Server).store<&E::website>(),
    field<&R::address>(u"address", rd::Text {}).store<&E::address>(),
    field<&R::website>(u"website", rd::Text {}, Full),
    field<&R::notes>(u"notes", rd::Text {}, Read).store<&E::notes>(),
    field<&R::type>(u"type", rd::Text {}).store<&E::type>(),
    field<&R::typeId>(u"type_id", rd::Whole {}).store<&E::typeId>(),
    field<&R::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    field<&R::countryId>(u"country_id", rd::Whole {}, Full | Server),
    field<&R::cityId>(u"city_id", rd::Whole {}).store<&E::cityId>(),
    field<&R::quarterId>(u"quarter_id", rd::Whole {}).store<&E::quarterId>(),
    field<&R::photoId>(u"photo_id", rd::Whole {}).store<&E::photoId>(),
    field<&R::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server).store<&E::warehouseId>(),
    field<&R::ordersCount>(u"orders_count", rd::Whole {}, Read | Full).store<&E::ordersCount>(),
    field<&R::ordersSum>(u"orders_sum", rd::DecimalStat {}, Read | Full).store<&E::ordersSum>(),
    field<&R::deliveriesCount>(u"deliveries_count", rd::Whole {}, Read | Full).store<&E::deliveriesCount>(),
    field<&R::deliveriesSum>(u"deliveries_sum", rd::DecimalStat {}, Read | Full).store<&E::deliveriesSum>(),
    field<&R::expensesSum>(u"expenses_sum", rd::DecimalStat {}, Read | Full).store<&E::expensesSum>(),
    field<&R::user>(u"user", rd::Nested<User> {}, Full),
    field<&R::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&R::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&R::business>(u"business", rd::Nested<Shop> {}, Full),
    field<&R::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&R::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&R::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&R::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&R::warehouseId>(u"warehouse_id", rd::Whole {}, Full),
    field<&R::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&R::createdAt>(u"created_at", rd::Raw {}, Read | Full),
    field<&R::updatedAt>(u"updated_at", rd::Raw {}, Read | Full),
};

} // namespace

Receiver Receiver::fromJson(const JsonIn &in)
{
    Receiver r;
    // The addresses are not in the table; their key is repeated in fromJson, toJson and
    // toServerJson and has to stay the same in all three.
    r.addresses = in.list<Address>(u"addresses");
    readFields(r, in, fields);
    // The linked account is read last, by the type just read.
    linked::readAccount(r, in, u"receiverable");
    return r;
}

Json Receiver::toJson() const
{
    JsonOut out;
    writeFields(out, *this, fields, Full);
    out.json(u"receiverable", linked::accountJson(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

Json Receiver::toServerJson() const
{
    JsonOut out;
    // The marks keep the counts, sums, nested records and times out of this form, and the linked
    // account is not added either.
    writeFields(out, *this, fields, Server);
    out.listText(u"addresses", addresses);
    return out.take();
}

objectbox::Receiver Receiver::toObjectBox(objectstore::Store &store) const
{
    objectbox::Receiver e;
    // Both times are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.updatedAt = storedTimeOf(updatedAt, u"updated_at");
    e.uid = storeKeyOf(id);
    // An entity already held under this uid lends its row id, so put updates it and does not add a
    // second one.
    if (const std::optional<objectbox::Receiver> stored = objectbox::getReceiver(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    // The country_id row has no store member, so toStore skips it and the value is copied by hand.
    e.countryId = countryId;
    // The entity holds only the ids of the addresses; readRelated is given them again on loading.
    e.addresses = party::addressIds(*this);
    store.box<objectbox::Receiver>().put(e);
    party::writeRelated(store, *this);
    return e;
}

Receiver Receiver::fromObjectBox(objectstore::Store &store, const objectbox::Receiver &entity)
{
    Receiver r;
    r.id = idOfStoreKey(entity.uid);
    fromStore(entity, r, fields);
    // The times are absent from the table's store members, so they are restored here, as they were
    // set by hand on saving.
    r.createdAt = heldTimeOf(entity.createdAt);
    r.updatedAt = heldTimeOf(entity.updatedAt);
    // Runs after fromStore, so the receiver it is given already has its stored ids. The country id
    // is passed separately because fromStore does not fill it, with 0 standing for none.
    party::readRelated(store, r, entity.addresses, entity.countryId.value_or(0));
    return r;
}

QString Receiver::getPhoto() const
{
    return linked::photoOf(*this);
}
