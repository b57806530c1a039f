#include "models/people/Follow.h"

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/shop/Ad.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/SocialJson.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Follow);

namespace {

// "followable" is read and written by hand between the two tables, by the kind `type` names.
constexpr auto followHeadFields = typedReferenceHeadFields<Follow>;
constexpr auto followTailFields = FieldList {
    field<&Follow::willsCount>(u"wills_count", rd::Whole {}),
    field<&Follow::user>(u"user", rd::Nested<User> {}),
    field<&Follow::will>(u"will", rd::Whole {}),
    field<&Follow::createdAt>(u"created_at", rd::CreatedAt {}),
};

} // namespace

Follow Follow::fromJson(const JsonIn &in)
{
    Follow f;
    readFields(f, in, followHeadFields);
    const std::optional<JsonIn> followable = typedReference(in, u"followable");
    if (!readWishedItem(f, followable)) {
        if (f.type == u"shop")
            f.shop = readReference<Shop>(followable);
        else if (f.type == u"user")
            f.followedUser = readReference<User>(followable);
    }
    readFields(f, in, followTailFields);
    return f;
}

Json Follow::toJson() const
{
    JsonOut out;
    writeFields(out, *this, followHeadFields, Full);
    out.json(u"followable", followableJson());
    writeFields(out, *this, followTailFields, Full);
    return out.take();
}

Json Follow::followableJson() const
{
    if (std::optional<Json> item = wishedItemJson(*this))
        return *item;
    if (type == u"shop")
        return referenceJson(shop);
    if (type == u"user")
        return referenceJson(followedUser);
    return Json::object();
}

QString Follow::getTitle() const
{
    if (std::optional<QString> title = wishedItemTitle(*this))
        return *title;
    if (type == u"shop" && shop)
        return shop->title;
    if (type == u"user" && followedUser)
        return followedUser->username;
    return {};
}

QString Follow::getPhoto() const
{
    if (std::optional<QString> photo = wishedItemPhoto(*this))
        return *photo;
    if (type == u"shop" && shop)
        return shop->image;
    if (type == u"user" && followedUser)
        return followedUser->avatar;
    return {};
}

#include "moc_Follow.cpp"
