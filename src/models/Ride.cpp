/*
 * Converts a ride between JSON, memory and the local store. One table handles the JSON side and
 * the plain stored fields; dates, photos and places are moved by hand because their stored shape
 * differs. On loading, the plain fields come first, and their ids are then used to look up the
 * cities and quarters in the store. The photos, the order and the three users are not rebuilt, so
 * a loaded ride holds only the ids kept for them.
 */
#include "models/Ride.h"

#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Ride.h"
#include "models/Order.h"
#include "models/Photo.h"
#include "models/User.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreRebuild.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Ride);

namespace {

// Dates are read as local date-times and written as their local text, to the microsecond.
struct DateRequired
{
    // A reader for the table is a callable that takes the input and key, plus a static write for
    // the way out; a new date rule has to offer both.
    MicroDateTime operator()(const JsonIn &in, Key k) const { return in.dateTimeRequired(k); }
    static void write(JsonOut &out, Key k, const MicroDateTime &v) { out.dateTime(k, v); }
};
struct DateOrNow
{
    // Differs from DateRequired in reading only. It serves date_start and date_end, while
    // created_at has to be present.
    MicroDateTime operator()(const JsonIn &in, Key k) const { return in.dateTimeOrNow(k); }
    static void write(JsonOut &out, Key k, const MicroDateTime &v) { out.dateTime(k, v); }
};
// "points": the text "null" gives no points; "photos": it fails the ride.
constexpr ListRule photoList = ListRule::NullTextFails;

using R = Ride;
using E = objectbox::Ride;
// Rows without a store member are skipped by toStore and fromStore, and toObjectBox and
// fromObjectBox deal with some of them by hand. The passcode is marked Full alone, so it is
// written to JSON but not read from it. The type falls back to "ride". A new plain field needs its
// store member named here, or it will be lost on saving.
constexpr auto fields = FieldList {
    field<&R::id>(u"id", rd::WholeOpt {}),
    field<&R::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&R::quantity>(u"quantity", rd::Whole {}).store<&E::quantity>(),
    field<&R::userId>(u"user_id", rd::Whole {}).store<&E::userId>(),
    field<&R::receiverId>(u"receiver_id", rd::Whole {}).store<&E::receiverId>(),
    field<&R::riderId>(u"rider_id", rd::Whole {}).store<&E::riderId>(),
    field<&R::packageId>(u"package_id", rd::Whole {}).store<&E::packageId>(),
    field<&R::paymentId>(u"payment_id", rd::Whole {}).store<&E::paymentId>(),
    field<&R::quarterId>(u"quarter_id", rd::Whole {}).store<&E::quarterId>(),
    field<&R::divisionId>(u"division_id", rd::Whole {}).store<&E::divisionId>(),
    field<&R::dropQuarterId>(u"drop_quarter_id", rd::Whole {}).store<&E::dropQuarterId>(),
    field<&R::dropDivisionId>(u"drop_division_id", rd::Whole {}).store<&E::dropDivisionId>(),
    field<&R::amount>(u"amount", rd::Decimal {}).store<&E::amount>(),
    field<&R::tax>(u"tax", rd::Decimal {}).store<&E::tax>(),
    field<&R::type>(u"type", rd::Text { u"ride" }).store<&E::type>(),
    field<&R::title>(u"title", rd::Text {}).store<&E::title>(),
    field<&R::description>(u"description", rd::Text {}).store<&E::description>(),
    field<&R::createdAt>(u"created_at", DateRequired {}),
    field<&R::dateStart>(u"date_start", DateOrNow {}),
    field<&R::dateEnd>(u"date_end", DateOrNow {}),
    field<&R::zoneCode>(u"zone_code", rd::Text {}).store<&E::zoneCode>(),
    field<&R::pickupLocation>(u"pickup_location", rd::Text {}).store<&E::pickupLocation>(),
    field<&R::dropLocation>(u"drop_location", rd::Text {}).store<&E::dropLocation>(),
    field<&R::dropLocationDescription>(u"drop_location_description", rd::Text {}).store<&E::dropLocationDescription>(),
    field<&R::pickupLocationDescription>(u"pickup_location_description", rd::Text {})
        .store<&E::pickupLocationDescription>(),
    field<&R::pickupLatitude>(u"pickup_latitude", rd::Decimal {}).store<&E::pickupLatitude>(),
    field<&R::pickupLongitude>(u"pickup_longitude", rd::Decimal {}).store<&E::pickupLongitude>(),
    field<&R::dropLatitude>(u"drop_latitude", rd::Decimal {}).store<&E::dropLatitude>(),
    field<&R::dropLongitude>(u"drop_longitude", rd::Decimal {}).store<&E::dropLongitude>(),
    field<&R::rate>(u"rate", rd::Decimal {}).store<&E::rate>(),
    field<&R::roundTrip>(u"round_trip", rd::BoolOrFalse {}).store<&E::roundTrip>(),
    field<&R::toSelf>(u"to_self", rd::BoolOrFalse {}).store<&E::toSelf>(),
    field<&R::photos>(u"photos", rd::List<Photo> { photoList }),
    field<&R::order>(u"order", rd::Nested<Order> {}),
    field<&R::receiver>(u"receiver", rd::Nested<User> {}),
    field<&R::rider>(u"rider", rd::Nested<User> {}),
    field<&R::user>(u"user", rd::Nested<User> {}),
    field<&R::contactName>(u"contact_name", rd::Text {}).store<&E::contactName>(),
    field<&R::contactPhone>(u"contact_phone", rd::Text {}).store<&E::contactPhone>(),
    field<&R::passcode>(u"passcode", rd::Text {}, Full),
    field<&R::userComment>(u"user_comment", rd::Text {}).store<&E::userComment>(),
    field<&R::riderComment>(u"rider_comment", rd::Text {}).store<&E::riderComment>(),
    field<&R::paymentMethod>(u"payment_method", rd::Text {}).store<&E::paymentMethod>(),
    field<&R::paymentPhone>(u"payment_phone", rd::Text {}).store<&E::paymentPhone>(),
    field<&R::points>(u"points", rd::List<Point> {}),
    field<&R::distance>(u"distance", rd::Decimal {}).store<&E::distance>(),
    field<&R::weight>(u"weight", rd::Decimal {}).store<&E::weight>(),
    field<&R::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {}).store<&E::transport_per_km_fee>(),
    field<&R::transport>(u"transport", rd::Decimal {}).store<&E::transport>(),
    field<&R::cityId>(u"city_id", rd::Whole {}).store<&E::cityId>(),
    field<&R::city>(u"city", rd::Nested<City> {}),
    field<&R::quarter>(u"quarter", rd::Nested<Quarter> {}),
    field<&R::dropCityId>(u"drop_city_id", rd::Whole {}).store<&E::dropCityId>(),
    field<&R::dropCity>(u"drop_city", rd::Nested<City> {}),
    field<&R::dropQuarter>(u"drop_quarter", rd::Nested<Quarter> {}),
};

// An invalid date becomes an absent value, so the store does not receive an invalid QDateTime.
// Only the QDateTime part is passed on, and that type counts in milliseconds, so finer digits do
// not survive a save.
std::optional<QDateTime> storedDate(const MicroDateTime &value)
{
    return value.isValid() ? std::optional<QDateTime>(value.dateTime) : std::nullopt;
}

// The way back from storedDate: an absent value gives a default MicroDateTime. The change to local
// time keeps the rule that rides hold local date-times, whatever zone the stored value is
// expressed in.
MicroDateTime heldDate(const std::optional<QDateTime> &stored)
{
    return stored ? MicroDateTime(stored->toLocalTime()) : MicroDateTime();
}

// The store is searched by the id as text, so id 12 looks for the key "12". A missing id looks for
// "0", and when nothing is found the ride simply has no city.
Nullable<City> storedCity(objectstore::Store &store, const std::optional<qint64> &id)
{
    if (const std::optional<objectbox::City> e = objectbox::getCity(store, QString::number(id.value_or(0))))
        return City::fromObjectBox(store, *e);
    return {};
}

// Works like storedCity, but a quarter needs no store to be rebuilt. The result lacks its
// division, city and delivery count, which Quarter does not store.
Nullable<Quarter> storedQuarter(objectstore::Store &store, const std::optional<qint64> &id)
{
    if (const std::optional<objectbox::Quarter> e = objectbox::getQuarter(store, QString::number(id.value_or(0))))
        return Quarter::fromObjectBox(*e);
    return {};
}

} // namespace

Ride Ride::fromJson(const JsonIn &in)
{
    Ride r;
    // This is where a "photos" value of the text "null" makes the whole read fail, through the
    // list rule in its row.
    readFields(r, in, fields);
    return r;
}

Json Ride::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Ride Ride::toObjectBox(objectstore::Store &store) const
{
    objectbox::Ride e;
    e.uid = storeKeyOf(id);
    // Reusing the row id found under this uid turns the put below into an update; a ride not yet
    // stored keeps the entity's initial id and is added.
    if (const std::optional<objectbox::Ride> stored = objectbox::getRide(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    // Keeps the passcode out of the store: a ride loaded later has none, even if the one saved
    // did.
    e.passcode.clear();
    e.createdAt = storedDate(createdAt);
    e.dateStart = storedDate(dateStart);
    e.dateEnd = storedDate(dateEnd);
    // Only the ids are kept, in list order. A photo without an id is entered as 0, so the stored
    // list is as long as the ride's.
    for (const Photo &photo : photos)
        e.photos.append(photo.id.value_or(0));
    // Photos have no stored form of their own yet.
    store.box<objectbox::Ride>().put(e);
    return e;
}

Ride Ride::fromObjectBox(objectstore::Store &store, const objectbox::Ride &entity)
{
    Ride r;
    r.id = optionalIdOfStoreKey(entity.uid);
    // Has to come before the place lookups below, which use the city and quarter ids it fills.
    fromStore(entity, r, fields);
    r.createdAt = heldDate(entity.createdAt);
    r.dateStart = heldDate(entity.dateStart);
    r.dateEnd = heldDate(entity.dateEnd);
    // The entity holds only references to its points; they are turned into store keys, fetched,
    // and rebuilt as Point records.
    r.points = rebuiltFrom<Point>(objectbox::getPoints(store, storeKeysOf(entity.points)));
    // City and quarter are looked up afresh on each load, so a ride shows them as they are stored
    // now, not as they were when it was saved.
    r.city = storedCity(store, r.cityId);
    r.dropCity = storedCity(store, r.dropCityId);
    r.quarter = storedQuarter(store, r.quarterId);
    r.dropQuarter = storedQuarter(store, r.dropQuarterId);
    // Photos and users have no stored form of their own yet.
    return r;
}
