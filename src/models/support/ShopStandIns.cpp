#include "models/support/Ad.h"
#include "models/support/Address.h"
#include "models/support/Country.h"
#include "models/support/Day.h"
#include "models/support/Quarter.h"
#include "models/support/Zone.h"

#include "core/json/JsonIn.h"

Country Country::fromJson(const JsonIn &in)
{
    return Country { .held = in.toJson() };
}

Quarter Quarter::fromJson(const JsonIn &in)
{
    return Quarter { .held = in.toJson() };
}

Zone Zone::fromJson(const JsonIn &in)
{
    return Zone { .held = in.toJson() };
}

Address Address::fromJson(const JsonIn &in)
{
    return Address { .held = in.toJson() };
}

Day Day::fromJson(const JsonIn &in)
{
    return Day { .held = in.toJson() };
}

Ad Ad::fromJson(const JsonIn &in)
{
    return Ad { .held = in.toJson() };
}
