#pragma once

#include "utils/maps/model/Locale.h"

#include <QString>

#include <optional>

class Json;
class JsonIn;

namespace nominatim {

// The postal address of a point as the reverse geocoder answers it. Not the
// program's delivery address: this one lives in its own namespace.
struct Address
{
    QString houseNumber;
    QString road;
    QString neighbourhood;
    QString suburb;
    QString city;
    QString district;
    QString state;
    qint64 postcode = 0;
    QString country;
    QString countryCode;
    Locale locale = Locale::EN;

    // Where the map was read from: the service's reply names the district
    // "state_district" (else "city_district"), the cache "district".
    enum class Form { Reply, Cache };

    // Texts must be texts (JsonTypeError otherwise); a missing one is "". The
    // postcode drops its dots ("75.001" is 75001); one that is still no whole
    // number reads 0 and the address is kept. A locale index that is no
    // number reads as English; one outside the list throws JsonFormatError.
    static Address fromJson(const JsonIn &in, Form form);
    // The cache form: the eleven keys, the locale's index as text.
    Json toJson() const;
    // "Address(house_number: …, …, locale: en)"; other parts of the program
    // keep this text as an address line and compare it.
    QString toString() const;

    Address copyWith(std::optional<Locale> newLocale, std::optional<qint64> postalCode = std::nullopt) const;

    bool operator==(const Address &) const = default;
};

} // namespace nominatim
