#include "models/Customer.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/StaffStore.h"
#include "models/Guest.h"
#include "models/Photo.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreRebuild.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Customer);

namespace {

using C = Customer;
using E = objectbox::Customer;
constexpr auto fields = std::tuple {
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

// The linked account in the full form: the shop in its reduced form, the user's or the guest's
// own form; an empty object when the record that the type names is missing.
Json customerableOf(const Customer &c)
{
    if (c.type == u"shop" && c.business)
        return c.business->toJsonSimple();
    if (c.type == u"user" && c.user)
        return c.user->toJson();
    if (c.type == u"guest" && c.guest)
        return c.guest->toJson();
    return Json::object();
}

// A held time in the store: its text form as a date-time; none when none.
std::optional<QDateTime> storedTime(const Json &held, QStringView key)
{
    if (held.isNull())
        return std::nullopt;
    const QString text = held.textForm();
    const std::optional<MicroDateTime> parsed = parseDateTime(text);
    if (!parsed)
        throw JsonFormatError(key.toString(), u"not a date-time: "_s + text);
    return parsed->dateTime;
}

// A stored time as the record holds it: its text in UTC, which the readers of times take back.
Json heldTime(const std::optional<QDateTime> &stored)
{
    if (!stored || !stored->isValid())
        return Json();
    return Json(dateTimeText(MicroDateTime(stored->toUTC())));
}

template<class T> void writeEach(objectstore::Store &store, const Nullable<T> &record)
{
    if (record)
        record->toObjectBox(store);
}

std::optional<Shop> storedShop(objectstore::Store &store, qint64 id)
{
    if (const std::optional<objectbox::Shop> e = objectbox::getShop(store, QString::number(id)))
        return Shop::fromObjectBox(store, *e);
    return std::nullopt;
}

} // namespace

Customer Customer::fromJson(const JsonIn &in)
{
    Customer c;
    c.addresses = in.list<Address>(u"addresses");
    readFields(c, in, fields);
    // The linked account is read last, by the type just read.
    if (in.has(u"customerable")) {
        if (c.type == u"user")
            c.user = in.nested<User>(u"customerable");
        else if (c.type == u"guest")
            c.guest = in.nested<Guest>(u"customerable");
        else if (c.type == u"shop")
            c.business = in.nested<Shop>(u"customerable");
    }
    return c;
}

Json Customer::toJson() const
{
    JsonOut out;
    writeFields(out, *this, fields, Full);
    out.json(u"customerable", customerableOf(*this));
    out.listText(u"addresses", addresses);
    return out.take();
}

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
    const std::optional<QDateTime> created = storedTime(createdAt, u"created_at");
    e.updatedAt = storedTime(updatedAt, u"updated_at");
    if (created)
        e.createdAt = *created;
    e.uid = storeKeyOf(id);
    if (const std::optional<objectbox::Customer> stored = objectbox::getCustomer(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    e.countryId = countryId;
    for (const Address &a : addresses)
        e.addresses.append(a.id.value_or(0));
    store.box<objectbox::Customer>().put(e);

    for (const Address &a : addresses)
        a.toObjectBox(store);
    writeEach(store, city);
    writeEach(store, quarter);
    writeEach(store, country);
    // Photos, users, guests and branches have no stored form of their own yet.
    writeEach(store, business);
    return e;
}

Customer Customer::fromObjectBox(objectstore::Store &store, const objectbox::Customer &entity)
{
    Customer c;
    c.id = idOfStoreKey(entity.uid);
    fromStore(entity, c, fields);
    c.createdAt = heldTime(entity.createdAt);
    c.updatedAt = heldTime(entity.updatedAt);
    c.addresses = rebuiltFrom<Address>(objectbox::getAddresses(store, objectbox::uidsOf(entity.addresses)));
    if (c.type == u"shop") {
        if (std::optional<Shop> business = storedShop(store, c.typeId))
            c.business = std::move(*business);
    }
    if (std::optional<Shop> shop = storedShop(store, c.shopId))
        c.shop = std::move(*shop);
    if (const std::optional<objectbox::City> e = objectbox::getCity(store, QString::number(c.cityId)))
        c.city = City::fromObjectBox(store, *e);
    if (const std::optional<objectbox::Quarter> e = objectbox::getQuarter(store, QString::number(c.quarterId)))
        c.quarter = Quarter::fromObjectBox(*e);
    if (const std::optional<objectbox::Country> e = objectbox::getCountry(store, entity.countryId))
        c.country = Country::fromObjectBox(store, *e);
    return c;
}

QString Customer::getPhoto() const
{
    if (photo)
        return photo->thumbnail.value_or(QString());
    if (type == u"user")
        return user ? user->avatar : QString();
    if (type == u"shop")
        return business ? business->image : QString();
    return {};
}

QDateTime Customer::createdDate() const
{
    if (createdAt.isString()) {
        if (const std::optional<MicroDateTime> parsed = parseDateTime(createdAt.toText()))
            return parsed->dateTime.toLocalTime();
    }
    return QDateTime::currentDateTime();
}

QString Customer::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case 0:
        return translate(u"Lead"_s);
    case 1:
        return translate(u"Prospect"_s);
    case 2:
        return translate(u"Customer"_s);
    case -1:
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
    return (type == u"user" && user) || (type == u"guest" && guest) || (type == u"shop" && business);
}
