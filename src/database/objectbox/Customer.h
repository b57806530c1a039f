/*
 * Maps a customer record of 26 properties to the object store, with a value struct, a compile-time
 * field list and the matching model rows. A new Customer is not a blank value: its creation time
 * is taken from the clock, while the later dates start empty. Customer_ exposes the contact texts,
 * status, shop, warehouse and creation time to queries, though uid is the one property with an
 * index. Property ids and names have to stay the same in both tables.
 */
#pragma once

// The stored form of a customer of a shop. Its ids may be chosen by the program.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Customer
{
    // The program may fill this in before storing. The id row in the model has flags 129 for this
    // type and for Country, whose ids may also be chosen, against 1 for Collection.
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    QString name;
    QString phone;
    QString whatsapp;
    QString email;
    QString address;
    QString type;
    // Like the other plain id members below, this starts at 0, so a value that was not set cannot
    // be told from a stored 0.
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
    // The initializer runs for each object built without an explicit value, so it gives the local
    // time of construction, not of storing. When copying a record from elsewhere, set this member,
    // or the copy carries the moment it was built.
    QDateTime createdAt = QDateTime::currentDateTime();
    // This and the four dates after it may be empty, meaning no such time is recorded. createdAt
    // has no empty optional state to say so.
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> leadedAt;
    std::optional<QDateTime> prospectedAt;
    std::optional<QDateTime> customeredAt;
    std::optional<QDateTime> suspendedAt;
    std::int64_t warehouseId = 0;

    // Includes createdAt, so two default-built customers can differ: one made at 10:00:00.000 and
    // one at 10:00:00.001 are unequal though the rest matches. Tests that compare whole records
    // need to set the same createdAt on both.
    bool operator==(const Customer &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Customer>
{
    using C = objectbox::Customer;
    static constexpr std::uint32_t entityId = 10;
    // Matches warehouseId, the last entry in fields, and the 26 that ends the entity row.
    static constexpr std::uint32_t lastPropertyId = 26;
    // The id and name of each entry repeat those of the model row with the same number: createdAt
    // is 20 in both. Swapping two numbers here still compiles if the members have different types,
    // so check against the rows.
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
    // The one handle here whose property is indexed, with index 10. The other nine, such as name
    // and phone, have index id 0 in the model.
    static constexpr auto uid = objectstore::queryProperty<&Customer::uid>();
    static constexpr auto name = objectstore::queryProperty<&Customer::name>();
    static constexpr auto phone = objectstore::queryProperty<&Customer::phone>();
    static constexpr auto whatsapp = objectstore::queryProperty<&Customer::whatsapp>();
    static constexpr auto email = objectstore::queryProperty<&Customer::email>();
    static constexpr auto address = objectstore::queryProperty<&Customer::address>();
    static constexpr auto status = objectstore::queryProperty<&Customer::status>();
    static constexpr auto shopId = objectstore::queryProperty<&Customer::shopId>();
    // Handles take a pointer to the member, so one for a removed or misspelled member does not
    // compile.
    static constexpr auto createdAt = objectstore::queryProperty<&Customer::createdAt>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Customer::warehouseId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Customer>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 10, 5143148644669613384u, "Customer", 26 };
    // Dates have type code 10 whether the member is optional, like updatedAt, or plain, like
    // createdAt, so the code does not show which may be empty. The addresses list has 27, the code
    // that the number lists of Collection and City use.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 4756126423486332797u, "id", 6, 129, 0, 0u },
        { 2, 5842735146310859906u, "uid", 9, 34848, 10, 17253343105512181410u },
        { 3, 2289184991334818115u, "name", 9, 0, 0, 0u },
        { 4, 13203117900029042300u, "phone", 9, 0, 0, 0u },
        { 5, 5480545638027309990u, "whatsapp", 9, 0, 0, 0u },
        { 6, 1871781586592822472u, "email", 9, 0, 0, 0u },
        { 7, 2763582512336214400u, "address", 9, 0, 0, 0u },
        { 8, 10330076481653839848u, "type", 9, 0, 0, 0u },
        { 9, 15649196685502068149u, "typeId", 6, 0, 0, 0u },
        { 10, 2150565450034926476u, "ordersSum", 8, 0, 0, 0u },
        { 11, 6139327146212127112u, "ordersCount", 6, 0, 0, 0u },
        { 12, 13898928534990579266u, "status", 6, 0, 0, 0u },
        { 13, 647893631340618416u, "customerable", 9, 0, 0, 0u },
        { 14, 11662318306399292503u, "countryId", 6, 0, 0, 0u },
        { 15, 7143957681356007906u, "cityId", 6, 0, 0, 0u },
        { 16, 6321971514018922745u, "quarterId", 6, 0, 0, 0u },
        { 17, 2749626370236770049u, "shopId", 6, 0, 0, 0u },
        { 18, 17069765639115539721u, "photoId", 6, 0, 0, 0u },
        { 19, 11176508886239459204u, "addresses", 27, 0, 0, 0u },
        { 20, 8543332832189813925u, "createdAt", 10, 0, 0, 0u },
        { 21, 569181521994985770u, "updatedAt", 10, 0, 0, 0u },
        { 22, 9430810475357105698u, "leadedAt", 10, 0, 0, 0u },
        { 23, 5000624476903046548u, "prospectedAt", 10, 0, 0, 0u },
        { 24, 11642382236283510260u, "customeredAt", 10, 0, 0, 0u },
        { 25, 16773729859227850672u, "suspendedAt", 10, 0, 0, 0u },
        { 26, 10335518556159555630u, "warehouseId", 6, 0, 0, 0u },
    };
    // clang-format on
};
