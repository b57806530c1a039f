/*
 * Turns a service into JSON and back through one field table that fromJson and toJson share, so an
 * entry added to the table reaches both directions without a change to either method.
 */
#include "models/shop/Service.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto serviceFields = FieldList {
    field<&Service::id>(u"id", rd::Whole { 1 }),
    field<&Service::name>(u"name", rd::AnyText {}),
    field<&Service::description>(u"description", rd::AnyText {}),
    field<&Service::status>(u"status", rd::Whole { 1 }),
};

} // namespace

Service Service::fromJson(const JsonIn &in)
{
    Service service;
    readFields(service, in, serviceFields);
    return service;
}

Json Service::toJson() const
{
    return writeFields(*this, serviceFields, Full);
}

#include "moc_Service.cpp"
