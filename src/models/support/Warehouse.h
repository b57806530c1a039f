#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;
namespace objectbox {
struct Warehouse;
}

// A branch of a shop.
// The procurement records replace this stand-in with their own record. Until then it reads the id
// the sales records need and writes back the object it was read from unchanged; rebuilt from the
// store it carries the stored branch's id, code, name and shop.
struct Warehouse
{
    std::optional<qint64> id;
    Json held = Json::object();

    static Warehouse fromJson(const JsonIn &in);
    static Warehouse fromObjectBox(const objectbox::Warehouse &entity);
    Json toJson() const { return held; }

    bool operator==(const Warehouse &) const = default;
};
