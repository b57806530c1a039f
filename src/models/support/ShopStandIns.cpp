/*
 * Builds both records by keeping the whole JSON they are read from.
 */
#include "models/support/Ad.h"
#include "models/support/Day.h"

#include "core/json/JsonIn.h"

Day Day::fromJson(const JsonIn &in)
{
    return Day { .held = in.toJson() };
}

Ad Ad::fromJson(const JsonIn &in)
{
    return Ad { .held = in.toJson() };
}
