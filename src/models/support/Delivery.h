#pragma once

#include "core/json/Json.h"

#include <optional>

class JsonIn;

// A shipment of an order's lines, as an order nests it.
// The delivery records replace this stand-in with the delivery record. Until then it reads the id
// an order needs and writes back the object it was read from unchanged.
struct Delivery
{
    std::optional<qint64> id;
    Json held = Json::object();

    static Delivery fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Delivery &) const = default;
};
