#pragma once

// The stored form of a supplier of a shop.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Supplier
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
    double purchasesSum = 0;
    double expensesSum = 0;
    std::int64_t purchasesCount = 0;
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
    std::int64_t warehouseId = 0;

    bool operator==(const Supplier &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Supplier>
{
    using C = objectbox::Supplier;
    static constexpr std::uint32_t entityId = 34;
    static constexpr std::uint32_t lastPropertyId = 28;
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
        field<&C::purchasesSum>(14, "purchasesSum"),
        field<&C::expensesSum>(15, "expensesSum"),
        field<&C::purchasesCount>(16, "purchasesCount"),
        field<&C::countryId>(17, "countryId"),
        field<&C::cityId>(18, "cityId"),
        field<&C::quarterId>(19, "quarterId"),
        field<&C::userId>(20, "userId"),
        field<&C::guestId>(21, "guestId"),
        field<&C::shopId>(22, "shopId"),
        field<&C::photoId>(23, "photoId"),
        field<&C::businessId>(24, "businessId"),
        field<&C::addresses>(25, "addresses"),
        field<&C::createdAt>(26, "createdAt"),
        field<&C::updatedAt>(27, "updatedAt"),
        field<&C::warehouseId>(28, "warehouseId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Supplier_
{
    static constexpr auto uid = objectstore::queryProperty<&Supplier::uid>();
    static constexpr auto name = objectstore::queryProperty<&Supplier::name>();
    static constexpr auto phone = objectstore::queryProperty<&Supplier::phone>();
    static constexpr auto whatsapp = objectstore::queryProperty<&Supplier::whatsapp>();
    static constexpr auto email = objectstore::queryProperty<&Supplier::email>();
    static constexpr auto address = objectstore::queryProperty<&Supplier::address>();
    static constexpr auto status = objectstore::queryProperty<&Supplier::status>();
    static constexpr auto shopId = objectstore::queryProperty<&Supplier::shopId>();
    static constexpr auto createdAt = objectstore::queryProperty<&Supplier::createdAt>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Supplier::warehouseId>();
};

} // namespace objectbox
