#include "models/Tag.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Tag Tag::fromJson(const JsonIn &in)
{
    Tag tag;
    tag.id = in.whole(u"id");
    tag.slug = in.text(u"slug");
    tag.name = in.text(u"name");
    tag.usageCount = in.whole(u"usage_count");
    tag.likeCount = in.whole(u"like_count");
    tag.viewCount = in.whole(u"view_count");
    return tag;
}

Json Tag::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"slug", slug)
        .text(u"name", name)
        .whole(u"usage_count", usageCount)
        .whole(u"like_count", likeCount)
        .whole(u"view_count", viewCount);
    return out.take();
}
