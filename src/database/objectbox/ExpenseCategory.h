#pragma once

// The stored form of an expense category. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::ExpenseCategory>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 40, 1905907922165153052u, "ExpenseCategory", 10 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 3031171743668309645u, "id", 6, 129, 0, 0u },
        { 2, 16143325586716110995u, "name", 9, 0, 0, 0u },
        { 3, 3526234255581748244u, "photo", 9, 0, 0, 0u },
        { 4, 16274527342064578010u, "description", 9, 0, 0, 0u },
        { 5, 761844342461550578u, "status", 6, 0, 0, 0u },
        { 6, 5864704453135013988u, "expensesCount", 6, 0, 0, 0u },
        { 7, 15913208825857711313u, "shopId", 6, 0, 0, 0u },
        { 8, 38018678998297134u, "label", 9, 0, 0, 0u },
        { 9, 9581929295237584460u, "info", 9, 0, 0, 0u },
        { 10, 6509324172058565522u, "uid", 9, 34848, 37, 17251508020605075701u },
    };
    // clang-format on
};
