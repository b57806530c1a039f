#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;

// A city: products keep the cities where cash on delivery is offered, shops nest their city.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing; it reads only what the catalogue and shop records use.
struct City
{
    std::optional<qint64> id;
    Json held;

    static City fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const City &) const = default;
};
