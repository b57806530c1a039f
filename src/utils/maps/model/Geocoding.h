#pragma once

#include "utils/maps/model/Address.h"
#include "utils/maps/model/Coordinate.h"

namespace nominatim {

// One answer of the reverse geocoder: the point asked and its address.
struct Geocoding
{
    Coordinate coordinate;
    Address address;

    // Needs "lat", "lon" and "address" at the top: throws JsonTypeError
    // "Json map does not have address, lat, and lon attributes" otherwise.
    static Geocoding fromJson(const JsonIn &in, Address::Form form);
    // Whether `in` has the three keys a reading needs.
    static bool looksLikeOne(const JsonIn &in);
    // The coordinate's keys, then "address" in its cache form.
    Json toJson() const;
    QString toString() const;

    Geocoding copyWith(const Address &newAddress) const { return { coordinate, newAddress }; }

    bool operator==(const Geocoding &) const = default;
};

} // namespace nominatim
