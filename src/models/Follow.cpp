/*
 * Reads and writes a follow: a user's link to a shop, another user or one of the items that the
 * shared wished-item helpers know. The type text decides which member holds the followed record,
 * and reading, writing, title and photo all branch on it in the same way. Each asks the helpers
 * first and handles "shop" and "user" itself, so a new type has to be added to all four places.
 */
#include "models/Follow.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/Shop.h"
#include "models/User.h"
#include "models/Ad.h"
#include "models/support/SocialJson.h"

RECORD_VALUE_MEMBERS_DEFAULT(Follow);

Follow Follow::fromJson(const JsonIn &in)
{
    Follow f;
    f.id = in.whole(u"id");
    f.type = in.text(u"type");
    f.typeId = in.whole(u"type_id");
    f.userId = in.whole(u"user_id");
    f.status = in.whole(u"status");
    f.willsCount = in.whole(u"wills_count");
    f.description = in.text(u"description");
    const std::optional<JsonIn> followable = typedReference(in, u"followable");
    // The type must be read before this call, since the helper gets the follow itself. Its result
    // tells whether it took the record; the shop and user cases are tried only if it did not.
    if (!readWishedItem(f, followable)) {
        if (f.type == u"shop")
            f.shop = readReference<Shop>(followable);
        else if (f.type == u"user")
            f.followedUser = readReference<User>(followable);
    }
    f.user = in.nested<User>(u"user");
    f.will = in.whole(u"will");
    f.createdAt = createdAtOrNone(in);
    return f;
}

Json Follow::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .whole(u"status", status)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"user_id", userId)
        .text(u"description", description)
        .json(u"followable", followableJson())
        .whole(u"wills_count", willsCount)
        .nested(u"user", user)
        .whole(u"will", will)
        .dateTimeOrNullText(u"created_at", createdAt)
        .take();
}

Json Follow::followableJson() const
{
    if (std::optional<Json> item = wishedItemJson(*this))
        return *item;
    if (type == u"shop")
        return referenceJson(shop);
    if (type == u"user")
        return referenceJson(followedUser);
    // A type that nobody handles is written as an empty object, so the "followable" key is still
    // there.
    return Json::object();
}

QString Follow::getTitle() const
{
    // A title from the helper ends the search even when it is an empty text; only a missing one
    // goes on to the shop and user cases.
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
