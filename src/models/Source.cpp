#include "models/Source.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "models/support/AttributionChannel.h"

RECORD_VALUE_MEMBERS_DEFAULT(Source);

Source Source::fromJson(const JsonIn &in)
{
    return readAttributionChannel<Source>(in);
}

Json Source::toJson() const
{
    return writeAttributionChannel(*this);
}
