#include "models/Guest.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

Guest Guest::fromJson(const JsonIn &in)
{
    Guest g;
    g.id = in.whole(u"id");
    g.token = in.text(u"token");
    g.name = in.text(u"name", QStringLiteral("Wisher"));
    g.username = in.text(u"username", QStringLiteral("wisher"));
    g.tel = in.text(u"tel");
    g.whatsapp = in.text(u"whatsapp");
    g.email = in.text(u"email");
    return g;
}

Json Guest::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .text(u"token", token)
        .text(u"username", username)
        .text(u"name", name)
        .text(u"tel", tel)
        .text(u"whatsapp", whatsapp)
        .text(u"email", email)
        .take();
}
