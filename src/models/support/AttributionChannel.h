#pragma once

// Campaigns, order networks (Medium) and order sources (Source) have one shape: an id, a title
// (Campaign "title", the others "name"), a description, the shop and picture they belong to and
// the two-language label and info. One JSON form and one store form serve the three; T has the
// fields id, <title>, description, shopId, fileId, shop, photo, label and info. For source files,
// where Shop and Photo are complete.

#include "database/objectbox/Photo.h"
#include "database/objectbox/StaffStore.h"
#include "models/catalogue/Photo.h"
#include "models/shop/Shop.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

namespace record {

// The channel's fields under the title key `Title` ("name" or "title"), stored in entity E.
template<class T, auto TitleMember, auto StoreTitle, class E> constexpr auto channelFields(Key titleKey)
{
    return FieldList {
        field<&T::id>(u"id", rd::Whole { 1 }),
        field<TitleMember>(titleKey, rd::AnyText {}).template store<StoreTitle>(),
        field<&T::description>(u"description", rd::AnyText {}).template store<&E::description>(),
        field<&T::shopId>(u"shop_id", rd::Whole {}).template store<&E::shopId>(),
        field<&T::fileId>(u"file_id", rd::Whole {}).template store<&E::fileId>(),
        field<&T::shop>(u"shop", rd::Nested<Shop> {}),
        field<&T::photo>(u"photo", rd::Nested<Photo> {}),
        field<&T::label>(u"label", rd::LangMap { titleKey }),
        field<&T::info>(u"info", rd::LangMap { u"description" }),
    };
}

// Puts the record under its server id, replacing the entity stored before for it, then its picture.
template<class E, class T, class Fields>
E putChannel(objectstore::Store &store, const T &record, const Fields &fields, const QString &title)
{
    E e;
    toStore(record, e, fields);
    e.uid = storeKeyOf(record.id);
    if (record.id != 0) {
        constexpr auto uid = objectstore::queryProperty<&E::uid>();
        if (const std::optional<E> found = store.box<E>().query(uid.equals(e.uid)).findFirst())
            e.id = found->id;
    }
    e.label = langMapOr(record.label, Json(title)).dumpText();
    e.info = langMapOr(record.info, Json(record.description)).dumpText();
    store.box<E>().put(e);
    if (record.photo)
        record.photo->toObjectBox(store);
    return e;
}

// The record of a stored entity, with its shop and picture read back from the store.
template<class T, class E, class Fields>
T readChannel(objectstore::Store &store, const E &e, const Fields &fields, QString T::*title)
{
    T record;
    record.id = idOfStoreKey(e.uid);
    fromStore(e, record, fields);
    record.label = langMapOr(langMapOfText(e.label), Json(record.*title));
    record.info = langMapOr(langMapOfText(e.info), Json(record.description));
    if (e.shopId) {
        if (const std::optional<objectbox::Shop> shop = objectbox::getShop(store, QString::number(*e.shopId)))
            record.shop = Shop::fromObjectBoxSimple(store, *shop);
    }
    if (const auto photo = storedByPositiveId<objectbox::Photo>(store, record.fileId))
        record.photo = Photo::fromObjectBox(*photo);
    return record;
}

} // namespace record
