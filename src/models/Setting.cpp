/*
 * Reads and writes the single showPassword setting through a one-entry field list, so both
 * directions agree on its key.
 */
#include "models/Setting.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto fields = FieldList {
    field<&Setting::showPassword>(u"showPassword", rd::BoolRequired {}),
};

} // namespace

Setting Setting::fromJson(const JsonIn &in)
{
    Setting setting;
    readFields(setting, in, fields);
    return setting;
}

Json Setting::toJson() const
{
    return writeFields(*this, fields, Full);
}
