#pragma once

#include "core/json/Json.h"

class JsonIn;

// One line of a buyer's cart; collections count their lines per product.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// so caches and nested forms lose nothing; it reads only what the catalogue and shop records use.
struct CartProduct
{
    qint64 productId = 0;
    Json held;

    static CartProduct fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const CartProduct &) const = default;
};
