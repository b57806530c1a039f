#include "models/Campaign.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Photo.h"
#include "models/Shop.h"

RECORD_VALUE_MEMBERS_DEFAULT(Campaign);

Campaign Campaign::fromJson(const JsonIn &in)
{
    Campaign c;
    c.id = in.whole(u"id", 1);
    c.title = in.anyText(u"title");
    c.description = in.anyText(u"description");
    c.path = in.anyText(u"path");
    c.url = in.anyText(u"url");
    c.shopId = in.whole(u"shop_id");
    c.fileId = in.whole(u"file_id");
    c.shop = in.nested<Shop>(u"shop");
    c.photo = in.nested<Photo>(u"photo");
    c.label = in.langMap(u"label", u"title");
    c.info = in.langMap(u"info", u"description");
    return c;
}

Json Campaign::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"title", title)
        .text(u"description", description)
        .whole(u"shop_id", shopId)
        .whole(u"file_id", fileId)
        .nested(u"shop", shop)
        .nested(u"photo", photo)
        .langMapText(u"label", label)
        .langMapText(u"info", info);
    return out.take();
}
