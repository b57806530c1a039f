#include "models/Division.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Division Division::fromJson(const JsonIn &in)
{
    return Division {
        .id = in.wholeOpt(u"id"),
        .code = in.text(u"code"),
        .name = in.text(u"name"),
        .thumbnail = in.text(u"thumbnail"),
        .quarters = in.list<Quarter>(u"quarters"),
    };
}

Json Division::toJson() const
{
    JsonOut out;
    out.wholeOpt(u"id", id)
        .text(u"code", code)
        .text(u"name", name)
        .textOpt(u"thumbnail", thumbnail)
        .listText(u"quarters", quarters);
    return out.take();
}
