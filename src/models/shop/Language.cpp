/*
 * Reads and writes a language as JSON; both directions use one table, so their keys cannot drift
 * apart.
 */
#include "models/shop/Language.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

// A key added here is picked up by both methods below.
constexpr auto languageFields = FieldList {
    field<&Language::code>(u"code", rd::Text {}),
    field<&Language::title>(u"title", rd::Text {}),
    field<&Language::iso>(u"iso", rd::Text {}),
};

} // namespace

Language Language::fromJson(const JsonIn &in)
{
    Language language;
    readFields(language, in, languageFields);
    return language;
}

Json Language::toJson() const
{
    return writeFields(*this, languageFields, Full);
}

#include "moc_Language.cpp"
