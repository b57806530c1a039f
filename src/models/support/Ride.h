#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;

// A courier ride, as an order nests it.
// The delivery records replace this stand-in with the ride record. Until then it reads the id an
// order needs and writes back the object it was read from unchanged.
struct Ride
{
    std::optional<qint64> id;
    Json held = Json::object();

    static Ride fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Ride &) const = default;
};
