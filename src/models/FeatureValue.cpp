#include "models/FeatureValue.h"

#include "models/support/Fields.h"

using namespace record;

namespace {

using C = FeatureValue;
constexpr auto fields = std::tuple {
    field<&C::id>(u"id", rd::Whole { 1 }),
    field<&C::name>(u"name", rd::AnyText {}),
    field<&C::value>(u"value", rd::AnyText {}),
    field<&C::featureId>(u"feature_id", rd::Whole {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
};

} // namespace

FeatureValue FeatureValue::fromJson(const JsonIn &in)
{
    FeatureValue value;
    readFields(value, in, fields);
    return value;
}

Json FeatureValue::toJson() const
{
    return writeFields(*this, fields, Full);
}
