/*
 * Converts a staff role from and to JSON through one field table, which both directions share, so
 * a field added there is read and written under the same key.
 */
#include "models/staff/Role.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto roleFields = FieldList {
    field<&Role::id>(u"id", rd::Whole { 1 }),
    field<&Role::name>(u"name", rd::AnyText {}),
    field<&Role::displayName>(u"display_name", rd::AnyText {}),
    field<&Role::description>(u"description", rd::AnyText {}),
    field<&Role::status>(u"status", rd::Whole { 1 }),
};

} // namespace

Role Role::fromJson(const JsonIn &in)
{
    Role r;
    readFields(r, in, roleFields);
    return r;
}

Json Role::toJson() const
{
    return writeFields(*this, roleFields, Full);
}

#include "moc_Role.cpp"
