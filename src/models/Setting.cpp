#include "models/Setting.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Setting Setting::fromJson(const JsonIn &in)
{
    return Setting { .showPassword = in.boolRequired(u"showPassword") };
}

Json Setting::toJson() const
{
    JsonOut out;
    out.boolean(u"showPassword", showPassword);
    return out.take();
}
