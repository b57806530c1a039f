/*
 * Carries an address between JSON and its store row through one field table that holds both the
 * JSON key and the store column. The record's id is not linked to a column there: toObjectBox()
 * turns it into the row's uid and fromObjectBox() turns it back. Coordinates and the user id have
 * readers of their own, because an absent value travels as the text "null".
 */
#include "models/Address.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// The coordinates: 0 when missing, the text "null" (our own writing of an absent one) absent,
// else the text form as a decimal.
struct CoordinateText
{
    std::optional<double> operator()(const JsonIn &in, Key k) const
    {
        // isString() limits this to the quoted word; a JSON null is not caught here and goes on to
        // decimal().
        if (in.member(k).isString() && in.text(k) == u"null")
            return std::nullopt;
        return in.decimal(k);
    }
};

// The user id: 0 when missing, the text "null" absent, else the text form as a whole number.
struct UserIdText
{
    std::optional<qint64> operator()(const JsonIn &in, Key k) const
    {
        if (in.member(k).isString() && in.text(k) == u"null")
            return std::nullopt;
        return in.wholeParsed(k, 0);
    }
    // Counterpart of the reader above: 42 is written as "42" and an absent id as "null", which
    // reads back as absent, so absent and 0 stay distinct over a round trip.
    static void write(JsonOut &out, Key k, const std::optional<qint64> &v)
    {
        out.text(k, v ? QString::number(*v) : QStringLiteral("null"));
    }
};

using A = Address;
using E = objectbox::Address;
// An entry reaches the store only through its store<>() link. id and user_id have none, so a user
// id is not kept in the row, and an address read back has userId at its default.
constexpr auto fields = FieldList {
    field<&A::id>(u"id", rd::WholeOpt {}),
    field<&A::placeId>(u"place_id", rd::TextOpt {}).store<&E::placeId>(),
    field<&A::formattedAddress>(u"formatted_address", rd::TextOpt {}).store<&E::formattedAddress>(),
    field<&A::adrAddress>(u"adr_address", rd::TextOpt {}).store<&E::adrAddress>(),
    field<&A::name>(u"name", rd::TextOpt {}).store<&E::name>(),
    field<&A::formattedPhoneNumber>(u"formatted_phone_number", rd::TextOpt {}).store<&E::formattedPhoneNumber>(),
    field<&A::internationalPhoneNumber>(u"international_phone_number", rd::TextOpt {})
        .store<&E::internationalPhoneNumber>(),
    field<&A::cityName>(u"city_name", rd::Text {}).store<&E::cityName>(),
    field<&A::cityCode>(u"city_code", rd::Text {}).store<&E::cityCode>(),
    field<&A::sublocality>(u"sublocality", rd::Text {}).store<&E::sublocality>(),
    field<&A::countryName>(u"country_name", rd::Text {}).store<&E::countryName>(),
    field<&A::countryCode>(u"country_code", rd::Text {}).store<&E::countryCode>(),
    field<&A::region>(u"region", rd::Text {}).store<&E::region>(),
    field<&A::administrative_area_level_1>(u"administrative_area_level_1", rd::Text {})
        .store<&E::administrative_area_level_1>(),
    field<&A::administrative_area_level_2>(u"administrative_area_level_2", rd::Text {})
        .store<&E::administrative_area_level_2>(),
    field<&A::url>(u"url", rd::TextOpt {}).store<&E::url>(),
    field<&A::longitude>(u"longitude", CoordinateText {}).writes(wr::DecimalOrNullText {}).store<&E::longitude>(),
    field<&A::latitude>(u"latitude", CoordinateText {}).writes(wr::DecimalOrNullText {}).store<&E::latitude>(),
    field<&A::userId>(u"user_id", UserIdText {}),
};

} // namespace

Address Address::fromJson(const JsonIn &in)
{
    Address a;
    readFields(a, in, fields);
    return a;
}

Json Address::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Address Address::toObjectBox(objectstore::Store &store) const
{
    objectbox::Address e;
    e.uid = storeKeyOf(id);
    // Takes over the row id already held for this uid, so that put() replaces that row instead of
    // adding a second one for the same address. If the uid is stored in row 7, e.id becomes 7.
    if (const std::optional<objectbox::Address> stored = objectbox::getAddress(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    store.box<objectbox::Address>().put(e);
    return e;
}

Address Address::fromObjectBox(const objectbox::Address &entity)
{
    Address a;
    // Set by hand from the uid, since fromStore() has no column linked to id.
    a.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, a, fields);
    return a;
}
