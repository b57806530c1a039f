#pragma once

#include "core/json/Json.h"

class JsonIn;

// The stock record of one stocked product, collection or variant in one branch.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing; it reads only what the catalogue and shop records use.
struct Stock
{
    qint64 id = 0;
    Json held;

    static Stock fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Stock &) const = default;
};
