#include "models/Feature.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Photo.h"
#include "models/Shop.h"

RECORD_VALUE_MEMBERS_DEFAULT(Feature);

Feature Feature::fromJson(const JsonIn &in)
{
    Feature feature;
    // A "values" text must decode to an array: the text "null" is refused.
    feature.values = in.list<FeatureValue>(u"values", ListRule::NullTextFails);
    feature.id = in.whole(u"id", 1);
    feature.name = in.anyText(u"name");
    feature.code = in.anyText(u"code");
    feature.description = in.anyText(u"description");
    feature.type = in.text(u"type", QStringLiteral("product"));
    feature.shopId = in.whole(u"shop_id");
    feature.typeId = in.whole(u"type_id");
    feature.valueId = in.whole(u"value_id");
    feature.fileId = in.whole(u"file_id");
    feature.shop = in.nested<Shop>(u"shop");
    feature.value = in.nested<FeatureValue>(u"value");
    feature.photo = in.nested<Photo>(u"photo");
    feature.label = in.langMap(u"label", u"name");
    feature.info = in.langMap(u"info", u"description");
    return feature;
}

Json Feature::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"name", name)
        .text(u"code", code)
        .text(u"description", description)
        .text(u"type", type)
        .listText(u"values", values)
        .whole(u"shop_id", shopId)
        .whole(u"type_id", typeId)
        .whole(u"value_id", valueId)
        .whole(u"file_id", fileId)
        .nested(u"shop", shop)
        .nested(u"value", value)
        .nested(u"photo", photo)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}

Json Feature::toServerJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"name", name)
        .text(u"code", code)
        .text(u"description", description)
        .text(u"type", type)
        .whole(u"shop_id", shopId)
        .whole(u"type_id", typeId)
        .whole(u"value_id", valueId)
        .whole(u"file_id", fileId)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}
