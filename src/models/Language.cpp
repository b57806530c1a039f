#include "models/Language.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Language Language::fromJson(const JsonIn &in)
{
    return Language { .code = in.text(u"code"), .title = in.text(u"title"), .iso = in.text(u"iso") };
}

Json Language::toJson() const
{
    JsonOut out;
    out.text(u"code", code).text(u"title", title).text(u"iso", iso);
    return out.take();
}
