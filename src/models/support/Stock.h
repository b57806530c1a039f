#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/support/RecordValue.h"

#include <QString>

class JsonIn;
struct Collection;
struct Product;
struct Variant;

// The stock record of one stocked product, collection or variant in one branch.
// The stock sub-application replaces this stand-in with its own record. Until then it reads what
// the sales records use (the stocked item, its level, branch, code and sku) and writes back the
// object it was read from unchanged, so caches and nested forms lose nothing.
struct Stock
{
    qint64 id = 0;
    // "product", "collection" or "variant".
    QString stockableType;
    qint64 stockableId = 0;
    // Units in stock.
    qint64 level = 0;
    qint64 warehouseId = 0;
    QString code;
    QString sku;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<Variant> variant;
    Json held;

    RECORD_VALUE_MEMBERS(Stock);

    static Stock fromJson(const JsonIn &in);
    Json toJson() const { return held; }

    // The stocked item's price after its reduction; 0 without the item or for another type.
    double getPrice() const;
    QString getTitle() const;
};
