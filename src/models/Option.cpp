#include "models/Option.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Option Option::fromJson(const JsonIn &in)
{
    // The server's "status" is not taken: an option read from a reply is always on offer.
    return Option {
        .id = in.whole(u"id", 1),
        .code = in.anyText(u"code"),
        .title = in.anyText(u"title"),
        .description = in.anyText(u"description"),
        .image = in.anyText(u"image"),
        .price = in.decimal(u"price"),
        .status = 1,
        .transporterId = in.whole(u"transporter_id"),
    };
}

Json Option::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"code", code)
        .text(u"title", title)
        .text(u"description", description)
        .whole(u"status", status)
        .text(u"image", image)
        .whole(u"transporter_id", transporterId);
    return out.take();
}
