#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"

#include <QString>

class JsonIn;
struct Product;
struct Collection;

// A user's wish of a product, collection or advertisement; wish lists take their products from it.
// Until its own record lands it keeps the object it was read from and writes that back unchanged,
// and reads only the wished product or collection.
struct Wish
{
    QString type;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Json held;

    static Wish fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    bool operator==(const Wish &) const = default;
};
