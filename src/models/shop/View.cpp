#include "models/shop/View.h"

#include "core/format/Format.h"
#include "core/json/JsonDate.h"
#include "models/support/Fields.h"

using namespace Qt::StringLiterals;
using namespace record;

namespace {

// A JSON real number; an integer there is a type error.
struct RealOnly
{
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.floatStrictOpt(k); }
};

constexpr auto visitFields = FieldList {
    field<&View::id>(u"id", rd::WholeOpt {}),
    field<&View::divisionId>(u"division_id", rd::WholeOpt {}, Full),
    field<&View::cityId>(u"city_id", rd::WholeOpt {}),
    field<&View::typeId>(u"type_id", rd::WholeOpt {}),
    field<&View::type>(u"type", rd::TextOpt {}),
    field<&View::countryId>(u"country_id", rd::WholeOpt {}),
    field<&View::latitude>(u"latitude", RealOnly {}).writes(wr::NumberOrNull {}),
    field<&View::longitude>(u"longitude", RealOnly {}).writes(wr::NumberOrNull {}),
    field<&View::createdAt>(u"created_at", rd::Raw {}),
};

} // namespace

View View::fromJson(const JsonIn &in)
{
    View v;
    readFields(v, in, visitFields);
    return v;
}

Json View::toJson() const
{
    return writeFields(*this, visitFields, Full);
}

QString View::formatDate() const
{
    if (!createdAt.isString())
        return createdAt.isNull() ? QString() : createdAt.textForm();
    const std::optional<MicroDateTime> parsed = parseDateTime(createdAt.toText());
    if (!parsed)
        return createdAt.toText();
    // In the one short form of the current language, as the rest of the
    // program's dates; the fields as sent, not moved to local time.
    return formatDateToShortLocale(parsed->dateTime, currentLanguageCode());
}

#include "moc_View.cpp"
