#pragma once

#include "core/json/Json.h"

class JsonIn;

// A phone contact of the signed-in user who uses the service (the product's "friends").
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing; it reads only what the catalogue and shop records use.
struct Friend
{
    qint64 id = 0;
    Json held;

    static Friend fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Friend &) const = default;
};
