#pragma once

#include "models/Address.h"
#include "models/City.h"
#include "models/Country.h"

#include <optional>

#include <optional>

// The country and the city of the program's lists that a place found on the
// map names: the first whose code or name matches the place's, without
// regard to case; an empty text matches nothing.
struct KnownPlace
{
    std::optional<Country> country;
    std::optional<City> city;
};
KnownPlace knownPlaceOf(const Address &place);
