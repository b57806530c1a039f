/*
 * Leaves the JSON form of an interest to the shared gift criterion templates.
 */
#include "models/shop/Interest.h"

#include "models/support/GiftCriterion.h"

Interest Interest::fromJson(const JsonIn &in)
{
    return readGiftCriterion<Interest>(in);
}

Json Interest::toJson() const
{
    return writeGiftCriterion(*this);
}

#include "moc_Interest.cpp"
