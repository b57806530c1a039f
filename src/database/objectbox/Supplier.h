/*
 * Describes one stored kind in three forms that have to agree. The plain struct holds the values
 * in memory, the entity description ties each member to a property id and a stored name, and the
 * model rows give the same ids and names their uids, type codes, flags and indexes. Supplier_ then
 * offers some of the members as handles for building queries. A new field therefore touches the
 * struct, the field list, the property rows and both copies of the last property id.
 */
#pragma once

// The stored form of a supplier of a shop.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// An aggregate without constructors, so member order matters to code that initialises it by
// position. The stored ids are written out in the field list below and do not follow from this
// order.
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
    // The plain numbers carry initialisers because a default-initialised object would otherwise
    // hold indeterminate values, which the comparison below would read.
    std::int64_t typeId = 0;
    std::int64_t status = 0;
    double purchasesSum = 0;
    double expensesSum = 0;
    std::int64_t purchasesCount = 0;
    // An empty optional and one holding 0 compare unequal, so "no country" has to be left empty
    // and not written as 0. The same goes for the optional ids that follow.
    std::optional<std::int64_t> countryId;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> userId;
    std::optional<std::int64_t> guestId;
    std::optional<std::int64_t> shopId;
    std::optional<std::int64_t> photoId;
    std::optional<std::int64_t> businessId;
    // Separate from the text in address: nothing here fills one from the other. Order counts when
    // comparing, so {1, 2} and {2, 1} differ.
    QList<qint64> addresses;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    // Unlike shopId this cannot be empty: left unset it is 0, the same as when 0 was assigned.
    std::int64_t warehouseId = 0;

    // Compares every member, id and timestamps included, so the same supplier with and without an
    // id is unequal.
    bool operator==(const Supplier &) const = default;
};

} // namespace objectbox

// An explicit specialization has to be declared before the first use that would instantiate it, so
// it stands here, ahead of the query handles.
template<> struct objectstore::EntityDescription<objectbox::Supplier>
{
    using C = objectbox::Supplier;
    static constexpr std::uint32_t entityId = 34;
    // Written again as the last number of the entity row below. With 28 in use, the next property
    // takes 29 and both copies become 29.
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
    // Of these handles uid and shopId have an index in the rows below (ids 33 and 49); the others,
    // such as name and status, have index id 0.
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

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Supplier>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 34, 7994279596610212032u, "Supplier", 28 };
    // Each row repeats the id and name of its entry in the field list: typeId is 12 in both. The
    // type code follows the member's C++ type: 6 for integers, 8 for doubles, 9 for text, 10 for
    // times, 27 for the integer list. The u suffix is needed because uids such as
    // 14724753159545543058 exceed the largest signed 64-bit value.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 8078801719858256013u, "id", 6, 1, 0, 0u },
        { 2, 14724753159545543058u, "uid", 9, 34848, 33, 17251503622558562857u },
        { 3, 3962248091642628755u, "name", 9, 0, 0, 0u },
        { 4, 776416393909227303u, "contactName", 9, 0, 0, 0u },
        { 5, 10804827519807318924u, "phone", 9, 0, 0, 0u },
        { 6, 7739842178713222166u, "whatsapp", 9, 0, 0, 0u },
        { 7, 10298639913896096696u, "email", 9, 0, 0, 0u },
        { 8, 14842237804967196816u, "address", 9, 0, 0, 0u },
        { 9, 15879552265408112085u, "website", 9, 0, 0, 0u },
        { 10, 7118914504145323309u, "notes", 9, 0, 0, 0u },
        { 11, 7379595276424876760u, "type", 9, 0, 0, 0u },
        { 12, 6869836655210229733u, "typeId", 6, 0, 0, 0u },
        { 13, 9420586837671131634u, "status", 6, 0, 0, 0u },
        { 14, 14480081629232479651u, "purchasesSum", 8, 0, 0, 0u },
        { 15, 12815284559752997656u, "expensesSum", 8, 0, 0, 0u },
        { 16, 17857442841117725991u, "purchasesCount", 6, 0, 0, 0u },
        { 17, 10191773482827775367u, "countryId", 6, 0, 0, 0u },
        { 18, 2314839482597724082u, "cityId", 6, 0, 0, 0u },
        { 19, 3316842618612024009u, "quarterId", 6, 0, 0, 0u },
        { 20, 9662221694504145982u, "userId", 6, 0, 0, 0u },
        { 21, 9903015246415382445u, "guestId", 6, 0, 0, 0u },
        { 22, 6125207247357740753u, "shopId", 6, 8, 49, 17258133677675350612u },
        { 23, 5326309327331638329u, "photoId", 6, 0, 0, 0u },
        { 24, 15351135074172792695u, "businessId", 6, 0, 0, 0u },
        { 25, 17269351710453104116u, "addresses", 27, 0, 0, 0u },
        { 26, 7645044997586928565u, "createdAt", 10, 0, 0, 0u },
        { 27, 9541889416469808474u, "updatedAt", 10, 0, 0, 0u },
        { 28, 13536480034836257310u, "warehouseId", 6, 0, 0, 0u },
    };
    // clang-format on
};
