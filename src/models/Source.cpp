#include "models/Source.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "models/support/AttributionChannel.h"

Source::Source() = default;
Source::Source(const Source &) = default;
Source::Source(Source &&) noexcept = default;
Source &Source::operator=(const Source &) = default;
Source &Source::operator=(Source &&) noexcept = default;
Source::~Source() = default;
bool Source::operator==(const Source &) const = default;

Source Source::fromJson(const JsonIn &in)
{
    return readAttributionChannel<Source>(in);
}

Json Source::toJson() const
{
    return writeAttributionChannel(*this);
}
