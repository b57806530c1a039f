/*
 * Maps a friend entry to and from JSON field by field, including the avatar in several sizes and
 * the nested user record behind it. Reading and writing use the same keys, so a key changed on one
 * side must be changed on the other.
 */
#include "models/Friend.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/User.h"

RECORD_VALUE_MEMBERS_DEFAULT(Friend);

Friend Friend::fromJson(const JsonIn &in)
{
    Friend f;
    f.id = in.wholeRequired(u"id");
    f.name = in.text(u"name");
    f.displayName = in.text(u"display_name");
    f.phone = in.text(u"phone");
    f.fullPhone = in.text(u"full_phone");
    f.avatar50 = in.text(u"avatar_50");
    f.avatar100 = in.text(u"avatar_100");
    f.avatar200 = in.text(u"avatar_200");
    f.avatar = in.text(u"avatar");
    // An entry sent without a status counts as status 1, not 0.
    f.status = in.whole(u"status", 1);
    f.friendId = in.whole(u"friend_id");
    f.friend_ = in.nested<User>(u"friend");
    return f;
}

Json Friend::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .text(u"name", name)
        .text(u"display_name", displayName)
        .text(u"phone", phone)
        .text(u"full_phone", fullPhone)
        .text(u"avatar_50", avatar50)
        .text(u"avatar_100", avatar100)
        .text(u"avatar_200", avatar200)
        .text(u"avatar", avatar)
        .whole(u"status", status)
        .whole(u"friend_id", friendId)
        .nested(u"friend", friend_)
        .take();
}
