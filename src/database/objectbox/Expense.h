/*
 * Ties a plain expense record to its property ids, model rows and query handles. A value set in
 * the struct is matched by member pointer to an id in the field list, and by that id to a model
 * row with its uid and type code. The three have to be changed together, since each repeats part
 * of the others. Nothing here validates an expense or moves it from one status to another.
 */
#pragma once

// The stored form of an expense. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace objectbox {

// The members don't depend on each other: setting validatorId or rejectorId doesn't change status,
// and both can be nonzero at once. Code that changes one has to set the others itself.
struct Expense
{
    std::optional<std::int64_t> id; // none until the store gives one
    // Has a query handle but no unique key or index in the model, so the model doesn't rule out
    // two expenses with the same number.
    QString reference_number;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t rejectorId = 0;
    std::int64_t status = 0;
    QString currencyCode;
    // A binary double, so sums of decimal amounts can be off by a tiny fraction. The currency is a
    // separate member and has to be read along with it.
    double amount = 0;
    QString description;
    std::int64_t categoryId = 0;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    // Separate from createdAt, and either can be none. Only this one has a query handle, so
    // filtering or sorting through Expense_ goes by date, not by creation time.
    std::optional<QDateTime> date;
    std::int64_t shopId = 0;
    std::int64_t supplierId = 0;
    // A list of texts, type code 30 in the model. The member of the same name in Delivery is a
    // list of numbers with code 27, so the two can't be copied across directly.
    QStringList photos;
    // An optional number here, while Discount, DeliveryProduct and ExpenseCategory have a text
    // uid. It isn't a unique key: its model row has flags 0 and no index.
    std::optional<std::int64_t> uid;
    std::int64_t warehouseId = 0;

    bool operator==(const Expense &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Expense>
{
    using C = objectbox::Expense;
    static constexpr std::uint32_t entityId = 39;
    // The ids run from 1 to 19 without a gap, so the next property would take 20, both here and in
    // the entity row.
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
    // There is no handle for the id in this list, unlike Delivery_ and DeliveryProduct_.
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Expense>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 39, 7319405815169512132u, "Expense", 19 };
    // The id row has flags 129, as in ExpenseCategory, where Delivery, DeliveryProduct and
    // Discount have 1; those two are also the types whose ids the program may choose. No row has
    // an index, so the index id and uid are 0 throughout.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 18438397102601528037u, "id", 6, 129, 0, 0u },
        { 2, 10761537938787960971u, "reference_number", 9, 0, 0, 0u },
        { 3, 829878539244065718u, "userId", 6, 0, 0, 0u },
        { 4, 857547020178570885u, "creatorId", 6, 0, 0, 0u },
        { 5, 1012839588766251163u, "validatorId", 6, 0, 0, 0u },
        { 6, 724604719100543719u, "rejectorId", 6, 0, 0, 0u },
        { 7, 603443331156412634u, "status", 6, 0, 0, 0u },
        { 8, 1365721213173358394u, "currencyCode", 9, 0, 0, 0u },
        { 9, 8683787190748003236u, "amount", 8, 0, 0, 0u },
        { 10, 1495555036678038578u, "description", 9, 0, 0, 0u },
        { 11, 5830024438924270637u, "categoryId", 6, 0, 0, 0u },
        { 12, 6447001028655877259u, "paymentMethod", 9, 0, 0, 0u },
        { 13, 4884329879093117293u, "createdAt", 10, 0, 0, 0u },
        { 14, 3629286988705338284u, "date", 10, 0, 0, 0u },
        { 15, 2517031305225121929u, "shopId", 6, 0, 0, 0u },
        { 16, 18379361718346947797u, "supplierId", 6, 0, 0, 0u },
        { 17, 14696450258956121629u, "photos", 30, 0, 0, 0u },
        { 18, 15379903987429556890u, "uid", 6, 0, 0, 0u },
        { 19, 10994923992453123430u, "warehouseId", 6, 0, 0, 0u },
    };
    // clang-format on
};
