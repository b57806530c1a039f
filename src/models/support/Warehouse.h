#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;
namespace objectbox {
struct Warehouse;
}

// A branch of a shop, as customers, receivers, orders and deliveries nest it.
// The procurement and expense records replace this stand-in with the branch record. Until then it
// keeps the object it was read from and writes that back unchanged, so caches and nested forms lose
// nothing; rebuilt from the store it carries the stored branch's id, code, name and shop.
struct Warehouse
{
    std::optional<qint64> id;
    Json held = Json::object();

    static Warehouse fromJson(const JsonIn &in);
    static Warehouse fromObjectBox(const objectbox::Warehouse &entity);
    Json toJson() const { return held; }

    bool operator==(const Warehouse &) const = default;
};
