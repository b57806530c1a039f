#pragma once

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

// Order networks (Medium) and order sources (Source) have one shape and one
// JSON form; T has the fields id, name, description, shopId, fileId, shop,
// photo, label and info. Instantiated where Shop and Photo are complete.
template<class T> T readAttributionChannel(const JsonIn &in)
{
    T record;
    record.id = in.whole(u"id", 1);
    record.name = in.anyText(u"name");
    record.description = in.anyText(u"description");
    record.shopId = in.whole(u"shop_id");
    record.fileId = in.whole(u"file_id");
    record.shop = in.nested<std::remove_cvref_t<decltype(*record.shop)>>(u"shop");
    record.photo = in.nested<std::remove_cvref_t<decltype(*record.photo)>>(u"photo");
    record.label = in.langMap(u"label", u"name");
    record.info = in.langMap(u"info", u"description");
    return record;
}

template<class T> Json writeAttributionChannel(const T &record)
{
    JsonOut out;
    out.whole(u"id", record.id)
        .text(u"name", record.name)
        .text(u"description", record.description)
        .whole(u"shop_id", record.shopId)
        .whole(u"file_id", record.fileId)
        .nested(u"shop", record.shop)
        .nested(u"photo", record.photo)
        .langMapText(u"label", record.label)
        .langMapText(u"info", record.info);
    return out.take();
}
