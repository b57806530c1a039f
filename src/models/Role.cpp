/*
 * Converts a Role to and from a JSON map, with the reader and the writer handling the same five
 * keys.
 */
#include "models/Role.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Role Role::fromJson(const JsonIn &in)
{
    Role r;
    // The 1 is a fallback, as it is for status, so an id of 1 may mean none was sent.
    r.id = in.whole(u"id", 1);
    r.name = in.anyText(u"name");
    r.displayName = in.anyText(u"display_name");
    r.description = in.anyText(u"description");
    r.status = in.whole(u"status", 1);
    return r;
}

Json Role::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .text(u"name", name)
        .text(u"display_name", displayName)
        .text(u"description", description)
        .whole(u"status", status);
    return out.take();
}
