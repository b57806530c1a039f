/*
 * Reads and writes an account as JSON and gives its title and picture for display. The type text
 * steers all of it: it chooses which of the three records is read, which one is written as
 * "accountable", and which one supplies the title and the picture.
 */
#include "models/people/Account.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/support/SocialJson.h"

RECORD_VALUE_MEMBERS_DEFAULT(Account);

Account Account::fromJson(const JsonIn &in)
{
    Account a;
    a.id = in.whole(u"id");
    a.type = in.text(u"type");
    a.typeId = in.whole(u"type_id");
    a.status = in.whole(u"status");
    // The record is read from "accountable" alone; the "user", "guest" and "shop" copies the
    // writer adds are not consulted.
    const std::optional<JsonIn> accountable = typedReference(in, u"accountable");
    // Needs the type read above. One record at most is filled, and a type other than these three
    // leaves them all null.
    if (a.type == u"user")
        a.user = readReference<User>(accountable);
    else if (a.type == u"guest")
        a.guest = readReference<Guest>(accountable);
    else if (a.type == u"shop")
        a.shop = readReference<Shop>(accountable);
    a.createdAt = in.raw(u"created_at");
    a.updatedAt = in.raw(u"updated_at");
    return a;
}

Json Account::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .whole(u"status", status)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .nested(u"user", user)
        .nested(u"guest", guest)
        .nested(u"shop", shop)
        .json(u"created_at", createdAt)
        .json(u"updated_at", updatedAt)
        .json(u"accountable", accountableJson())
        .take();
}

// Picks the record by type, not by which one is held, so the result matches the choice fromJson
// makes. An unknown type gives an empty object.
Json Account::accountableJson() const
{
    if (type == u"shop")
        return referenceJson(shop);
    if (type == u"user")
        return referenceJson(user);
    if (type == u"guest")
        return referenceJson(guest);
    return Json::object();
}

// Falls back on a translated general title when the record is missing or its name is empty, so the
// result does not depend on a record being loaded.
QString Account::getTitle() const
{
    if (type == u"shop")
        return shop && !shop->title.isEmpty() ? shop->title : tr_("Shop account");
    if (type == u"user")
        return user && !user->name.isEmpty() ? user->name : tr_("User account");
    if (type == u"guest")
        return guest && !guest->name.isEmpty() ? guest->name : tr_("Guest account");
    return tr_("Account");
}

QString Account::getPhoto() const
{
    if (type == u"user" && user)
        return user->avatar;
    // The shop's own image goes first and getPhotoUrl is asked when that is empty. Guests have no
    // branch here and give the empty text.
    if (type == u"shop" && shop)
        return !shop->image.isEmpty() ? shop->image : shop->getPhotoUrl();
    return {};
}

#include "moc_Account.cpp"
