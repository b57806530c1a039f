#include "models/Search.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Search Search::fromJson(const JsonIn &in)
{
    return Search {
        .id = in.whole(u"id", -1),
        .query = in.textFormOrNull(u"query"),
        .term = in.textFormOrNull(u"term"),
        .type = in.textFormOrNull(u"type"),
        .type_id = in.whole(u"type_id"),
        .data = in.textFormOrNull(u"data"),
        .labels = in.list<Label>(u"labels"),
        .photo = in.nested<Photo>(u"searchable"),
    };
}

Json Search::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"query", query)
        .text(u"term", term)
        .text(u"type", type)
        .whole(u"type_id", type_id)
        .nested(u"searchable", photo)
        .text(u"data", data)
        .listText(u"labels", labels);
    return out.take();
}
