#include "models/Label.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Label Label::fromJson(const JsonIn &in)
{
    return Label {
        .id = in.whole(u"id", 1),
        .label = in.anyText(u"label"),
        .score = in.decimal(u"score"),
        .labelScore = in.decimal(u"label_score"),
    };
}

Json Label::toJson() const
{
    JsonOut out;
    out.whole(u"id", id).text(u"label", label).decimal(u"score", score).decimal(u"label_score", labelScore);
    return out.take();
}
