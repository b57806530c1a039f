#pragma once

#include "core/json/Json.h"

class JsonIn;

// A place picked on the map or found by a place search: a shop's location.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Address
{
    Json held = Json::object();

    static Address fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Address &) const = default;
};
