#pragma once

#include "core/json/Json.h"

class JsonIn;

// An advertisement: the offer of a listing of kind "ad".
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing.
struct Ad
{
    Json held = Json::object();

    static Ad fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Ad &) const = default;
};
