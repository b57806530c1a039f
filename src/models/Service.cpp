/*
 * Maps a Service to and from JSON through one field list shared by both directions.
 */
#include "models/Service.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Service;
// id and status carry 1 as their fallback, so a map without them does not yield 0.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::name>(u"name", rd::AnyText {}),
    field<&C::description>(u"description", rd::AnyText {}),
    field<&C::status>(u"status", rd::Whole { 1 }),
};

} // namespace

Service Service::fromJson(const JsonIn &in)
{
    Service service;
    readFields(service, in, fields);
    return service;
}

Json Service::toJson() const
{
    return writeFields(*this, fields, Full);
}
