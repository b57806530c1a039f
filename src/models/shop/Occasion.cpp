/*
 * Converts an occasion from and to JSON through the shared gift criterion helpers.
 */
#include "models/shop/Occasion.h"

#include "models/support/GiftCriterion.h"

Occasion Occasion::fromJson(const JsonIn &in)
{
    return readGiftCriterion<Occasion>(in);
}

Json Occasion::toJson() const
{
    return writeGiftCriterion(*this);
}

#include "moc_Occasion.cpp"
