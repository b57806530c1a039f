/*
 * Leaves the JSON form of an age range to the shared gift criterion templates.
 */
#include "models/shop/AgeRange.h"

#include "models/support/GiftCriterion.h"

AgeRange AgeRange::fromJson(const JsonIn &in)
{
    return readGiftCriterion<AgeRange>(in);
}

Json AgeRange::toJson() const
{
    return writeGiftCriterion(*this);
}

#include "moc_AgeRange.cpp"
