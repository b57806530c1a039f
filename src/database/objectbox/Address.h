#pragma once

// The stored form of a postal address of a user or shop.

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
