/*
 * Reads and writes a label through one field list, so both directions use the same keys and a new
 * field needs just one more entry there.
 */
#include "models/catalogue/Label.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

constexpr auto labelFields = FieldList {
    field<&Label::id>(u"id", rd::Whole { 1 }),
    field<&Label::label>(u"label", rd::AnyText {}),
    field<&Label::score>(u"score", rd::Decimal {}),
    field<&Label::labelScore>(u"label_score", rd::Decimal {}),
};

} // namespace

Label Label::fromJson(const JsonIn &in)
{
    Label label;
    readFields(label, in, labelFields);
    return label;
}

Json Label::toJson() const
{
    return writeFields(*this, labelFields, Full);
}

#include "moc_Label.cpp"
