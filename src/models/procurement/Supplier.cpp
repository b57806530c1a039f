/*
 * Carries a supplier between JSON, the flat body of a save and the local store, and answers the
 * views' questions about its status, photo and chat. One table of fields drives the readers and
 * writers: flags pick the forms a field belongs to, and a store link names its column. What the
 * table does not cover is done by hand around it: the address list, the account, the country id,
 * the store key and the two times. Storing checks the times, settles the key, writes the row and
 * then its related records; reading back rebuilds the supplier from the row and those records.
 */
#include "models/procurement/Supplier.h"

#include "database/objectbox/Photo.h"
#include "database/objectbox/Supplier.h"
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

// Defined here, where User, Guest, Shop and Photo are complete types; the header only
// forward-declares them.
RECORD_VALUE_MEMBERS_DEFAULT(Supplier);

namespace {

using S = Supplier;
using E = objectbox::Supplier;
// Keys are written in the order of the entries, which is why `address` and `warehouse_id` each
// stand twice, with different flags for different forms. A field without a store link needs its
// own step in toObjectBox and fromObjectBox: `id` travels as the uid, the times are converted, and
// the places, photo, shop and branch are left to the party helpers.
constexpr auto fields = FieldList {
    field<&S::id>(u"id", rd::Whole {}),
    field<&S::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&S::name>(u"name", rd::Text {}).store<&E::name>(),
    field<&S::contactName>(u"contact_name", rd::Text {}).store<&E::contactName>(),
    field<&S::email>(u"email", rd::Text {}).store<&E::email>(),
    field<&S::phone>(u"phone", rd::Text {}).store<&E::phone>(),
    field<&S::whatsapp>(u"whatsapp", rd::Text {}).store<&E::whatsapp>(),
    field<&S::address>(u"address", rd::Text {}, Read | Full).store<&E::address>(),
    field<&S::website>(u"website", rd::Text {}).store<&E::website>(),
    field<&S::address>(u"address", rd::Text {}, Server), // the server form puts it after the site
    field<&S::notes>(u"notes", rd::Text {}, Read).store<&E::notes>(),
    field<&S::type>(u"type", rd::Text {}).store<&E::type>(),
    field<&S::typeId>(u"type_id", rd::Whole {}).store<&E::typeId>(),
    field<&S::shopId>(u"shop_id", rd::Whole {}).store<&E::shopId>(),
    // Written from what a form set; the reader leaves it 0, and so does the store's reader.
    field<&S::countryId>(u"country_id", rd::Whole {}, Full | Server),
    field<&S::cityId>(u"city_id", rd::Whole {}).store<&E::cityId>(),
    field<&S::quarterId>(u"quarter_id", rd::Whole {}).store<&E::quarterId>(),
    field<&S::photoId>(u"photo_id", rd::Whole {}).store<&E::photoId>(),
    field<&S::warehouseId>(u"warehouse_id", rd::Whole {}, Read | Server).store<&E::warehouseId>(),
    field<&S::purchasesCount>(u"purchases_count", rd::Whole {}, Read | Full).store<&E::purchasesCount>(),
    field<&S::purchasesSum>(u"purchases_sum", rd::Decimal {}, Read | Full).store<&E::purchasesSum>(),
    field<&S::expensesSum>(u"expenses_sum", rd::Decimal {}, Read | Full).store<&E::expensesSum>(),
    field<&S::user>(u"user", rd::Nested<User> {}, Full),
    field<&S::guest>(u"guest", rd::Nested<Guest> {}, Full),
    field<&S::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&S::business>(u"business", rd::Nested<Shop> {}, Full),
    field<&S::city>(u"city", rd::Nested<City> {}, Read | Full),
    field<&S::country>(u"country", rd::Nested<Country> {}, Read | Full),
    field<&S::quarter>(u"quarter", rd::Nested<Quarter> {}, Read | Full),
    field<&S::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&S::warehouseId>(u"warehouse_id", rd::Whole {}, Full),
    field<&S::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read | Full),
    field<&S::createdAt>(u"created_at", rd::Raw {}, Read | Full),
    field<&S::updatedAt>(u"updated_at", rd::Raw {}, Read | Full),
};

} // namespace

Supplier Supplier::fromJson(const JsonIn &in)
{
    Supplier s;
    s.addresses = in.list<Address>(u"addresses");
    readFields(s, in, fields);
    // The account behind the supplier is read last, by the type just read.
    linked::readAccount(s, in, u"supplierable");
    return s;
}

Json Supplier::toJson() const
{
    JsonOut out;
    writeFields(out, *this, fields, Full);
    out.json(u"supplierable", linked::accountJson(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

// Related records go out by id only, since no nested entry has the Server flag. writeFields takes
// its values from the members, so the derived country id is put into a copy and this supplier
// stays unchanged.
Json Supplier::toServerJson() const
{
    JsonOut out;
    Supplier sent = *this;
    sent.countryId = party::countryIdOf(*this);
    writeFields(out, sent, fields, Server);
    out.listText(u"addresses", addresses);
    return out.take();
}

// Each pair ties a figure of the record to its column, so that the helper knows which stored
// values to keep. Going through toObjectBox instead would write the record's own figures: a part
// holding a purchases count of 0 would replace a stored 12.
void Supplier::putAsPart(objectstore::Store &store) const
{
    party::putAsPart<objectbox::Supplier>(store, *this,
        std::pair { &Supplier::purchasesCount, &objectbox::Supplier::purchasesCount },
        std::pair { &Supplier::purchasesSum, &objectbox::Supplier::purchasesSum },
        std::pair { &Supplier::expensesSum, &objectbox::Supplier::expensesSum });
}

objectbox::Supplier Supplier::toObjectBox(objectstore::Store &store) const
{
    objectbox::Supplier e;
    // Both times are checked before anything is written.
    e.createdAt = storedTimeOf(createdAt, u"created_at");
    e.updatedAt = storedTimeOf(updatedAt, u"updated_at");
    // The uid has to be set before reuseStoreId, which is handed only the store and this entity to
    // find an earlier row by.
    e.uid = storeKeyOf(id);
    reuseStoreId(store, e);
    toStore(*this, e, fields);
    // toStore leaves this column alone, as the table links none to `countryId`; the value is
    // derived just as in toServerJson.
    e.countryId = party::countryIdOf(*this);
    e.addresses = party::addressIds(*this);
    store.box<objectbox::Supplier>().put(e);
    party::writeRelated(store, *this);
    return e;
}

Supplier Supplier::fromObjectBox(objectstore::Store &store, const objectbox::Supplier &entity)
{
    Supplier s;
    s.id = idOfStoreKey(entity.uid);
    fromStore(entity, s, fields);
    s.createdAt = heldTimeOf(entity.createdAt);
    s.updatedAt = heldTimeOf(entity.updatedAt);
    // The stored country id is passed on here, 0 standing for none, because `s.countryId` is not
    // filled from the row.
    party::readRelated(store, s, entity.addresses, entity.countryId.value_or(0));
    return s;
}

QString Supplier::getPhoto() const
{
    return linked::photoOf(*this);
}

QDateTime Supplier::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

// Needs no record, so a bare status number can be named too. A number outside the enumeration,
// such as 7, gives the dash; a newly built supplier has status 0 and so reads as inactive.
QString Supplier::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case SupplierStatus::Inactive:
        return translate(u"Inactive"_s);
    case SupplierStatus::Active:
        return translate(u"Active"_s);
    case SupplierStatus::Suspended:
        return translate(u"Suspended"_s);
    default:
        return translate(u"-"_s);
    }
}

QString Supplier::getStatusText() const
{
    return getStatusTextByStatus(status);
}

// Inactive and suspended share red, so the colour alone does not tell 0 from -1; the status text
// does.
QString Supplier::getStatusColorByStatus(qint64 status)
{
    namespace shade = statusColour::shade;
    static constexpr statusColour::Entry colours[] = {
        { SupplierStatus::Active, shade::green },
        { SupplierStatus::Inactive, shade::red },
        { SupplierStatus::Suspended, shade::red },
    };
    return statusColour::of(colours, status);
}

QString Supplier::getStatusColor() const
{
    return getStatusColorByStatus(status);
}

// Rests on the linked account; the status is not checked here, so a caller that wants to bar
// suspended suppliers must test it as well.
bool Supplier::canChat() const
{
    return linked::hasAccount(*this);
}

#include "moc_Supplier.cpp"
