#include "models/AttributeValue.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = AttributeValue;
constexpr auto fields = std::tuple {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::name>(u"name", rd::AnyText {}),
    field<&C::value>(u"value", rd::AnyText {}),
    field<&C::attributeId>(u"attribute_id", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

AttributeValue AttributeValue::fromJson(const JsonIn &in)
{
    AttributeValue value;
    readFields(value, in, fields);
    return value;
}

Json AttributeValue::toJson() const
{
    return writeFields(*this, fields, Full);
}
