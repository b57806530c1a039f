#include "models/FeatureValue.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

FeatureValue FeatureValue::fromJson(const JsonIn &in)
{
    FeatureValue value;
    value.id = in.whole(u"id", 1);
    value.name = in.anyText(u"name");
    value.value = in.anyText(u"value");
    value.featureId = in.whole(u"feature_id");
    value.shopId = in.wholeOpt(u"shop_id");
    value.label = in.langMap(u"label", u"name");
    return value;
}

Json FeatureValue::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"name", name)
        .text(u"value", value)
        .whole(u"feature_id", featureId)
        .wholeOpt(u"shop_id", shopId)
        .langMapText(u"label", label);
    return out.take();
}
