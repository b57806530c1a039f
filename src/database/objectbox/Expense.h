#pragma once

// The stored form of an expense. Its ids may be chosen by the program.

#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Expense
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference_number;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t rejectorId = 0;
    std::int64_t status = 0;
    QString currencyCode;
    double amount = 0;
    QString description;
    std::int64_t categoryId = 0;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> date;
    std::int64_t shopId = 0;
    std::int64_t supplierId = 0;
    QStringList photos;
    std::optional<std::int64_t> uid;
    std::int64_t warehouseId = 0;

    bool operator==(const Expense &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Expense>
{
    using C = objectbox::Expense;
    static constexpr std::uint32_t entityId = 39;
    static constexpr std::uint32_t lastPropertyId = 19;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference_number>(2, "reference_number"),
        field<&C::userId>(3, "userId"),
        field<&C::creatorId>(4, "creatorId"),
        field<&C::validatorId>(5, "validatorId"),
        field<&C::rejectorId>(6, "rejectorId"),
        field<&C::status>(7, "status"),
        field<&C::currencyCode>(8, "currencyCode"),
        field<&C::amount>(9, "amount"),
        field<&C::description>(10, "description"),
        field<&C::categoryId>(11, "categoryId"),
        field<&C::paymentMethod>(12, "paymentMethod"),
        field<&C::createdAt>(13, "createdAt"),
        field<&C::date>(14, "date"),
        field<&C::shopId>(15, "shopId"),
        field<&C::supplierId>(16, "supplierId"),
        field<&C::photos>(17, "photos"),
        field<&C::uid>(18, "uid"),
        field<&C::warehouseId>(19, "warehouseId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Expense_
{
    static constexpr auto reference_number = objectstore::queryProperty<&Expense::reference_number>();
    static constexpr auto creatorId = objectstore::queryProperty<&Expense::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Expense::validatorId>();
    static constexpr auto rejectorId = objectstore::queryProperty<&Expense::rejectorId>();
    static constexpr auto status = objectstore::queryProperty<&Expense::status>();
    static constexpr auto description = objectstore::queryProperty<&Expense::description>();
    static constexpr auto categoryId = objectstore::queryProperty<&Expense::categoryId>();
    static constexpr auto date = objectstore::queryProperty<&Expense::date>();
    static constexpr auto shopId = objectstore::queryProperty<&Expense::shopId>();
    static constexpr auto uid = objectstore::queryProperty<&Expense::uid>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Expense::warehouseId>();
};

} // namespace objectbox
