/*
 * Converts a receiver between its full and server JSON forms and its store record. A field table
 * handles the plain values, while the linked helpers deal with the account behind the receiver,
 * chosen by its type, and the party helpers with its country, addresses and related records.
 * Saving writes the receiver's record first and its related records after it; loading fills the
 * plain fields first, then the related ones.
 */
#include "models/delivery/Receiver.h"

#include "database/objectbox/Receiver.h"
#include "models/catalogue/Photo.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/LinkedAccount.h"
#include "models/support/PartyStore.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

// Expanded here, where the includes make complete the types that the receiver's header may only
// declare.
RECORD_VALUE_MEMBERS_DEFAULT(Receiver);

namespace {

using ReceiverEntity = objectbox::Receiver;
// Row order is the order of the written keys, which is why website and warehouse_id have two rows
// each, with the store column on one of them. The user, guest and business rows are written but
// not read, because the account arrives under "receiverable". The notes are read and stored but
// sent in neither form. Rows for the id, country and both times have no store column: the store
// methods set those by hand.
constexpr auto receiverFields = FieldList {
    field<&Receiver::id>(u"id", rd::Whole {}),
    field<&Receiver::status>(u"status", rd::Whole {}).store<&ReceiverEntity::status>(),
    field<&Receiver::name>(u"name", rd::Text {}).store<&ReceiverEntity::name>(),
    field<&Receiver::contactName>(u"contact_name", rd::Text {}).store<&ReceiverEntity::contactName>(),
    field<&Receiver::email>(u"email", rd::Text {}).store<&ReceiverEntity::email>(),
    field<&Receiver::phone>(u"phone", rd::Text {}).store<&ReceiverEntity::phone>(),
    field<&Receiver::whatsapp>(u"whatsapp", rd::Text {}).store<&ReceiverEntity::whatsapp>(),
    // The server form sends the web site before the address, the full form after it.
    field<&Receiver::website>(u"website", rd::Text {}, Read | Server).store<&ReceiverEntity::website>(),
    field<&Receiver::address>(u"address", rd::Text {}).store<&ReceiverEntity::address>(),
    field<&Receiver::website>(u"website", rd::Text {}, Full),
    field<&Receiver::notes>(u"notes", rd::Text {}, Read).store<&ReceiverEntity::notes>(),
    field<&Receiver::type>(u"type", rd::Text {}).store<&ReceiverEntity::type>(),
    field<&Receiver::typeId>(u"type_id", rd::Whole {}).store<&ReceiverEntity::typeId>(),
    field<&Receiver::shopId>(u"shop_id", rd::Whole {}).store<&ReceiverEntity::shopId>(),
    field<&Receiver::countryId>(u"country_id", rd::Whole {}, Full | Server),
    field<&Receiver::cityId>(u"city_id", rd::Whole {}).store<&ReceiverEntity::cityId>(),
    field<&Receiver::quarterId>(u"quarter_id", rd::Whole {}).store<&ReceiverEntity::quarterId>(),
    field<&Receiver::photoId>(u"photo_id", rd::Whole {}).store<&ReceiverEntity::photoId>(),
    field<&Receiver::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server)
        .store<&ReceiverEntity::warehouseId>(),
    field<&Receiver::ordersCount>(u"orders_count", rd::Whole {}, Read | Full)
        .store<&ReceiverEntity::ordersCount>(),
    field<&Receiver::ordersSum>(u"orders_sum", rd::DecimalStat {}, Read | Full)
        .store<&ReceiverEntity::ordersSum>(),
    field<&Receiver::deliveriesCount>(u"deliveries_count", rd::Whole {}, Read | Full)
        .store<&ReceiverEntity::deliveriesCount>(),
    field<&Receiver::deliveriesSum>(u"deliveries_sum", rd::DecimalStat {}, Read | Full)
        .store<&ReceiverEntity::deliveriesSum>(),
    field<&Receiver::expensesSum>(u"expenses_sum", rd::DecimalStat {}, Read | Full)
        .store<&ReceiverEntity::expensesSum>(),
    field<&Receiver::user>(u"user", rd::Nested<User> {}, Full),
    field<&Receiver::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&Receiver::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Receiver::business>(u"business", rd::Nested<Shop> {}, Full),
    field<&Receiver::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&Receiver::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&Receiver::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&Receiver::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&Receiver::warehouseId>(u"warehouse_id", rd::Whole {}, Full),
    field<&Receiver::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&Receiver::createdAt>(u"created_at", rd::Raw {}, Read | Full),
    field<&Receiver::updatedAt>(u"updated_at", rd::Raw {}, Read | Full),
};

} // namespace

Receiver Receiver::fromJson(const JsonIn &in)
{
    Receiver r;
    // The addresses are a list kept outside the table, so each conversion has to handle them
    // itself.
    r.addresses = in.list<Address>(u"addresses");
    readFields(r, in, receiverFields);
    // The linked account is read last, by the type just read.
    linked::readAccount(r, in, u"receiverable");
    return r;
}

Json Receiver::toJson() const
{
    JsonOut out;
    writeFields(out, *this, receiverFields, Full);
    // Written after the table, from the same linked account that fromJson reads back under this
    // key.
    out.json(u"receiverable", linked::accountJson(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

Json Receiver::toServerJson() const
{
    JsonOut out;
    // The table writes country_id straight from the member, so the id worked out by countryIdOf is
    // put into a copy; the receiver itself is const and stays as it was.
    Receiver sent = *this;
    sent.countryId = party::countryIdOf(*this);
    writeFields(out, sent, receiverFields, Server);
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
    // With a receiver already stored under this key, its record id is taken over and the put
    // replaces it; otherwise a new record is added.
    if (const std::optional<objectbox::Receiver> stored = objectbox::getReceiver(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, receiverFields);
    // Stores the same country id that the server form sends, not the bare member.
    e.countryId = party::countryIdOf(*this);
    // The record refers to its addresses by id only; fromObjectBox hands these ids to readRelated
    // to get the addresses back.
    e.addresses = party::addressIds(*this);
    store.box<objectbox::Receiver>().put(e);
    // The related objects are not part of the receiver's record, so leaving this out would store
    // ids without refreshing what they point to.
    party::writeRelated(store, *this);
    return e;
}

Receiver Receiver::fromObjectBox(objectstore::Store &store, const objectbox::Receiver &entity)
{
    Receiver r;
    r.id = idOfStoreKey(entity.uid);
    fromStore(entity, r, receiverFields);
    r.createdAt = heldTimeOf(entity.createdAt);
    r.updatedAt = heldTimeOf(entity.updatedAt);
    // Runs after fromStore so that the type and the ids are already in place. A record without a
    // country passes 0.
    party::readRelated(store, r, entity.addresses, entity.countryId.value_or(0));
    return r;
}

QString Receiver::getPhoto() const
{
    return linked::photoOf(*this);
}

#include "moc_Receiver.cpp"
