#pragma once

// The account of the service that a customer or a receiver may be linked to: a user, a guest or
// another shop, told by the record's `type`. Both records hold it in three fields (`user`,
// `guest`, `business`), read it from one key and write it under that key in the full form.
// Only for source files: T's nested User, Guest, Shop and Photo must be complete.

#include "core/json/Json.h"
#include "core/json/JsonIn.h"

#include <QString>

namespace linked {

// Reads the account under `key` into the field that `record.type` names; another type reads
// nothing.
template<class T> void readAccount(T &record, const JsonIn &in, JsonIn::Key key)
{
    if (!in.has(key))
        return;
    if (record.type == u"user")
        record.user = in.nested<std::decay_t<decltype(*record.user)>>(key);
    else if (record.type == u"guest")
        record.guest = in.nested<std::decay_t<decltype(*record.guest)>>(key);
    else if (record.type == u"shop")
        record.business = in.nested<std::decay_t<decltype(*record.business)>>(key);
}

// The account in the full form: a shop in its reduced form, a user's or a guest's own form; an
// empty object when the record that the type names is missing.
template<class T> Json accountJson(const T &record)
{
    if (record.type == u"shop" && record.business)
        return record.business->toJsonSimple();
    if (record.type == u"user" && record.user)
        return record.user->toJson();
    if (record.type == u"guest" && record.guest)
        return record.guest->toJson();
    return Json::object();
}

template<class T> bool hasAccount(const T &record)
{
    return (record.type == u"user" && record.user) || (record.type == u"guest" && record.guest)
        || (record.type == u"shop" && record.business);
}

// The picture of the record: its own photo's thumbnail (empty without one), else the linked
// user's avatar or shop's image.
template<class T> QString photoOf(const T &record)
{
    if (record.photo)
        return record.photo->thumbnail.value_or(QString());
    if (record.type == u"user")
        return record.user ? record.user->avatar : QString();
    if (record.type == u"shop")
        return record.business ? record.business->image : QString();
    return {};
}

} // namespace linked
