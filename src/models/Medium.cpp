#include "models/Medium.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "models/support/AttributionChannel.h"

RECORD_VALUE_MEMBERS_DEFAULT(Medium);

Medium Medium::fromJson(const JsonIn &in)
{
    return readAttributionChannel<Medium>(in);
}

Json Medium::toJson() const
{
    return writeAttributionChannel(*this);
}
