/*
 * Reads a review from the server's JSON, writes it back in two forms, and derives the texts and
 * pictures a page shows for it. The text in `type` steers much of this: it picks which of the
 * product, collection and shop records is read, written, titled or pictured, so it has to agree
 * with the record that is set. Where that record is absent, the title falls back on `typeId`,
 * which the review carries itself. The dates stay as raw JSON and are parsed when asked for.
 */
#include "features/reviews/models/Review.h"

#include "core/Numbers.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

using namespace Qt::StringLiterals;

Review Review::fromJson(const JsonIn &in)
{
    Review r;
    r.id = in.whole(u"id");
    r.status = in.whole(u"status");
    r.typeId = in.whole(u"type_id");
    r.userId = in.whole(u"user_id");
    r.type = in.anyText(u"type");
    r.description = in.anyText(u"description");
    r.video = in.anyText(u"video");
    r.audio = in.anyText(u"audio");
    r.image = in.anyText(u"image");
    r.thumb = in.anyText(u"thumb");
    // A number or its text; missing is five stars.
    const QString score = in.has(u"score") ? in.anyText(u"score") : u"5.0"_s;
    // Read as every number is: "NaN" and "inf" would show as the stars.
    const std::optional<double> read = decimalFromText(score);
    // The dereference that follows needs a value, so this relies on formatError not returning.
    if (!read)
        in.formatError(u"score", u"not a number: "_s + score);
    r.score = *read;
    r.user = in.nested<User>(u"user");
    r.createdAt = in.raw(u"created_at");
    r.updatedAt = in.raw(u"updated_at");
    // The kind has to be read before this point. Any kind but these three leaves the records null
    // even when one was sent.
    if (in.has(u"reviewable")) {
        if (r.type == u"product")
            r.product = in.nested<Product>(u"reviewable");
        else if (r.type == u"collection")
            r.collection = in.nested<Collection>(u"reviewable");
        else if (r.type == u"shop")
            r.shop = in.nested<Shop>(u"reviewable");
    }
    return r;
}

// Leaves out the user, the dates and the reviewed record, which toJson does write. An id of 0 goes
// out as it is and asks for a new review.
Json Review::toServerJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.decimal("score", score);
    out.text("video", video);
    out.text("audio", audio);
    out.text("image", image);
    out.text("thumb", thumb);
    out.text("type", type);
    out.whole("type_id", typeId);
    out.text("description", description);
    return out.take();
}

Json Review::toJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.text("type", type);
    out.whole("type_id", typeId);
    // The key is written in every case, with an empty object when the kind is another one or its
    // record is not held.
    if (type == u"product" && product)
        out.json("reviewable", product->toJson());
    else if (type == u"collection" && collection)
        out.json("reviewable", collection->toJson());
    else if (type == u"shop" && shop)
        out.json("reviewable", shop->toJsonSimple());
    else
        out.json("reviewable", Json::object());
    out.whole("user_id", userId);
    out.text("description", description);
    out.text("video", video);
    out.text("audio", audio);
    out.text("image", image);
    out.text("thumb", thumb);
    out.null("pagination");
    out.nested("user", user);
    // Goes out under its own key whatever the kind; fromJson reads a shop back from "reviewable"
    // alone.
    out.nested("shop", shop);
    out.decimal("score", score);
    out.json("created_at", createdAt);
    out.json("updated_at", updatedAt);
    return out.take();
}

bool Review::hasReviewable() const
{
    // Both halves must agree: a product review that holds just a shop gives false.
    return (type == u"product" && product) || (type == u"collection" && collection)
        || (type == u"shop" && shop);
}

QString Review::getTitle() const
{
    // Without the record its id is unknown here; the review's own id of
    // the record names the same one.
    if (type == u"product")
        return product && !product->title.isEmpty()
            ? product->title
            : u"#P-"_s + QString::number(product ? product->id : typeId);
    // A collection's own id can be null too, and `typeId` then stands in for it: with no title, no
    // id and a `typeId` of 42 the heading is "#C-42".
    if (type == u"collection")
        return collection && !collection->title.isEmpty()
            ? collection->title
            : u"#C-"_s + QString::number(collection && collection->id ? *collection->id : typeId);
    if (type == u"shop")
        return shop && !shop->title.isEmpty() ? shop->title
                                              : u"#S-"_s + QString::number(shop ? shop->id : typeId);
    return u"#"_s + type + u"-"_s + QString::number(typeId);
}

QString Review::getPhoto() const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"collection")
        return collection ? collection->photo : QString();
    if (type == u"shop")
        return shop ? shop->image : QString();
    return getTitle();
}

Photo Review::videoPreview() const
{
    Photo p;
    p.type = QStringLiteral("video");
    p.videoUrl = video;
    p.url = image;
    p.thumbnail = image;
    return p;
}

QDateTime Review::updatedDate() const
{
    // A value that is not a string is never parsed. The fallback reads the clock at each call, so
    // two calls can differ.
    if (updatedAt.isString())
        if (const std::optional<MicroDateTime> at = parseDateTime(updatedAt.toText()))
            return at->dateTime;
    return QDateTime::currentDateTime();
}

QString Review::scoreText() const
{
    return decimalText(score);
}

QString Review::userName() const
{
    if (!user)
        return {};
    return user->name.isEmpty() ? user->firstname : user->name;
}

QString Review::userAvatar() const
{
    return user ? user->avatar : QString();
}

#include "moc_Review.cpp"
