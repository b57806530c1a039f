/*
 * Converts a customer between JSON, the struct and its ObjectBox entity. The field table carries
 * the plain fields and the nested records, and the methods handle the rest around it: addresses,
 * the linked account, the two stored times and the country id. The linked account depends on the
 * customer's type, so fromJson reads it after the table; getPhoto and canChat go through the same
 * linked helpers. toJson writes the full form with the account, toServerJson a server form without
 * it.
 */
#include "models/Customer.h"

#include "database/objectbox/Customer.h"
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
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Customer);

namespace {

using C = Customer;
using E = objectbox::Customer;
// warehouse_id has two entries on purpose. The first serves reading, the server form and the
// store, the second the full form, where the key comes just before the warehouse record. Each mode
// meets one of them, so dropping either would lose the key there. The four times from leaded_at on
// are for full writing only, so the table does not read them.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole {}),
    field<&C::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&C::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&C::email>(u"email", rd::Text {}).store<&E::email>(),
    field<&C::phone>(u"phone", rd::Text {}).store<&E::phone>(),
    field<&C::whatsapp>(u"whatsapp", rd::Text {}).store<&E::whatsapp>(),
    field<&C::address>(u"address", rd::Text {}).store<&E::address>(),
    field<&C::type>(u"type", rd::Text {}).store<&E::type>(),
    field<&C::typeId>(u"type_id", rd::Whole {}).store<&E::typeId>(),
    field<&C::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    // Written from what a form set; the reader leaves it 0, and so does the store.
    field<&C::countryId>(u"country_id", rd::Whole {}, Full | Server),
    field<&C::cityId>(u"city_id", rd::Whole {}).store<&E::cityId>(),
    field<&C::quarterId>(u"quarter_id", rd::Whole {}).store<&E::quarterId>(),
    field<&C::photoId>(u"photo_id", rd::Whole {}).store<&E::photoId>(),
    field<&C::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server).store<&E::warehouseId>(),
    field<&C::ordersCount>(u"orders_count", rd::Whole {}, Read | Full).store<&E::ordersCount>(),
    field<&C::ordersSum>(u"orders_sum", rd::DecimalStat {}, Read | Full).store<&E::ordersSum>(),
    field<&C::user>(u"user", rd::Nested<User> {}, Full),
    field<&C::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&C::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&C::business>(u"business", rd::Nested<Shop> {}, Full),
    field<&C::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&C::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&C::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&C::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&C::warehouseId>(u"warehouse_id", rd::Whole {}, Full),
    field<&C::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&C::createdAt>(u"created_at", rd::Raw {}, Read | Full),
    field<&C::updatedAt>(u"updated_at", rd::Raw {}, Read | Full),
    field<&C::leadedAt>(u"leaded_at", rd::Raw {}, Full),
    field<&C::customeredAt>(u"customered_at", rd::Raw {}, Full),
    field<&C::prospectedAt>(u"prospected_at", rd::Raw {}, Full),
    field<&C::suspendedAt>(u"suspended_at", rd::Raw {}, Full),
};

} // namespace

Customer Customer::fromJson(const JsonIn &in)
{
    Customer c;
    // Addresses have no entry in the table, so each method that reads or writes them does so by
    // hand.
    c.addresses = in.list<Address>(u"addresses");
    readFields(c, in, fields);
    // The linked account is read last, by the type just read.
    linked::readAccount(c, in, u"customerable");
    return c;
}

Json Customer::toJson() const
{
    JsonOut out;
    writeFields(out, *this, fields, Full);
    // The key is the one fromJson reads the account from. The table's own user, guest and business
    // entries are written in the full form but not read back.
    out.json(u"customerable", linked::accountJson(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

// Nested records stay out of this form, since the table marks them for reading and full writing at
// most. The server gets ids such as city_id and photo_id in their place.
Json Customer::toServerJson() const
{
    JsonOut out;
    writeFields(out, *this, fields, Server);
    out.listText(u"addresses", addresses);
    return out.take();
}

objectbox::Customer Customer::toObjectBox(objectstore::Store &store) const
{
    objectbox::Customer e;
    // Both times are checked before anything is written.
    const std::optional<QDateTime> created = storedTimeOf(createdAt, u"created_at");
    e.updatedAt = storedTimeOf(updatedAt, u"updated_at");
    // The entity's own default stays when there is no creation time, whereas updatedAt takes the
    // empty value as it is.
    if (created)
        e.createdAt = *created;
    e.uid = storeKeyOf(id);
    // Taking over the id of the entity already stored under this key makes the put below replace
    // it. Without this, saving a customer again would not update the existing record.
    if (const std::optional<objectbox::Customer> stored = objectbox::getCustomer(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    // Set by hand, because the table gives country_id no store column. On the way back,
    // fromObjectBox passes it to readRelated instead of copying it into the member.
    e.countryId = countryId;
    e.addresses = party::addressIds(*this);
    store.box<objectbox::Customer>().put(e);
    // Related records are written apart from the customer's own put; readRelated is the
    // counterpart when loading.
    party::writeRelated(store, *this);
    return e;
}

Customer Customer::fromObjectBox(objectstore::Store &store, const objectbox::Customer &entity)
{
    Customer c;
    c.id = idOfStoreKey(entity.uid);
    fromStore(entity, c, fields);
    c.createdAt = heldTimeOf(entity.createdAt);
    c.updatedAt = heldTimeOf(entity.updatedAt);
    // Runs after fromStore, so the customer passed in already has its type and ids. The address
    // ids and the country id come as arguments because the table does not carry them.
    party::readRelated(store, c, entity.addresses, entity.countryId);
    return c;
}

QString Customer::getPhoto() const
{
    return linked::photoOf(*this);
}

QDateTime Customer::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

// Static, so a label can be had for a status without a customer at hand. A status outside the four
// cases gives the text for "-".
QString Customer::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case CustomerStatus::Lead:
        return translate(u"Lead"_s);
    case CustomerStatus::Prospect:
        return translate(u"Prospect"_s);
    case CustomerStatus::Customer:
        return translate(u"Customer"_s);
    case CustomerStatus::Suspended:
        return translate(u"Suspended"_s);
    default:
        return translate(u"-"_s);
    }
}

QString Customer::getStatusText() const
{
    return getStatusTextByStatus(status);
}

bool Customer::canChat() const
{
    return linked::hasAccount(*this);
}
