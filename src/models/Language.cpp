/*
 * Converts a language's code, title and ISO text to and from JSON through one field table shared
 * by reading and writing.
 */
#include "models/Language.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Language;
constexpr auto fields = FieldList {
    field<&C::code>(u"code", rd::Text {}),
    field<&C::title>(u"title", rd::Text {}),
    field<&C::iso>(u"iso", rd::Text {}),
};

} // namespace

Language Language::fromJson(const JsonIn &in)
{
    Language language;
    readFields(language, in, fields);
    return language;
}

Json Language::toJson() const
{
    return writeFields(*this, fields, Full);
}
