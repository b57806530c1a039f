#include "models/ShopType.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

using namespace Qt::StringLiterals;

ShopType ShopType::fromJson(const JsonIn &in)
{
    return ShopType {
        .id = in.wholeOpt(u"id"_s),
        .name = in.textFormOrNull(u"name"_s),
        .code = in.textFormOrNull(u"code"_s),
        .photo = in.textFormOrNull(u"photo"_s),
        .description = in.textFormOrNull(u"description"_s),
        .status = in.whole(u"status"_s),
        .sellsCount = in.whole(u"sells_count"_s),
        .childrenCount = in.whole(u"children_count"_s),
        .shopId = in.wholeOpt(u"shop_id"_s),
        .label = in.langMap(u"label"_s, u"name"_s),
        .info = in.langMap(u"info"_s, u"description"_s),
    };
}

Json ShopType::toJson() const
{
    JsonOut out;
    out.wholeOpt(u"id"_s, id)
        .wholeOpt(u"shop_id"_s, shopId)
        .text(u"code"_s, code)
        .text(u"name"_s, name)
        .text(u"photo"_s, photo)
        .text(u"description"_s, description)
        .whole(u"status"_s, status)
        .whole(u"sells_count"_s, sellsCount)
        .whole(u"children_count"_s, childrenCount)
        .langMapText(u"label"_s, label)
        .langMapText(u"info"_s, info);
    return out.take();
}
