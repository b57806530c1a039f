/*
 * Carries a ride between the server's JSON, the Ride value and its record in the local store. One
 * field table drives the reading, the writing and the plain columns of the record, while the id,
 * dates, photos, points, places and people are handled by hand around it. Storing writes the ride
 * and its photos. Loading fills the plain columns first and then uses the ids found there to look
 * up cities, quarters and users, so these reflect what the store holds at that moment.
 */
#include "models/delivery/Ride.h"

#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/Ride.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "models/sales/Order.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoreRebuild.h"
#include "models/support/StoredUsers.h"

using namespace record;

// Stands after the includes of Order, Photo and User, which the header merely declares: members
// that copy or destroy the held records need the full types.
RECORD_VALUE_MEMBERS_DEFAULT(Ride);

namespace {

// Dates are read as local date-times and written as their local text, to the microsecond.
struct DateRequired
{
    MicroDateTime operator()(const JsonIn &in, Key k) const { return in.dateTimeRequired(k); }
    static void write(JsonOut &out, Key k, const MicroDateTime &v) { out.dateTime(k, v); }
};
// Differs from DateRequired in the read call alone; both write the same text, so date_start and
// date_end leave in the same form as created_at.
struct DateOrNow
{
    MicroDateTime operator()(const JsonIn &in, Key k) const { return in.dateTimeOrNow(k); }
    static void write(JsonOut &out, Key k, const MicroDateTime &v) { out.dateTime(k, v); }
};
// "points": the text "null" gives no points; "photos": it fails the ride.
constexpr ListRule photoList = ListRule::NullTextFails;

using RideEntity = objectbox::Ride;
// Entries without a store member are passed over by toStore and fromStore. A field added that way
// is lost in the store unless toObjectBox and fromObjectBox each get a line for it, as the three
// dates have.
constexpr auto rideFields = FieldList {
    field<&Ride::id>(u"id", rd::WholeOpt {}),
    field<&Ride::status>(u"status", rd::Whole {}).store<&RideEntity::status>(),
    field<&Ride::quantity>(u"quantity", rd::Whole {}).store<&RideEntity::quantity>(),
    field<&Ride::userId>(u"user_id", rd::Whole {}).store<&RideEntity::userId>(),
    field<&Ride::receiverId>(u"receiver_id", rd::Whole {}).store<&RideEntity::receiverId>(),
    field<&Ride::riderId>(u"rider_id", rd::Whole {}).store<&RideEntity::riderId>(),
    field<&Ride::packageId>(u"package_id", rd::Whole {}).store<&RideEntity::packageId>(),
    field<&Ride::paymentId>(u"payment_id", rd::Whole {}).store<&RideEntity::paymentId>(),
    field<&Ride::quarterId>(u"quarter_id", rd::Whole {}).store<&RideEntity::quarterId>(),
    field<&Ride::divisionId>(u"division_id", rd::Whole {}).store<&RideEntity::divisionId>(),
    field<&Ride::dropQuarterId>(u"drop_quarter_id", rd::Whole {}).store<&RideEntity::dropQuarterId>(),
    field<&Ride::dropDivisionId>(u"drop_division_id", rd::Whole {}).store<&RideEntity::dropDivisionId>(),
    field<&Ride::amount>(u"amount", rd::Decimal {}).store<&RideEntity::amount>(),
    field<&Ride::tax>(u"tax", rd::Decimal {}).store<&RideEntity::tax>(),
    field<&Ride::type>(u"type", rd::Text { u"ride" }).store<&RideEntity::type>(),
    field<&Ride::title>(u"title", rd::Text {}).store<&RideEntity::title>(),
    field<&Ride::description>(u"description", rd::Text {}).store<&RideEntity::description>(),
    field<&Ride::createdAt>(u"created_at", DateRequired {}),
    field<&Ride::dateStart>(u"date_start", DateOrNow {}),
    field<&Ride::dateEnd>(u"date_end", DateOrNow {}),
    field<&Ride::zoneCode>(u"zone_code", rd::Text {}).store<&RideEntity::zoneCode>(),
    field<&Ride::pickupLocation>(u"pickup_location", rd::Text {}).store<&RideEntity::pickupLocation>(),
    field<&Ride::dropLocation>(u"drop_location", rd::Text {}).store<&RideEntity::dropLocation>(),
    field<&Ride::dropLocationDescription>(u"drop_location_description", rd::Text {})
        .store<&RideEntity::dropLocationDescription>(),
    field<&Ride::pickupLocationDescription>(u"pickup_location_description", rd::Text {})
        .store<&RideEntity::pickupLocationDescription>(),
    field<&Ride::pickupLatitude>(u"pickup_latitude", rd::Decimal {}).store<&RideEntity::pickupLatitude>(),
    field<&Ride::pickupLongitude>(u"pickup_longitude", rd::Decimal {}).store<&RideEntity::pickupLongitude>(),
    field<&Ride::dropLatitude>(u"drop_latitude", rd::Decimal {}).store<&RideEntity::dropLatitude>(),
    field<&Ride::dropLongitude>(u"drop_longitude", rd::Decimal {}).store<&RideEntity::dropLongitude>(),
    field<&Ride::rate>(u"rate", rd::Decimal {}).store<&RideEntity::rate>(),
    field<&Ride::roundTrip>(u"round_trip", rd::BoolOrFalse {}).store<&RideEntity::roundTrip>(),
    field<&Ride::toSelf>(u"to_self", rd::BoolOrFalse {}).store<&RideEntity::toSelf>(),
    field<&Ride::photos>(u"photos", rd::List<Photo> { photoList }),
    field<&Ride::order>(u"order", rd::Nested<Order> {}),
    field<&Ride::receiver>(u"receiver", rd::Nested<User> {}),
    field<&Ride::rider>(u"rider", rd::Nested<User> {}),
    field<&Ride::user>(u"user", rd::Nested<User> {}),
    field<&Ride::contactName>(u"contact_name", rd::Text {}).store<&RideEntity::contactName>(),
    field<&Ride::contactPhone>(u"contact_phone", rd::Text {}).store<&RideEntity::contactPhone>(),
    field<&Ride::passcode>(u"passcode", rd::Text {}, Full),
    field<&Ride::userComment>(u"user_comment", rd::Text {}).store<&RideEntity::userComment>(),
    field<&Ride::riderComment>(u"rider_comment", rd::Text {}).store<&RideEntity::riderComment>(),
    field<&Ride::paymentMethod>(u"payment_method", rd::Text {}).store<&RideEntity::paymentMethod>(),
    field<&Ride::paymentPhone>(u"payment_phone", rd::Text {}).store<&RideEntity::paymentPhone>(),
    field<&Ride::points>(u"points", rd::List<Point> {}),
    field<&Ride::distance>(u"distance", rd::Decimal {}).store<&RideEntity::distance>(),
    field<&Ride::weight>(u"weight", rd::Decimal {}).store<&RideEntity::weight>(),
    field<&Ride::transport_per_km_fee>(u"transport_per_km_fee", rd::Decimal {})
        .store<&RideEntity::transport_per_km_fee>(),
    field<&Ride::transport>(u"transport", rd::Decimal {}).store<&RideEntity::transport>(),
    field<&Ride::cityId>(u"city_id", rd::Whole {}).store<&RideEntity::cityId>(),
    field<&Ride::city>(u"city", rd::Nested<City> {}),
    field<&Ride::quarter>(u"quarter", rd::Nested<Quarter> {}),
    field<&Ride::dropCityId>(u"drop_city_id", rd::Whole {}).store<&RideEntity::dropCityId>(),
    field<&Ride::dropCity>(u"drop_city", rd::Nested<City> {}),
    field<&Ride::dropQuarter>(u"drop_quarter", rd::Nested<Quarter> {}),
};

// An invalid date is stored as no value, which heldDate turns back into a default MicroDateTime.
// What is kept is a QDateTime, which resolves to milliseconds, so finer digits do not survive the
// store.
std::optional<QDateTime> storedDate(const MicroDateTime &value)
{
    return value.isValid() ? std::optional<QDateTime>(value.dateTime) : std::nullopt;
}

// Converts to local time because the JSON side reads and writes local date-times; a time held in
// another zone would otherwise be written with shifted hours. No stored value gives a default
// MicroDateTime, not the current time.
MicroDateTime heldDate(const std::optional<QDateTime> &stored)
{
    return stored ? MicroDateTime(stored->toLocalTime()) : MicroDateTime();
}

// The city is looked up under its id as decimal text, so 12 is sought as "12" and a missing id as
// "0". The result is null when the store has no such city.
Nullable<City> storedCity(objectstore::Store &store, const std::optional<qint64> &id)
{
    if (const std::optional<objectbox::City> e = objectbox::getCity(store, QString::number(id.value_or(0))))
        return City::fromObjectBox(store, *e);
    return {};
}

// Same lookup as storedCity, for quarters, except that a quarter is rebuilt from its entity alone
// and needs no further access to the store.
Nullable<Quarter> storedQuarter(objectstore::Store &store, const std::optional<qint64> &id)
{
    if (const std::optional<objectbox::Quarter> e
        = objectbox::getQuarter(store, QString::number(id.value_or(0))))
        return Quarter::fromObjectBox(*e);
    return {};
}

} // namespace

Ride Ride::fromJson(const JsonIn &in)
{
    Ride r;
    readFields(r, in, rideFields);
    return r;
}

Json Ride::toJson() const
{
    return writeFields(*this, rideFields, Full);
}

objectbox::Ride Ride::toObjectBox(objectstore::Store &store) const
{
    objectbox::Ride e;
    e.uid = storeKeyOf(id);
    // A ride stored earlier under this key lends its local id to the new entity, which makes the
    // put below a replacement. This has to come before the put.
    if (const std::optional<objectbox::Ride> stored = objectbox::getRide(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, rideFields);
    e.passcode.clear();
    // The table has no store member for the dates, since the entity holds optional QDateTime
    // values where the ride holds MicroDateTime; each one is converted here.
    e.createdAt = storedDate(createdAt);
    e.dateStart = storedDate(dateStart);
    e.dateEnd = storedDate(dateEnd);
    // The ride's record keeps the ids of its photos, and the photos go into records of their own.
    // Both halves are needed: fromObjectBox finds the photos again through these ids.
    e.photos = idsOf(photos);
    for (const Photo &photo : photos)
        photo.toObjectBox(store);
    store.box<objectbox::Ride>().put(e);
    return e;
}

// Rebuilds the ride from its record and from the records it points to. The nested order is not
// restored and stays null.
Ride Ride::fromObjectBox(objectstore::Store &store, const objectbox::Ride &entity)
{
    Ride r;
    r.id = optionalIdOfStoreKey(entity.uid);
    // Has to run before the lookups below, which take the city, quarter and user ids from r and
    // not from the entity. Earlier, they would see the default 0.
    fromStore(entity, r, rideFields);
    r.createdAt = heldDate(entity.createdAt);
    // Overwrites the current time that a new Ride starts with, so a ride stored without a start or
    // end does not come back dated now.
    r.dateStart = heldDate(entity.dateStart);
    r.dateEnd = heldDate(entity.dateEnd);
    // The route is found through the point keys on the entity; toObjectBox does not set these.
    r.points = rebuiltFrom<Point>(objectbox::getPoints(store, storeKeysOf(entity.points)));
    r.city = storedCity(store, r.cityId);
    r.dropCity = storedCity(store, r.dropCityId);
    r.quarter = storedQuarter(store, r.quarterId);
    r.dropQuarter = storedQuarter(store, r.dropQuarterId);
    r.photos = readEach<Photo>(storedByIds<objectbox::Photo>(store, entity.photos), &Photo::fromObjectBox);
    // The people are stored by whoever holds them (the order, the staff list), not here.
    r.user = storedUserOf(store, r.userId);
    // Each person is found by the id column of the ride, so the result depends on whether another
    // part of the program has stored that user.
    r.receiver = storedUserOf(store, r.receiverId);
    r.rider = storedUserOf(store, r.riderId);
    return r;
}

#include "moc_Ride.cpp"
