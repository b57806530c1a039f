#pragma once

#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"

#include <optional>

class LocationController;

// The country and the city of the program's lists (those `places` holds)
// that a place found on the map names: the first whose code or name matches
// the place's, without regard to case; an empty text matches nothing, and
// without `places` nothing is known.
struct KnownPlace
{
    std::optional<Country> country;
    std::optional<City> city;
};
KnownPlace knownPlaceOf(LocationController *places, const Address &place);
