/*
 * Carries an address between JSON, the store and a single line of text. A field table covers both
 * JSON and the store, with special readers for the coordinates and the user id, where a missing
 * key and an absent value mean different things. In the store an address is identified by its key:
 * saving looks the key up to replace what is there, and reading turns it back into an optional id.
 */
#include "models/delivery/Address.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

#include <QStringList>

using namespace record;

namespace {

// The coordinates: 0 when missing, the text "null" (our own writing of an absent one) absent,
// else the text form as a decimal.
struct CoordinateText
{
    // The type is tested first so that only a real string counts as the marker; a JSON null is no
    // string and goes on to the decimal reading.
    std::optional<double> operator()(const JsonIn &in, Key k) const
    {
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
    static void write(JsonOut &out, Key k, const std::optional<qint64> &v)
    {
        // The text for an absent id must stay the one the reader above tests for, or the value
        // would not read back as absent.
        out.text(k, v ? QString::number(*v) : QStringLiteral("null"));
    }
};

using AddressEntity = objectbox::Address;
// The id has no store mapping because the entity's key carries it.
constexpr auto addressFields = FieldList {
    field<&Address::id>(u"id", rd::WholeOpt {}),
    field<&Address::placeId>(u"place_id", rd::TextOpt {}).store<&AddressEntity::placeId>(),
    field<&Address::formattedAddress>(u"formatted_address", rd::TextOpt {})
        .store<&AddressEntity::formattedAddress>(),
    field<&Address::adrAddress>(u"adr_address", rd::TextOpt {}).store<&AddressEntity::adrAddress>(),
    field<&Address::name>(u"name", rd::TextOpt {}).store<&AddressEntity::name>(),
    field<&Address::formattedPhoneNumber>(u"formatted_phone_number", rd::TextOpt {})
        .store<&AddressEntity::formattedPhoneNumber>(),
    field<&Address::internationalPhoneNumber>(u"international_phone_number", rd::TextOpt {})
        .store<&AddressEntity::internationalPhoneNumber>(),
    field<&Address::cityName>(u"city_name", rd::Text {}).store<&AddressEntity::cityName>(),
    field<&Address::cityCode>(u"city_code", rd::Text {}).store<&AddressEntity::cityCode>(),
    field<&Address::sublocality>(u"sublocality", rd::Text {}).store<&AddressEntity::sublocality>(),
    field<&Address::countryName>(u"country_name", rd::Text {}).store<&AddressEntity::countryName>(),
    field<&Address::countryCode>(u"country_code", rd::Text {}).store<&AddressEntity::countryCode>(),
    field<&Address::region>(u"region", rd::Text {}).store<&AddressEntity::region>(),
    field<&Address::administrative_area_level_1>(u"administrative_area_level_1", rd::Text {})
        .store<&AddressEntity::administrative_area_level_1>(),
    field<&Address::administrative_area_level_2>(u"administrative_area_level_2", rd::Text {})
        .store<&AddressEntity::administrative_area_level_2>(),
    field<&Address::url>(u"url", rd::TextOpt {}).store<&AddressEntity::url>(),
    field<&Address::longitude>(u"longitude", CoordinateText {})
        .writes(wr::DecimalOrNullText {})
        .store<&AddressEntity::longitude>(),
    field<&Address::latitude>(u"latitude", CoordinateText {})
        .writes(wr::DecimalOrNullText {})
        .store<&AddressEntity::latitude>(),
    field<&Address::userId>(u"user_id", UserIdText {}),
};

} // namespace

Address Address::fromJson(const JsonIn &in)
{
    Address a;
    readFields(a, in, addressFields);
    return a;
}

Json Address::toJson() const
{
    return writeFields(*this, addressFields, Full);
}

objectbox::Address Address::toObjectBox(objectstore::Store &store) const
{
    return toObjectBox(store, storeKeyOf(id));
}

objectbox::Address Address::toObjectBox(objectstore::Store &store, const QString &key) const
{
    objectbox::Address e;
    e.uid = key;
    // Taking over the store id makes the put replace the address under this key; with the id left
    // unset, ObjectBox would insert a new object.
    if (const std::optional<objectbox::Address> stored = objectbox::getAddress(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, addressFields);
    store.box<objectbox::Address>().put(e);
    return e;
}

Address Address::fromObjectBox(const objectbox::Address &entity)
{
    Address a;
    a.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, a, addressFields);
    return a;
}

QString Address::line() const
{
    // An absent and an empty name are treated alike, and the name is dereferenced only once it is
    // known to hold text.
    if (!name.value_or(QString()).isEmpty())
        return *name;
    const QString formatted = formattedAddress.value_or(QString());
    if (!formatted.isEmpty() && formatted != placeId.value_or(QString()))
        return formatted;
    QStringList parts;
    // A part that is already in the list is dropped: city Douala, region Douala and country
    // Cameroon give "Douala, Cameroon". The comparison is exact, so texts that differ in case are
    // both kept.
    for (const QString &part : { sublocality, cityName, region, countryName })
        if (!part.isEmpty() && !parts.contains(part))
            parts.append(part);
    return parts.join(QStringLiteral(", "));
}

QString Address::pickedLine(const QString &held) const
{
    const QString text = line();
    // The latitude is tested for presence, not for its value, so a point at latitude 0 still keeps
    // the held text.
    return text.isEmpty() && latitude ? held : text;
}

#include "moc_Address.cpp"
