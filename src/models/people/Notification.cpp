#include "models/people/Notification.h"

#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"

namespace {

QString notificationText(const JsonIn &in, JsonIn::Key key)
{
    if (!in.has(key))
        in.typeError(key, QStringLiteral("a text is required"));
    return in.text(key);
}

} // namespace

Notification Notification::fromJson(const JsonIn &in)
{
    Notification n;
    n.id = in.textOpt(u"id");
    n.to = notificationText(in, u"to");
    n.title = notificationText(in, u"title");
    n.body = notificationText(in, u"body");
    n.contentType = notificationText(in, u"content_type");
    n.avatar = notificationText(in, u"avatar");
    n.notifiableType = notificationText(in, u"notifiable_type");
    n.notifiableId = in.wholeRequired(u"notifiable_id");
    // Server rows name the record only as the notifiable one; stored maps carry both.
    n.objectType = in.has(u"object_type") ? in.text(u"object_type") : n.notifiableType;
    n.objectId = in.has(u"object_id") ? in.whole(u"object_id") : n.notifiableId;
    // A notification kept without a date (written as the text "null") is dated when read back.
    const Json created = in.raw(u"created_at");
    n.createdAt = created.isString() && created.toText() == u"null" ? MicroDateTime::currentLocal()
                                                                    : in.dateTimeOrNow(u"created_at");
    n.read = in.has(u"read_at") ? true : in.boolOrFalse(u"read");
    return n;
}

Json Notification::toJson() const
{
    JsonOut out;
    out.textOpt(u"id", id)
        .text(u"to", to)
        .text(u"title", title)
        .text(u"body", body)
        .text(u"content_type", contentType)
        .text(u"avatar", avatar)
        .text(u"notifiable_type", notifiableType)
        .whole(u"notifiable_id", notifiableId)
        .text(u"object_type", objectType)
        .whole(u"object_id", objectId)
        .dateTimeOrNullText(u"created_at", createdAt)
        .boolean(u"read", read);
    return out.take();
}

#include "moc_Notification.cpp"
