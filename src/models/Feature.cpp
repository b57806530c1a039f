#include "models/Feature.h"

#include "models/Photo.h"
#include "models/Shop.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Feature);

namespace {

using F = Feature;
constexpr auto fields = std::tuple {
    // Read first; a "values" text must decode to an array: the text "null" is refused.
    field<&F::values>(u"values", rd::List<FeatureValue> { ListRule::NullTextFails }).readOnly(),
    field<&F::id>(u"id", rd::Whole { 1 }),
    field<&F::name>(u"name", rd::AnyText {}),
    field<&F::code>(u"code", rd::AnyText {}),
    field<&F::description>(u"description", rd::AnyText {}),
    field<&F::type>(u"type", rd::Text { u"product" }),
    field<&F::values>(u"values", rd::List<FeatureValue> {}, Full),
    field<&F::shopId>(u"shop_id", rd::Whole {}),
    field<&F::typeId>(u"type_id", rd::Whole {}),
    field<&F::valueId>(u"value_id", rd::Whole {}),
    field<&F::fileId>(u"file_id", rd::Whole {}),
    field<&F::shop>(u"shop", rd::Nested<Shop> {}, Read | Full),
    field<&F::value>(u"value", rd::Nested<FeatureValue> {}, Read | Full),
    field<&F::photo>(u"photo", rd::Nested<Photo> {}, Read | Full),
    field<&F::label>(u"label", rd::LangMap { u"name" }),
    field<&F::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

Feature Feature::fromJson(const JsonIn &in)
{
    Feature feature;
    readFields(feature, in, fields);
    return feature;
}

Json Feature::toJson() const
{
    return writeFields(*this, fields, Full);
}

Json Feature::toServerJson() const
{
    return writeFields(*this, fields, Server);
}
