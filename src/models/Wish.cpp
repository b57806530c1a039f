/*
 * Reads and writes a wish as JSON key by key, and answers for the title, picture, description and
 * rating of whatever was wished. Those answers come from the item that readWishedItem attached
 * while reading, so a wish without one gives empty text or 0.
 */
#include "models/Wish.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/Collection.h"
#include "models/Product.h"
#include "models/User.h"
#include "models/Ad.h"
#include "models/support/SocialJson.h"

RECORD_VALUE_MEMBERS_DEFAULT(Wish);

Wish Wish::fromJson(const JsonIn &in)
{
    Wish w;
    w.id = in.whole(u"id");
    w.type = in.text(u"type");
    w.typeId = in.whole(u"type_id");
    w.userId = in.whole(u"user_id");
    w.status = in.whole(u"status");
    w.willsCount = in.whole(u"wills_count");
    w.description = in.text(u"description");
    // Needs type to be read already, because the kind decides which item is filled.
    readWishedItem(w, typedReference(in, u"wishable"));
    w.user = in.nested<User>(u"user");
    w.will = in.whole(u"will");
    w.createdAt = createdAtOrNone(in);
    return w;
}

Json Wish::toJson() const
{
    return JsonOut()
        .whole(u"id", id)
        .whole(u"status", status)
        .text(u"type", type)
        .whole(u"type_id", typeId)
        .whole(u"user_id", userId)
        .text(u"description", description)
        .json(u"wishable", wishedItemJson(*this).value_or(Json::object()))
        .whole(u"wills_count", willsCount)
        .nested(u"user", user)
        .whole(u"will", will)
        .dateTimeOrNullText(u"created_at", createdAt)
        .take();
}

QString Wish::getTitle() const
{
    return wishedItemTitle(*this).value_or(QString());
}

QString Wish::getPhoto() const
{
    return wishedItemPhoto(*this).value_or(QString());
}

QString Wish::getDescription() const
{
    // Gives the item's text, not the wish's own description field. The kind and the held item must
    // both match: type "product" with no product falls through to empty text, as does a kind other
    // than these two.
    if (type == u"product" && product)
        return product->description;
    if (type == u"collection" && collection)
        return collection->description;
    return {};
}

double Wish::getRating() const
{
    // The same double test as in getDescription; 0 also stands for an item that is not there.
    if (type == u"product" && product)
        return product->rating;
    if (type == u"collection" && collection)
        return collection->rating;
    return 0;
}
