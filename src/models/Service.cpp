#include "models/Service.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Service Service::fromJson(const JsonIn &in)
{
    return Service {
        .id = in.whole(u"id", 1),
        .name = in.anyText(u"name"),
        .description = in.anyText(u"description"),
        .status = in.whole(u"status", 1),
    };
}

Json Service::toJson() const
{
    JsonOut out;
    out.whole(u"id", id).text(u"name", name).text(u"description", description).whole(u"status", status);
    return out.take();
}
