#pragma once

#include "core/json/Json.h"

class JsonIn;

// A user: the owner or publisher nested in products, collections and shops.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing; it reads only what the catalogue and shop records use.
struct User
{
    qint64 id = 0;
    Json held;

    static User fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const User &) const = default;
};
