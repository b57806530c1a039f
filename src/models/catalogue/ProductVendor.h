#pragma once

#include "core/json/Json.h"

class JsonIn;

// One vendor of a product: the user and the shop that sell it, at a price, with a status.
struct ProductVendor
{
    qint64 id = 0;
    qint64 status = 0;
    qint64 userId = 0;
    qint64 shopId = 0;
    qint64 productId = 0;
    double price = 0;

    static ProductVendor fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const ProductVendor &) const = default;
};
