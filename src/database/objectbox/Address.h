#pragma once

// The stored form of a postal address of a user or shop.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Address
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::optional<QString> placeId;
    std::optional<std::int64_t> userId;
    std::optional<QString> formattedAddress;
    std::optional<QString> adrAddress;
    std::optional<QString> name;
    std::optional<QString> formattedPhoneNumber;
    std::optional<QString> internationalPhoneNumber;
    std::optional<QString> url;
    QString cityName;
    QString cityCode;
    QString sublocality;
    QString countryName;
    QString countryCode;
    QString region;
    QString administrative_area_level_2;
    QString administrative_area_level_1;
    std::optional<double> latitude;
    std::optional<double> longitude;

    bool operator==(const Address &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Address>
{
    using C = objectbox::Address;
    static constexpr std::uint32_t entityId = 1;
    static constexpr std::uint32_t lastPropertyId = 20;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::placeId>(3, "placeId"),
        field<&C::userId>(4, "userId"),
        field<&C::formattedAddress>(5, "formattedAddress"),
        field<&C::adrAddress>(6, "adrAddress"),
        field<&C::name>(7, "name"),
        field<&C::formattedPhoneNumber>(8, "formattedPhoneNumber"),
        field<&C::internationalPhoneNumber>(9, "internationalPhoneNumber"),
        field<&C::url>(10, "url"),
        field<&C::cityName>(11, "cityName"),
        field<&C::cityCode>(12, "cityCode"),
        field<&C::sublocality>(13, "sublocality"),
        field<&C::countryName>(14, "countryName"),
        field<&C::countryCode>(15, "countryCode"),
        field<&C::region>(16, "region"),
        field<&C::administrative_area_level_2>(17, "administrative_area_level_2"),
        field<&C::administrative_area_level_1>(18, "administrative_area_level_1"),
        field<&C::latitude>(19, "latitude"),
        field<&C::longitude>(20, "longitude"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Address_
{
    static constexpr auto uid = objectstore::queryProperty<&Address::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Address>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 1, 4117997618817968240u, "Address", 20 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 756921991484878141u, "id", 6, 1, 0, 0u },
        { 2, 7293159909807939650u, "uid", 9, 34848, 1, 10735607253714751974u },
        { 3, 13200581585838888542u, "placeId", 9, 0, 0, 0u },
        { 4, 2895006672073574478u, "userId", 6, 0, 0, 0u },
        { 5, 295251375002696140u, "formattedAddress", 9, 0, 0, 0u },
        { 6, 3344332689452657683u, "adrAddress", 9, 0, 0, 0u },
        { 7, 10038573669104131u, "name", 9, 0, 0, 0u },
        { 8, 16677836569591592137u, "formattedPhoneNumber", 9, 0, 0, 0u },
        { 9, 14589568059114657593u, "internationalPhoneNumber", 9, 0, 0, 0u },
        { 10, 7315090768739884081u, "url", 9, 0, 0, 0u },
        { 11, 12946586587232779308u, "cityName", 9, 0, 0, 0u },
        { 12, 9571576656147899134u, "cityCode", 9, 0, 0, 0u },
        { 13, 2212909353518990223u, "sublocality", 9, 0, 0, 0u },
        { 14, 1926370535622265441u, "countryName", 9, 0, 0, 0u },
        { 15, 17855112213852731927u, "countryCode", 9, 0, 0, 0u },
        { 16, 10244558068217876676u, "region", 9, 0, 0, 0u },
        { 17, 1449866458279731834u, "administrative_area_level_2", 9, 0, 0, 0u },
        { 18, 1449865358768103623u, "administrative_area_level_1", 9, 0, 0, 0u },
        { 19, 9155827521084101680u, "latitude", 8, 0, 0, 0u },
        { 20, 6798919412842264677u, "longitude", 8, 0, 0, 0u },
    };
    // clang-format on
};
