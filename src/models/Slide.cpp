#include "models/Slide.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Slide Slide::fromJson(const JsonIn &in)
{
    return Slide {
        .id = in.wholeOpt(u"id"),
        .name = in.text(u"name"),
        .description = in.text(u"description"),
        .url = in.text(u"url"),
        .thumbnail = in.text(u"thumbnail"),
        .path = in.text(u"path"),
        .to = in.text(u"to"),
    };
}

Json Slide::toJson() const
{
    // A slide built in code may leave texts unset; they are written as null,
    // which reads back as the empty text.
    JsonOut out;
    out.wholeOpt(u"id", id)
        .textOpt(u"name", name)
        .textOpt(u"url", url)
        .textOpt(u"path", path)
        .text(u"to", to)
        .textOpt(u"thumbnail", thumbnail)
        .text(u"description", description);
    return out.take();
}
