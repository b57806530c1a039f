#pragma once

#include <QString>

class Json;
class JsonIn;

namespace nominatim {

// A point: latitude and longitude in degrees. Written as texts in their
// shortest round-trip form ("4.0483", "11.0"), so a coordinate written and
// read back is the same coordinate.
struct Coordinate
{
    double lat = 0;
    double lon = 0;

    // Needs both "lat" and "lon" (texts or numbers); throws JsonTypeError
    // "Json map does not have lat and lon attributes" otherwise.
    static Coordinate fromJson(const JsonIn &in);
    Json toJson() const;
    // "Coordinate(lat: 4.0483, lon: 9.7)".
    QString toString() const;
    // The number as the JSON form writes it.
    static QString numberText(double value);

    bool operator==(const Coordinate &) const = default;
};

} // namespace nominatim
