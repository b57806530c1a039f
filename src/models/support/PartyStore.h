#pragma once

// The store conversions that customers, receivers and suppliers share: the records they carry are
// written after them and found again by their ids. Only for source files: T's nested records must
// be complete (Address, City, Quarter, Country, User, Guest, Shop, Warehouse, Photo).

#include "database/objectbox/Guest.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/PlacesStore.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreLinks.h"
#include "models/support/StoreRebuild.h"
#include "models/support/StoredUsers.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace party {

// The country the record names: the one its form chose, else the one it
// holds. A record read from the server or from the store holds its country
// but not its id, and sending or storing it with none would lose the
// country at its next save.
template<class T> qint64 countryIdOf(const T &record)
{
    if (record.countryId != 0)
        return record.countryId;
    return record.country ? record.country->id.value_or(0) : 0;
}

template<class T> QList<qint64> addressIds(const T &record)
{
    QList<qint64> ids;
    for (const auto &a : record.addresses)
        ids.append(a.id.value_or(0));
    return ids;
}

// Writes the addresses, the city, the quarter, the country, the picture, the user or guest behind
// the record, its own shop and its branch that it holds. The owning shop is the caller's to store.
template<class T> void writeRelated(objectstore::Store &store, const T &record)
{
    for (const auto &a : record.addresses)
        a.toObjectBox(store);
    if (record.city)
        record.city->toObjectBox(store);
    if (record.quarter)
        record.quarter->toObjectBox(store);
    if (record.country)
        record.country->toObjectBox(store);
    if (record.photo)
        record.photo->toObjectBox(store);
    if (record.user)
        record.user->toObjectBox(store);
    if (record.guest)
        record.guest->toObjectBox(store);
    if (record.business)
        record.business->toObjectBox(store);
    if (record.warehouse)
        putWarehouse(store, *record.warehouse);
}

// Finds again what writeRelated() wrote, and the owning shop, by the ids the record holds; the
// country by the stored country id.
template<class T>
void readRelated(
    objectstore::Store &store, T &record, const QList<qint64> &addressIds, std::int64_t countryId)
{
    using AddressT = typename decltype(record.addresses)::value_type;
    using CityT = std::decay_t<decltype(*record.city)>;
    using QuarterT = std::decay_t<decltype(*record.quarter)>;
    using CountryT = std::decay_t<decltype(*record.country)>;
    using GuestT = std::decay_t<decltype(*record.guest)>;
    using PhotoT = std::decay_t<decltype(*record.photo)>;
    record.addresses = rebuiltFrom<AddressT>(objectbox::getAddresses(store, storeKeysOf(addressIds)));
    // The account behind the record, by its type.
    if (record.type == u"shop")
        record.business = storedShopOf(store, record.typeId);
    else if (record.type == u"user")
        record.user = record::storedUserOf(store, record.typeId);
    else if (record.type == u"guest")
        if (const auto e = record::storedByKey<objectbox::Guest>(store, QString::number(record.typeId)))
            record.guest = GuestT::fromObjectBox(*e);
    record.shop = storedShopOf(store, record.shopId);
    record.warehouse = storedWarehouseOf(store, record.warehouseId);
    if (const std::optional<objectbox::City> e = objectbox::getCity(store, QString::number(record.cityId)))
        record.city = CityT::fromObjectBox(store, *e);
    if (const std::optional<objectbox::Quarter> e
        = objectbox::getQuarter(store, QString::number(record.quarterId)))
        record.quarter = QuarterT::fromObjectBox(*e);
    if (const std::optional<objectbox::Country> e = objectbox::getCountry(store, countryId))
        record.country = CountryT::fromObjectBox(store, *e);
    if (const auto e = record::storedByPositiveId<objectbox::Photo>(store, record.photoId))
        record.photo = PhotoT::fromObjectBox(*e);
}

// Writes a partner that came as a part of another record (an order's customer, a purchase's
// supplier). Such a part brings none of the figures that only the partner's own list counts (its
// orders, its purchases): when all of `figures` (pairs of the record's member and the entity's)
// are 0, the copy stored keeps the figures it has.
template<class E, class T, class... Figures>
void putAsPart(objectstore::Store &store, T record, Figures... figures)
{
    if (record.id != 0 && ((record.*(figures.first) == 0) && ...))
        if (const std::optional<E> stored = record::storedByKey<E>(store, QString::number(record.id)))
            ((record.*(figures.first) = (*stored).*(figures.second)), ...);
    record.toObjectBox(store);
}

} // namespace party
