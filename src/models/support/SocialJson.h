#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonIn.h"

#include <QString>

#include <optional>
#include <type_traits>

// Shared reading and writing rules of the social records (wishes, wills, follows, accounts).

// The record a typed reference points at ("wishable", "followable", "accountable"), read from the
// key next to the "type" that names its kind. A value that is not an object fails the read; an
// empty object, which our writers put there when there is no record, reads as none.
inline std::optional<JsonIn> typedReference(const JsonIn &in, JsonIn::Key key)
{
    std::optional<JsonIn> target = in.object(key);
    if (target && target->size() == 0)
        return std::nullopt;
    return target;
}

// Reads the referenced record as T when the reference is there.
template<class T> Nullable<T> readReference(const std::optional<JsonIn> &target)
{
    if (!target)
        return {};
    return Nullable<T>(T::fromJson(*target));
}

// The full form of the one referenced record, or an empty object when there is none.
template<class T> Json referenceJson(const Nullable<T> &record)
{
    return record ? record->toJson() : Json::object();
}

// A creation date: a date text in local time, none when missing. Our own writers put the text
// "null" where there is no date; that reads back as none, so stored lists keep their entries.
inline std::optional<MicroDateTime> createdAtOrNone(const JsonIn &in)
{
    const JsonIn value = in.member(u"created_at");
    if (value.isString() && value.textForm() == u"null")
        return std::nullopt;
    return in.dateTimeOpt(u"created_at");
}

// The wished item of a wish or a will, and the first three kinds a follow shares with them: R has
// `type` and the nested `product`, `collection` and `ad`. The record types must be complete where
// these are used. Each returns false (or none) for any other type, so a follow can go on.
template<class R> bool readWishedItem(R &record, const std::optional<JsonIn> &target)
{
    if (record.type == u"product")
        record.product = readReference<std::decay_t<decltype(*record.product)>>(target);
    else if (record.type == u"collection")
        record.collection = readReference<std::decay_t<decltype(*record.collection)>>(target);
    else if (record.type == u"ad")
        record.ad = readReference<std::decay_t<decltype(*record.ad)>>(target);
    else
        return false;
    return true;
}

template<class R> std::optional<Json> wishedItemJson(const R &record)
{
    if (record.type == u"product")
        return referenceJson(record.product);
    if (record.type == u"collection")
        return referenceJson(record.collection);
    if (record.type == u"ad")
        return referenceJson(record.ad);
    return std::nullopt;
}

// The title and picture shown for a wished or followed product or collection; none for the rest.
template<class R> std::optional<QString> wishedItemTitle(const R &record)
{
    if (record.type == u"product" && record.product)
        return record.product->title;
    if (record.type == u"collection" && record.collection)
        return record.collection->title;
    return std::nullopt;
}

template<class R> std::optional<QString> wishedItemPhoto(const R &record)
{
    if (record.type == u"product" && record.product)
        return record.product->getPhotoUrl();
    if (record.type == u"collection" && record.collection)
        return record.collection->photo;
    return std::nullopt;
}

#include "core/json/JsonOut.h"

namespace record::rd {

// A creation date as createdAtOrNone() reads it, written back as its local text or the text
// "null".
struct CreatedAt
{
    std::optional<MicroDateTime> operator()(const JsonIn &in, JsonIn::Key) const
    {
        return createdAtOrNone(in);
    }
    static void write(JsonOut &out, JsonIn::Key k, const std::optional<MicroDateTime> &v)
    {
        out.dateTimeOrNullText(k, v);
    }
};

} // namespace record::rd

#include "models/support/Fields.h"

namespace record {

// The keys a wish, a will and a follow write before their typed reference, in this order.
template<class R>
constexpr auto typedReferenceHeadFields = FieldList {
    field<&R::id>(u"id", rd::Whole {}),
    field<&R::status>(u"status", rd::Whole {}),
    field<&R::type>(u"type", rd::Text {}),
    field<&R::typeId>(u"type_id", rd::Whole {}),
    field<&R::userId>(u"user_id", rd::Whole {}),
    field<&R::description>(u"description", rd::Text {}),
};

} // namespace record
