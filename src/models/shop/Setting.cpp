/*
 * Reads and writes the settings through a one-entry field table that fromJson and toJson share, so
 * another setting is added in one place.
 */
#include "models/shop/Setting.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto settingFields = FieldList {
    field<&Setting::showPassword>(u"showPassword", rd::BoolRequired {}),
};

} // namespace

Setting Setting::fromJson(const JsonIn &in)
{
    Setting setting;
    readFields(setting, in, settingFields);
    return setting;
}

Json Setting::toJson() const
{
    return writeFields(*this, settingFields, Full);
}

#include "moc_Setting.cpp"
