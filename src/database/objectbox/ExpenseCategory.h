#pragma once

// The stored form of an expense category. Its ids may be chosen by the program.

#include "platform/objectstore/Entity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct ExpenseCategory
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString name;
    QString photo;
    QString description;
    std::int64_t status = 0;
    std::int64_t expensesCount = 0;
    std::optional<std::int64_t> shopId;
    std::optional<QString> label; // JSON text of {"en", "fr"}
    std::optional<QString> info; // JSON text of {"en", "fr"}
    QString uid; // unique key: a second object with it replaces the first

    bool operator==(const ExpenseCategory &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::ExpenseCategory>
{
    using C = objectbox::ExpenseCategory;
    static constexpr std::uint32_t entityId = 40;
    static constexpr std::uint32_t lastPropertyId = 10;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::name>(2, "name"),
        field<&C::photo>(3, "photo"),
        field<&C::description>(4, "description"),
        field<&C::status>(5, "status"),
        field<&C::expensesCount>(6, "expensesCount"),
        field<&C::shopId>(7, "shopId"),
        field<&C::label>(8, "label"),
        field<&C::info>(9, "info"),
        field<&C::uid>(10, "uid"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct ExpenseCategory_
{
    static constexpr auto shopId = objectstore::queryProperty<&ExpenseCategory::shopId>();
    static constexpr auto uid = objectstore::queryProperty<&ExpenseCategory::uid>();
};

} // namespace objectbox
