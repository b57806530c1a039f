#include "models/people/Friend.h"

#include "models/people/User.h"
#include "models/support/Fields.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Friend);

namespace {

constexpr auto friendFields = FieldList {
    field<&Friend::id>(u"id", rd::WholeRequired {}),
    field<&Friend::name>(u"name", rd::Text {}),
    field<&Friend::displayName>(u"display_name", rd::Text {}),
    field<&Friend::phone>(u"phone", rd::Text {}),
    field<&Friend::fullPhone>(u"full_phone", rd::Text {}),
    field<&Friend::avatar50>(u"avatar_50", rd::Text {}),
    field<&Friend::avatar100>(u"avatar_100", rd::Text {}),
    field<&Friend::avatar200>(u"avatar_200", rd::Text {}),
    field<&Friend::avatar>(u"avatar", rd::Text {}),
    field<&Friend::status>(u"status", rd::Whole { 1 }),
    field<&Friend::friendId>(u"friend_id", rd::Whole {}),
    field<&Friend::friend_>(u"friend", rd::Nested<User> {}),
};

} // namespace

Friend Friend::fromJson(const JsonIn &in)
{
    Friend f;
    readFields(f, in, friendFields);
    return f;
}

Json Friend::toJson() const
{
    return writeFields(*this, friendFields, Full);
}

User Friend::asUser() const
{
    User user;
    user.id = friendId;
    user.name = name;
    user.avatar = avatar;
    user.phone = phone;
    return user;
}

#include "moc_Friend.cpp"
