#pragma once

// The stored form of a customer of a shop. Its ids may be chosen by the program.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Customer
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString type;
    std::int64_t typeId = 0;
    double ordersSum = 0;
    std::int64_t ordersCount = 0;
    std::int64_t status = 0;
    QString customerable;
    std::int64_t countryId = 0;
    std::int64_t cityId = 0;
    std::int64_t quarterId = 0;
    std::int64_t shopId = 0;
    std::int64_t photoId = 0;
    QList<qint64> addresses;
    QDateTime createdAt = QDateTime::currentDateTime();
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> leadedAt;
    std::optional<QDateTime> prospectedAt;
    std::optional<QDateTime> customeredAt;
    std::optional<QDateTime> suspendedAt;
    std::int64_t warehouseId = 0;

    bool operator==(const Customer &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Customer>
{
    using C = objectbox::Customer;
    static constexpr std::uint32_t entityId = 10;
    static constexpr std::uint32_t lastPropertyId = 26;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::name>(3, "name"),
        field<&C::phone>(4, "phone"),
        field<&C::whatsapp>(5, "whatsapp"),
        field<&C::email>(6, "email"),
        field<&C::address>(7, "address"),
        field<&C::type>(8, "type"),
        field<&C::typeId>(9, "typeId"),
        field<&C::ordersSum>(10, "ordersSum"),
        field<&C::ordersCount>(11, "ordersCount"),
        field<&C::status>(12, "status"),
        field<&C::customerable>(13, "customerable"),
        field<&C::countryId>(14, "countryId"),
        field<&C::cityId>(15, "cityId"),
        field<&C::quarterId>(16, "quarterId"),
        field<&C::shopId>(17, "shopId"),
        field<&C::photoId>(18, "photoId"),
        field<&C::addresses>(19, "addresses"),
        field<&C::createdAt>(20, "createdAt"),
        field<&C::updatedAt>(21, "updatedAt"),
        field<&C::leadedAt>(22, "leadedAt"),
        field<&C::prospectedAt>(23, "prospectedAt"),
        field<&C::customeredAt>(24, "customeredAt"),
        field<&C::suspendedAt>(25, "suspendedAt"),
        field<&C::warehouseId>(26, "warehouseId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Customer_
{
    static constexpr auto uid = objectstore::queryProperty<&Customer::uid>();
    static constexpr auto name = objectstore::queryProperty<&Customer::name>();
    static constexpr auto phone = objectstore::queryProperty<&Customer::phone>();
    static constexpr auto whatsapp = objectstore::queryProperty<&Customer::whatsapp>();
    static constexpr auto email = objectstore::queryProperty<&Customer::email>();
    static constexpr auto address = objectstore::queryProperty<&Customer::address>();
    static constexpr auto status = objectstore::queryProperty<&Customer::status>();
    static constexpr auto shopId = objectstore::queryProperty<&Customer::shopId>();
    static constexpr auto createdAt = objectstore::queryProperty<&Customer::createdAt>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Customer::warehouseId>();
};

} // namespace objectbox
