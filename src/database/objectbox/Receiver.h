#pragma once

// The stored form of a delivery recipient of a shop.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Receiver
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString contactName;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString website;
    QString notes;
    QString type;
    std::int64_t typeId = 0;
    std::int64_t status = 0;
    double ordersSum = 0;
    double deliveriesSum = 0;
    double expensesSum = 0;
    std::int64_t ordersCount = 0;
    std::int64_t deliveriesCount = 0;
    std::int64_t warehouseId = 0;
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> userId;
    std::optional<std::int64_t> guestId;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> photoId;
    std::optional<std::int64_t> businessId;
    QList<qint64> addresses;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const Receiver &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Receiver>
{
    using C = objectbox::Receiver;
    static constexpr std::uint32_t entityId = 53;
    static constexpr std::uint32_t lastPropertyId = 30;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::contactName>(4, "contactName"),
        field<&C::phone>(5, "phone"),
        field<&C::whatsapp>(6, "whatsapp"),
        field<&C::email>(7, "email"),
        field<&C::address>(8, "address"),
        field<&C::website>(9, "website"),
        field<&C::notes>(10, "notes"),
        field<&C::type>(11, "type"),
        field<&C::typeId>(12, "typeId"),
        field<&C::status>(13, "status"),
        field<&C::ordersSum>(14, "ordersSum"),
        field<&C::deliveriesSum>(15, "deliveriesSum"),
        field<&C::expensesSum>(16, "expensesSum"),
        field<&C::ordersCount>(17, "ordersCount"),
        field<&C::deliveriesCount>(18, "deliveriesCount"),
        field<&C::warehouseId>(19, "warehouseId"),
        field<&C::countryId>(20, "countryId"),
        field<&C::cityId>(21, "cityId"),
        field<&C::quarterId>(22, "quarterId"),
        field<&C::userId>(23, "userId"),
        field<&C::guestId>(24, "guestId"),
        field<&C::shopId>(25, "shopId"),
        field<&C::photoId>(26, "photoId"),
        field<&C::businessId>(27, "businessId"),
        field<&C::addresses>(28, "addresses"),
        field<&C::createdAt>(29, "createdAt"),
        field<&C::updatedAt>(30, "updatedAt"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Receiver_
{
    static constexpr auto uid = objectstore::queryProperty<&Receiver::uid>();
    static constexpr auto name = objectstore::queryProperty<&Receiver::name>();
    static constexpr auto phone = objectstore::queryProperty<&Receiver::phone>();
    static constexpr auto whatsapp = objectstore::queryProperty<&Receiver::whatsapp>();
    static constexpr auto email = objectstore::queryProperty<&Receiver::email>();
    static constexpr auto address = objectstore::queryProperty<&Receiver::address>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Receiver::warehouseId>();
    static constexpr auto shopId = objectstore::queryProperty<&Receiver::shopId>();
    static constexpr auto createdAt = objectstore::queryProperty<&Receiver::createdAt>();
};

} // namespace objectbox
