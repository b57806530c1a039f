#pragma once

#include "core/json/Json.h"

class JsonIn;

// A district of a city: a shop nests its quarter.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Quarter
{
    Json held = Json::object();

    static Quarter fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Quarter &) const = default;
};
