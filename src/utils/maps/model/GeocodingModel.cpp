/*
 * Reads and writes the geocoder's values as JSON and maps languages to codes and indexes. A
 * Geocoding is read by checking its three keys, then handing the same object to Coordinate and the
 * nested one to Address. Writing gives the cache form, which the Cache reading takes back
 * unchanged, and cache lookups depend on that round trip. The code table and the Locale enum are
 * tied by position, so both have to change together.
 */
#include "utils/maps/model/Geocoding.h"

#include "core/json/Json.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace nominatim {

namespace {

// The position in this table is the enum's value: index 47 holds "fr" and Locale::FR is 47. A code
// added in one place only would shift or lose languages.
constexpr std::array<const char *, kLocaleCount> kCodes { "ab", "aa", "af", "ak", "sq", "am", "ar", "an",
    "hy", "as", "av", "ae", "ay", "az", "bm", "ba", "eu", "be", "bn", "bi", "bs", "br", "bg", "my", "ca",
    "ch", "ce", "ny", "zh", "cu", "cv", "kw", "co", "cr", "hr", "cs", "da", "dv", "nl", "dz", "en", "eo",
    "et", "ee", "fo", "fj", "fi", "fr", "fy", "ff", "gd", "gl", "lg", "ka", "de", "el", "kl", "gn", "gu",
    "ht", "ha", "he", "hz", "hi", "ho", "hu", "is", "io", "ig", "id", "ia", "ie", "iu", "ik", "ga", "it",
    "ja", "jv", "kn", "kr", "ks", "kk", "km", "ki", "rw", "ky", "kv", "kg", "ko", "kj", "ku", "lo", "la",
    "lv", "li", "ln", "lt", "lu", "lb", "mk", "mg", "ms", "ml", "mt", "gv", "mi", "mr", "mh", "mn", "na",
    "nv", "nd", "nr", "ng", "ne", "no", "nb", "nn", "ii", "oc", "oj", "or", "om", "os", "pi", "ps", "fa",
    "pl", "pt", "pa", "qu", "ro", "rm", "rn", "ru", "se", "sm", "sg", "sa", "sc", "sr", "sn", "sd", "si",
    "sk", "sl", "so", "st", "es", "su", "sw", "ss", "sv", "tl", "ty", "tg", "ta", "tt", "te", "th", "bo",
    "ti", "to", "ts", "tn", "tr", "tk", "tw", "ug", "uk", "ur", "uz", "ve", "vi", "vo", "wa", "cy", "wo",
    "xh", "yi", "yo", "za", "zu" };
// Checks three fixed points, so an entry slipped in or dropped before them stops the build. Two
// swapped entries elsewhere would still compile.
static_assert(int(Locale::EN) == 40 && int(Locale::FR) == 47 && int(Locale::ZU) == kLocaleCount - 1);

const QString kNoCoordinate = u"Json map does not have lat and lon attributes"_s;
const QString kNoGeocoding = u"Json map does not have address, lat, and lon attributes"_s;

// Takes a text or a number, as the cache writes texts: "4.0483" gives 4.0483. A text such as "abc"
// or "" throws instead of reading as 0, which would be a real place.
double degrees(const JsonIn &in, QAnyStringView key)
{
    const JsonIn value = in.member(key);
    if (value.kind() == Json::Kind::String) {
        bool ok = false;
        const double parsed = value.textForm().toDouble(&ok);
        if (!ok)
            throw JsonFormatError(key.toString(), u"no number"_s);
        return parsed;
    }
    return in.decimalRequired(key);
}

// The postcode as a whole number: "75.001" is 75001, a text that is still no
// number (a British postcode, say) reads 0.
qint64 postcodeOf(const JsonIn &in)
{
    if (!in.has("postcode"))
        return 0;
    QString text = in.anyText("postcode");
    // Dots go before the parse. An inner space stays and makes it fail, so "75 001" reads 0.
    text.remove(u'.');
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

// The index may be a text or a number: "47" is French, "fr" is no number and reads as English, and
// "-1" or "183" throws.
Locale localeOf(const JsonIn &in)
{
    if (!in.has("locale"))
        return Locale::EN;
    bool ok = false;
    const qint64 index = in.anyText("locale").toLongLong(&ok);
    if (!ok)
        return Locale::EN;
    const std::optional<Locale> locale = localeAt(index);
    if (!locale)
        throw JsonFormatError(u"locale"_s, u"no such locale: %1"_s.arg(index));
    return *locale;
}

} // namespace

// at() checks the range, so a Locale cast from a bad number throws std::out_of_range and does not
// read past the table.
QString localeCode(Locale locale)
{
    return QString::fromLatin1(kCodes.at(std::size_t(locale)));
}

QString localeText(Locale locale)
{
    return u"Locale."_s + localeCode(locale);
}

// The position found is cast straight to the enum: " FR" becomes "fr", matches at 47 and gives
// Locale::FR. An empty code matches nothing.
std::optional<Locale> localeOfCode(const QString &code)
{
    const QString lower = code.trimmed().toLower();
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (lower == QLatin1String(kCodes[i]))
            return Locale(int(i));
    return std::nullopt;
}

std::optional<Locale> localeAt(qint64 index)
{
    // Tested on the 64-bit value before the cast to int, since a large index could otherwise wrap
    // into the valid range. 182 is the last one accepted.
    if (index < 0 || index >= kLocaleCount)
        return std::nullopt;
    return Locale(int(index));
}

Coordinate Coordinate::fromJson(const JsonIn &in)
{
    // Both keys are tested first, so a missing one gives the message that names the pair.
    if (!in.has("lat") || !in.has("lon"))
        throw JsonTypeError(QString(), kNoCoordinate);
    return { degrees(in, "lat"), degrees(in, "lon") };
}

QString Coordinate::numberText(double value)
{
    // The shortest form that parses back to the same double, so a stored coordinate compares equal
    // to the one written.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only whole numbers get the suffix: 11 becomes "11.0", while "1e-05" stays, as ".0" after an
    // exponent would not parse.
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf") && !text.contains(u"nan"))
        text += u".0"_s;
    return text;
}

Json Coordinate::toJson() const
{
    JsonOut out;
    out.text("lat", numberText(lat)).text("lon", numberText(lon));
    return out.take();
}

QString Coordinate::toString() const
{
    return u"Coordinate(lat: "_s + numberText(lat) + u", lon: "_s + numberText(lon) + u")"_s;
}

Address Address::fromJson(const JsonIn &in, Form form)
{
    Address a;
    a.houseNumber = in.text("house_number");
    a.road = in.text("road");
    a.neighbourhood = in.text("neighbourhood");
    a.suburb = in.text("suburb");
    a.city = in.text("city");
    // The cache has one district key whichever key the reply used, so the fallback is needed for
    // replies only.
    if (form == Form::Cache)
        a.district = in.text("district");
    else
        a.district = in.has("state_district") ? in.text("state_district") : in.text("city_district");
    a.state = in.text("state");
    a.postcode = postcodeOf(in);
    a.country = in.text("country");
    a.countryCode = in.text("country_code");
    a.locale = localeOf(in);
    return a;
}

// These keys are the ones fromJson() reads with Form::Cache; a key renamed on one side would lose
// that field in stored answers.
Json Address::toJson() const
{
    JsonOut out;
    out.text("house_number", houseNumber)
        .text("road", road)
        .text("neighbourhood", neighbourhood)
        .text("suburb", suburb)
        .text("city", city)
        .text("district", district)
        .text("state", state)
        .whole("postcode", postcode)
        .text("country", country)
        .text("country_code", countryCode)
        .text("locale", QString::number(int(locale)));
    return out.take();
}

QString Address::toString() const
{
    return u"Address(house_number: "_s + houseNumber + u", road: "_s + road + u", neighbourhood: "_s
        + neighbourhood + u", suburb: "_s + suburb + u", city: "_s + city + u", district: "_s + district
        + u", state: "_s + state + u", postcode: "_s + QString::number(postcode) + u", country: "_s + country
        + u", country_code: "_s + countryCode + u", locale: "_s + localeCode(locale) + u")"_s;
}

// An empty optional keeps the present value. A postcode of 0 is a value and does overwrite.
Address Address::copyWith(std::optional<Locale> newLocale, std::optional<qint64> postalCode) const
{
    Address copy = *this;
    if (newLocale)
        copy.locale = *newLocale;
    if (postalCode)
        copy.postcode = *postalCode;
    return copy;
}

// Looks at the presence of the keys only, not at their values, so fromJson() can still throw after
// a yes. The kind is tested first, before keys are looked up.
bool Geocoding::looksLikeOne(const JsonIn &in)
{
    return in.kind() == Json::Kind::Object && in.contains("lat") && in.contains("lon")
        && in.contains("address");
}

Geocoding Geocoding::fromJson(const JsonIn &in, Address::Form form)
{
    if (!looksLikeOne(in))
        throw JsonTypeError(QString(), kNoGeocoding);
    // The key can be present without holding an object; that case is refused here.
    const std::optional<JsonIn> address = in.object("address");
    if (!address)
        throw JsonTypeError(u"address"_s, kNoGeocoding);
    return { Coordinate::fromJson(in), Address::fromJson(*address, form) };
}

Json Geocoding::toJson() const
{
    JsonOut out;
    out.text("lat", Coordinate::numberText(coordinate.lat))
        .text("lon", Coordinate::numberText(coordinate.lon))
        .json("address", address.toJson());
    return out.take();
}

QString Geocoding::toString() const
{
    return u"Geocoding(coordinate: "_s + coordinate.toString() + u", address: "_s + address.toString()
        + u")"_s;
}

} // namespace nominatim
