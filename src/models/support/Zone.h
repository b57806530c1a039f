#pragma once

#include "core/json/Json.h"

class JsonIn;

// A delivery zone: a shop nests its zone.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Zone
{
    Json held = Json::object();

    static Zone fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Zone &) const = default;
};
