/*
 * Reads an optional id and keeps the whole JSON beside it.
 */
#include "models/support/City.h"

#include "core/json/JsonIn.h"

City City::fromJson(const JsonIn &in)
{
    return City { .id = in.wholeOpt(u"id"), .held = in.toJson() };
}
