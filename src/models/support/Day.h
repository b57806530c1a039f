#pragma once

#include "core/json/Json.h"

class JsonIn;

// One opening day of a shop.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Day
{
    Json held = Json::object();

    static Day fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Day &) const = default;
};
