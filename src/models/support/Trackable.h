#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;
namespace objectbox {
struct Trackable;
}

// An individually identified unit of a stock item, handed over with an order line.
// The stock sub-application replaces this stand-in with its own record. Until then it reads the id
// the sales records need and writes back the object it was read from unchanged.
struct Trackable
{
    std::optional<qint64> id;
    Json held = Json::object();

    static Trackable fromJson(const JsonIn &in);
    // The stored unit's id; the rest of it stays in the store.
    static Trackable fromObjectBox(const objectbox::Trackable &entity);
    Json toJson() const { return held; }

    bool operator==(const Trackable &) const = default;
};
