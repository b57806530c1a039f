#include "models/Will.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/User.h"
#include "models/Wish.h"
#include "models/Ad.h"
#include "models/support/SocialJson.h"

RECORD_VALUE_MEMBERS_DEFAULT(Will);

Will Will::fromJson(const JsonIn &in)
{
    Will w;
    w.id = in.whole(u"id");
    w.type = in.text(u"type");
    w.typeId = in.whole(u"type_id");
    w.userId = in.whole(u"user_id");
    w.status = in.whole(u"status");
    w.description = in.text(u"description");
    readWishedItem(w, typedReference(in, u"wishable"));
    w.user = in.nested<User>(u"user");
    w.wisher = in.nested<User>(u"wisher");
    w.wish = in.nested<Wish>(u"wish");
    return w;
}

Json Will::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .whole(u"status", status)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"user_id", userId)
        .text(u"description", description)
        .json(u"wishable", wishedItemJson(*this).value_or(Json::object()))
        .nested(u"user", user)
        .nested(u"wisher", wisher)
        .nested(u"wish", wish)
        .take();
}
