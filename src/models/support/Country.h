#pragma once

#include "core/json/Json.h"

class JsonIn;

// A country: a shop nests its country.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Country
{
    Json held = Json::object();

    static Country fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Country &) const = default;
};
