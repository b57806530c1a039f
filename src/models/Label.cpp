/*
 * Converts a label with its two scores to and from JSON, with one field table serving both
 * directions so that the keys stay the same.
 */
#include "models/Label.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = Label;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::label>(u"label", rd::AnyText {}),
    field<&C::score>(u"score", rd::Decimal {}),
    field<&C::labelScore>(u"label_score", rd::Decimal {}),
};

} // namespace

Label Label::fromJson(const JsonIn &in)
{
    Label label;
    readFields(label, in, fields);
    return label;
}

Json Label::toJson() const
{
    return writeFields(*this, fields, Full);
}
