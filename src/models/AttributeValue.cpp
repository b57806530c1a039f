#include "models/AttributeValue.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

AttributeValue AttributeValue::fromJson(const JsonIn &in)
{
    AttributeValue value;
    value.id = in.whole(u"id", 1);
    value.name = in.anyText(u"name");
    value.value = in.anyText(u"value");
    value.attributeId = in.whole(u"attribute_id");
    value.shopId = in.wholeOpt(u"shop_id");
    value.label = in.langMap(u"label", u"name");
    return value;
}

Json AttributeValue::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"name", name)
        .text(u"value", value)
        .whole(u"attribute_id", attributeId)
        .wholeOpt(u"shop_id", shopId)
        .langMapText(u"label", label);
    return out.take();
}
