/*
 * Converts customers to and from JSON and the store, including customers made on this device that
 * have no server id yet. The field table covers the plain members, while the addresses, the linked
 * account, the times and the country id are handled beside it. A customer with id 0 lives under
 * its local key, and its addresses without an id are stored under keys derived from that one.
 * Saving, reading and forgetting all rely on that shared prefix, and the two that write do so in
 * one transaction.
 */
#include "models/delivery/Customer.h"

#include "database/objectbox/Customer.h"
#include "database/objectbox/LocalKey.h"
#include "models/catalogue/Photo.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/LinkedAccount.h"
#include "models/support/PartyStore.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Customer);

namespace {

using CustomerEntity = objectbox::Customer;
// The order of the entries is the order of the written keys, which is why warehouse_id appears
// twice: the server form has it after the photo id, the full form after the nested photo. The id
// has no store mapping, since the entity's key holds it.
constexpr auto customerFields = FieldList {
    field<&Customer::id>(u"id", rd::Whole {}),
    field<&Customer::status>(u"status", rd::Whole {}).store<&CustomerEntity::status>(),
    field<&Customer::name>(u"name", rd::Text {}).store<&CustomerEntity::name>(),
    field<&Customer::email>(u"email", rd::Text {}).store<&CustomerEntity::email>(),
    field<&Customer::phone>(u"phone", rd::Text {}).store<&CustomerEntity::phone>(),
    field<&Customer::whatsapp>(u"whatsapp", rd::Text {}).store<&CustomerEntity::whatsapp>(),
    field<&Customer::address>(u"address", rd::Text {}).store<&CustomerEntity::address>(),
    field<&Customer::type>(u"type", rd::Text {}).store<&CustomerEntity::type>(),
    field<&Customer::typeId>(u"type_id", rd::Whole {}).store<&CustomerEntity::typeId>(),
    field<&Customer::shopId>(u"shop_id", rd::Whole {}).store<&CustomerEntity::shopId>(),
    // Written from what a form set; the reader leaves it 0, and so does the store.
    field<&Customer::countryId>(u"country_id", rd::Whole {}, Full | Server),
    field<&Customer::cityId>(u"city_id", rd::Whole {}).store<&CustomerEntity::cityId>(),
    field<&Customer::quarterId>(u"quarter_id", rd::Whole {}).store<&CustomerEntity::quarterId>(),
    field<&Customer::photoId>(u"photo_id", rd::Whole {}).store<&CustomerEntity::photoId>(),
    field<&Customer::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server)
        .store<&CustomerEntity::warehouseId>(),
    field<&Customer::ordersCount>(u"orders_count", rd::Whole {}, Read | Full)
        .store<&CustomerEntity::ordersCount>(),
    field<&Customer::ordersSum>(u"orders_sum", rd::DecimalStat {}, Read | Full)
        .store<&CustomerEntity::ordersSum>(),
    field<&Customer::user>(u"user", rd::Nested<User> {}, Full),
    field<&Customer::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&Customer::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&Customer::business>(u"business", rd::Nested<Shop> {}, Full),
    field<&Customer::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&Customer::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&Customer::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&Customer::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&Customer::warehouseId>(u"warehouse_id", rd::Whole {}, Full),
    field<&Customer::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&Customer::createdAt>(u"created_at", rd::Raw {}, Read | Full),
    field<&Customer::updatedAt>(u"updated_at", rd::Raw {}, Read | Full),
    field<&Customer::leadedAt>(u"leaded_at", rd::Raw {}, Full),
    field<&Customer::customeredAt>(u"customered_at", rd::Raw {}, Full),
    field<&Customer::prospectedAt>(u"prospected_at", rd::Raw {}, Full),
    field<&Customer::suspendedAt>(u"suspended_at", rd::Raw {}, Full),
};

// The keys of the addresses without a server id that a customer kept here
// holds start with this.
QString customerAddressPrefix(const QString &localKey)
{
    // A local key "abc" gives "abc/address/". The separator after the key matters: the addresses
    // of "abcd" do not start with that text, so the two customers stay apart.
    return localKey + u"/address/"_s;
}

// The store has no starts-with query: its contains narrows the addresses
// and the prefix is checked on what it found.
std::vector<objectbox::Address> customerAddressesKept(objectstore::Store &store, const QString &localKey)
{
    const QString prefix = customerAddressPrefix(localKey);
    std::vector<objectbox::Address> kept
        = store.box<objectbox::Address>().query(objectbox::Address_::uid.contains(prefix)).find();
    // For the prefix "abc/address/" the query also finds a key such as "xabc/address/0". That
    // address belongs to another customer and must not be read or removed with this one.
    std::erase_if(kept, [&](const objectbox::Address &a) { return !a.uid.startsWith(prefix); });
    return kept;
}

void removeCustomerAddressesKept(objectstore::Store &store, const QString &localKey)
{
    auto &box = store.box<objectbox::Address>();
    // These addresses were just read from the box, so their store id is set and can be
    // dereferenced.
    for (const objectbox::Address &a : customerAddressesKept(store, localKey))
        box.remove(*a.id);
}

} // namespace

Customer Customer::fromJson(const JsonIn &in)
{
    Customer c;
    // Addresses are not in the field table, so this reader and both writers handle them on their
    // own.
    c.addresses = in.list<Address>(u"addresses");
    readFields(c, in, customerFields);
    // The linked account is read last, by the type just read.
    linked::readAccount(c, in, u"customerable");
    return c;
}

Json Customer::toJson() const
{
    JsonOut out;
    writeFields(out, *this, customerFields, Full);
    out.json(u"customerable", linked::accountJson(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

Json Customer::toServerJson() const
{
    JsonOut out;
    // The country id to send is worked out by a helper and set on a copy, so the table can write
    // it while this record stays unchanged.
    Customer sent = *this;
    sent.countryId = party::countryIdOf(*this);
    writeFields(out, sent, customerFields, Server);
    out.listText(u"addresses", addresses);
    // Only a customer the server has not numbered sends its local key; once it has an id, no uid
    // goes out.
    if (id == 0 && !localKey.isEmpty())
        out.text(u"uid", localKey);
    return out.take();
}

// The shared helper is told which members hold the order count and order sum on the record and on
// the entity.
void Customer::putAsPart(objectstore::Store &store) const
{
    party::putAsPart<objectbox::Customer>(store, *this,
        std::pair { &Customer::ordersCount, &objectbox::Customer::ordersCount },
        std::pair { &Customer::ordersSum, &objectbox::Customer::ordersSum });
}

objectbox::Customer Customer::toObjectBox(objectstore::Store &store) const
{
    objectbox::Customer e;
    // Both times are checked before anything is written.
    const std::optional<QDateTime> created = storedTimeOf(createdAt, u"created_at");
    e.updatedAt = storedTimeOf(updatedAt, u"updated_at");
    if (created)
        e.createdAt = *created;
    // The key is settled before the transaction, so every run of the block below works with the
    // same one.
    e.uid = storeKeyOf(id, localKey);
    const objectbox::Customer base = e;
    // The customer and the addresses kept with it are written together, so
    // that a stop in between never leaves it without them. Run again when
    // the store grows, it starts each time from the same entity.
    store.inOneTransaction([&] {
        e = base;
        // Needs the key already on the entity, and must come before the put, so that a customer
        // stored under that key is replaced and not doubled.
        reuseStoreId(store, e);
        toStore(*this, e, customerFields);
        // The table stores neither the country id nor the addresses, so both are set by hand after
        // toStore.
        e.countryId = party::countryIdOf(*this);
        e.addresses = party::addressIds(*this);
        store.box<objectbox::Customer>().put(e);
        // With a server id there are no addresses under a local prefix to look after. The return
        // leaves only the block, and the transaction still ends normally with the related records
        // in it.
        if (id != 0) {
            party::writeRelated(store, *this);
            return;
        }
        // Not on the server yet: its addresses without an id are kept under
        // its own key, the ones held now in place of those kept before, so
        // that they are read back with it and go with it.
        removeCustomerAddressesKept(store, e.uid);
        // Addresses without an id are numbered from 0 on each save: of three addresses where the
        // second has an id, the first and third end in /address/0 and /address/1. This is why the
        // old ones are removed first: after going from three to one, numbers 1 and 2 would
        // otherwise remain and be read back.
        const QString prefix = customerAddressPrefix(e.uid);
        // The related records are written from a copy that lists only the addresses with an id,
        // because those without one are stored right here under the customer's prefix.
        Customer related = *this;
        related.addresses.clear();
        int kept = 0;
        for (const Address &a : addresses) {
            if (a.id)
                related.addresses.append(a);
            else
                a.toObjectBox(store, prefix + QString::number(kept++));
        }
        party::writeRelated(store, related);
    });
    return e;
}

Customer Customer::fromObjectBox(objectstore::Store &store, const objectbox::Customer &entity)
{
    Customer c;
    c.id = idOfStoreKey(entity.uid);
    fromStore(entity, c, customerFields);
    c.createdAt = heldTimeOf(entity.createdAt);
    c.updatedAt = heldTimeOf(entity.updatedAt);
    // The address ids and the country id are passed separately because fromStore does not copy
    // them into the customer.
    party::readRelated(store, c, entity.addresses, entity.countryId);
    // An id of 0 means the entity is stored under a local key. Keeping that key lets the next save
    // reach the same entity, and the addresses under its prefix are added to those readRelated has
    // restored.
    if (c.id == 0) {
        c.localKey = entity.uid;
        for (const objectbox::Address &kept : customerAddressesKept(store, entity.uid))
            c.addresses.append(Address::fromObjectBox(kept));
    }
    return c;
}

void Customer::forgetStored(objectstore::Store &store, const QString &localKey)
{
    // Any key that is not a local one is ignored, so a customer stored under its server id cannot
    // be removed through this method.
    if (!objectbox::isLocalKey(localKey))
        return;
    // One transaction: the customer never stays here without its addresses.
    store.inOneTransaction([&] {
        // The addresses are found through the key alone, so the customer entity does not have to
        // be read first.
        removeCustomerAddressesKept(store, localKey);
        store.box<objectbox::Customer>().query(objectbox::Customer_::uid.equals(localKey)).remove();
    });
}

QString Customer::getPhoto() const
{
    return linked::photoOf(*this);
}

QDateTime Customer::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

// Takes the status as an argument, so a status can be named without a customer at hand.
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
    // A value outside the four known states shows a dash, which is passed through the translation
    // like the other texts.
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

QString Customer::getStatusColor() const
{
    return getStatusColorByStatus(status);
}

QString Customer::getStatusColorByStatus(qint64 status)
{
    namespace shade = statusColour::shade;
    static constexpr statusColour::Entry colours[] = {
        { CustomerStatus::Prospect, shade::lightGreen },
        { CustomerStatus::Customer, shade::green },
        { CustomerStatus::Lead, shade::orange },
        { CustomerStatus::Suspended, shade::red },
    };
    // A status missing from the table gets opaque black; Qt reads this eight-digit form with the
    // alpha part first.
    return statusColour::of(colours, status, [] { return QStringLiteral("#FF000000"); });
}

#include "moc_Customer.cpp"
