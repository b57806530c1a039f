/*
 * Reads the optional branch id and keeps the whole JSON.
 */
#include "models/support/Warehouse.h"

#include "core/json/JsonIn.h"

Warehouse Warehouse::fromJson(const JsonIn &in)
{
    return Warehouse { .id = in.wholeOpt(u"id"), .held = in.toJson() };
}
