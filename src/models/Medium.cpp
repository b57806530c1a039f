#include "models/Medium.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "models/support/AttributionChannel.h"

Medium::Medium() = default;
Medium::Medium(const Medium &) = default;
Medium::Medium(Medium &&) noexcept = default;
Medium &Medium::operator=(const Medium &) = default;
Medium &Medium::operator=(Medium &&) noexcept = default;
Medium::~Medium() = default;
bool Medium::operator==(const Medium &) const = default;

Medium Medium::fromJson(const JsonIn &in)
{
    return readAttributionChannel<Medium>(in);
}

Json Medium::toJson() const
{
    return writeAttributionChannel(*this);
}
