/*
 * Describes a purchase to the object store three times over: as a plain struct that the program
 * fills and reads, as a compile-time list that ties members to property ids and names, and as
 * model rows that fix the uids, type codes and indexes of the stored data. Nothing here runs or
 * checks values; the types hold data and constants. Id and name identify a property across the
 * list and the rows, so a change in one place has to be carried to the others. Purchase_ adds
 * handles for queries, built from pointers to the same members.
 */
#pragma once

// The stored form of a purchase from a supplier.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// The members are independent: setting one updates no other, and no constructor checks them. A
// default object has no id, empty texts and lists, zero numbers, and no value in its optional
// members.
struct Purchase
{
    std::optional<std::int64_t> id; // none until the store gives one
    // The key is this text, while uid further down is an optional number whose model row has no
    // flags and no index, so a repeated uid does not make one purchase replace another.
    QString reference; // unique key: a second object with it replaces the first
    std::int64_t cartId = 0;
    // No value is distinct from 0: an empty optional compares unequal to one that holds 0, so the
    // two must not be swapped when filling the object.
    std::optional<std::int64_t> paymentId;
    std::int64_t status = 0;
    QString currencyCode;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    // The same spelling, underscores included, is repeated as text in the field list and in the
    // model row, so a rename has to cover all of them.
    double transport_per_km_fee = 0;
    // The totals and reductions are stored as given, not derived. Changing reduction leaves
    // reductionPrice and the totals at their old numbers, so whoever edits one must set the others
    // too.
    double total = 0;
    double totalAmount = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    QString supplierName;
    QString address;
    // Latitude and longitude are optional because 0 is a valid coordinate; a missing position must
    // stay empty rather than become 0, 0. They are two separate optionals, so the type also
    // permits one without the other.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> contactPhone;
    QString paymentPhone;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> purchaseDate;
    std::optional<QDateTime> deliveryDate;
    std::optional<std::int64_t> groupId;
    bool customAddress = false;
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t processorId = 0;
    std::int64_t shipperId = 0;
    std::int64_t relayId = 0;
    std::int64_t quarterId = 0;
    std::int64_t cityId = 0;
    std::int64_t rideId = 0;
    std::int64_t streetId = 0;
    std::int64_t deliveryAddressId = 0;
    std::int64_t shopId = 0;
    std::int64_t supplierId = 0;
    std::int64_t receiverId = 0;
    // The element type is qint64, which is long long in Qt. Where std::int64_t is long, as on
    // 64-bit Linux, a QList of std::int64_t is a different type and cannot be assigned here,
    // although both are 64 bits wide.
    QList<qint64> photos;
    QList<qint64> products;
    QList<qint64> batches;
    QList<qint64> points;
    QList<qint64> discounts;
    std::optional<std::int64_t> uid;
    std::int64_t warehouseId = 0;
    // An ordinary text property despite its name: its model row is typed like the other strings
    // and has no index id.
    QString indexes;

    // Compares every member, id included, so a purchase built in memory without an id is unequal
    // to its stored copy even if all else matches. Doubles are compared exactly, and lists must
    // agree in order: 1, 2 is not equal to 2, 1.
    bool operator==(const Purchase &) const = default;
};

} // namespace objectbox

// Written at global scope with a qualified name because it specializes a template of another
// namespace. It follows the struct because the member pointers need the complete type, and it must
// be seen before any use that would instantiate the general template.
template<> struct objectstore::EntityDescription<objectbox::Purchase>
{
    using C = objectbox::Purchase;
    // Must equal the first number of the entity row in the model below, 23 in both.
    static constexpr std::uint32_t entityId = 23;
    // Repeated as the last number of the entity row. A new property would take id 53, with both
    // places raised to 53 along with a new field entry and a new model row.
    static constexpr std::uint32_t lastPropertyId = 52;
    // Each entry binds a member pointer to its id and name at compile time. A removed or
    // misspelled member fails to compile, but a wrong number or text does not, so compare those
    // with the model rows by eye.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::cartId>(3, "cartId"),
        field<&C::paymentId>(4, "paymentId"),
        field<&C::status>(5, "status"),
        field<&C::currencyCode>(6, "currencyCode"),
        field<&C::deliveryType>(7, "deliveryType"),
        field<&C::transport>(8, "transport"),
        field<&C::relayFee>(9, "relayFee"),
        field<&C::distance>(10, "distance"),
        field<&C::transport_per_km_fee>(11, "transport_per_km_fee"),
        field<&C::total>(12, "total"),
        field<&C::totalAmount>(13, "totalAmount"),
        field<&C::totalWithoutReductionPrice>(14, "totalWithoutReductionPrice"),
        field<&C::reductionType>(15, "reductionType"),
        field<&C::reduction>(16, "reduction"),
        field<&C::reductionPrice>(17, "reductionPrice"),
        field<&C::description>(18, "description"),
        field<&C::supplierName>(19, "supplierName"),
        field<&C::address>(20, "address"),
        field<&C::latitude>(21, "latitude"),
        field<&C::longitude>(22, "longitude"),
        field<&C::contactPhone>(23, "contactPhone"),
        field<&C::paymentPhone>(24, "paymentPhone"),
        field<&C::paymentMethod>(25, "paymentMethod"),
        field<&C::createdAt>(26, "createdAt"),
        field<&C::purchaseDate>(27, "purchaseDate"),
        field<&C::deliveryDate>(28, "deliveryDate"),
        field<&C::groupId>(29, "groupId"),
        field<&C::customAddress>(30, "customAddress"),
        field<&C::userId>(31, "userId"),
        field<&C::creatorId>(32, "creatorId"),
        field<&C::validatorId>(33, "validatorId"),
        field<&C::processorId>(34, "processorId"),
        field<&C::shipperId>(35, "shipperId"),
        field<&C::relayId>(36, "relayId"),
        field<&C::quarterId>(37, "quarterId"),
        field<&C::cityId>(38, "cityId"),
        field<&C::rideId>(39, "rideId"),
        field<&C::streetId>(40, "streetId"),
        field<&C::deliveryAddressId>(41, "deliveryAddressId"),
        field<&C::shopId>(42, "shopId"),
        field<&C::supplierId>(43, "supplierId"),
        field<&C::receiverId>(44, "receiverId"),
        field<&C::photos>(45, "photos"),
        field<&C::products>(46, "products"),
        field<&C::batches>(47, "batches"),
        field<&C::points>(48, "points"),
        field<&C::discounts>(49, "discounts"),
        field<&C::uid>(50, "uid"),
        field<&C::warehouseId>(51, "warehouseId"),
        field<&C::indexes>(52, "indexes"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Purchase_
{
    // Of the handles here, reference, shopId and warehouseId have an index in the model; the
    // others, such as status and description, have none.
    static constexpr auto reference = objectstore::queryProperty<&Purchase::reference>();
    static constexpr auto status = objectstore::queryProperty<&Purchase::status>();
    static constexpr auto description = objectstore::queryProperty<&Purchase::description>();
    static constexpr auto supplierName = objectstore::queryProperty<&Purchase::supplierName>();
    static constexpr auto createdAt = objectstore::queryProperty<&Purchase::createdAt>();
    static constexpr auto purchaseDate = objectstore::queryProperty<&Purchase::purchaseDate>();
    static constexpr auto creatorId = objectstore::queryProperty<&Purchase::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Purchase::validatorId>();
    static constexpr auto shopId = objectstore::queryProperty<&Purchase::shopId>();
    static constexpr auto supplierId = objectstore::queryProperty<&Purchase::supplierId>();
    static constexpr auto uid = objectstore::queryProperty<&Purchase::uid>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Purchase::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&Purchase::indexes>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Purchase>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 23, 7853037966951719947u, "Purchase", 52 };
    // The type code follows the C++ type: 6 for integers, 8 for doubles, 9 for texts, 10 for
    // dates, 1 for bool and 27 for integer lists. Optional members use the same code as plain
    // ones. Index ids are a separate numbering from property ids: warehouseId is property 51 with
    // index 53, which does not take property id 53.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 8711485820423473772u, "id", 6, 1, 0, 0u },
        { 2, 6466037074775365894u, "reference", 9, 34848, 22, 17252349147000467891u },
        { 3, 16433461610562076566u, "cartId", 6, 0, 0, 0u },
        { 4, 15146375916775825608u, "paymentId", 6, 0, 0, 0u },
        { 5, 16072300110470141867u, "status", 6, 0, 0, 0u },
        { 6, 9046893970508879919u, "currencyCode", 9, 0, 0, 0u },
        { 7, 2148001405230091817u, "deliveryType", 9, 0, 0, 0u },
        { 8, 17506047967919462174u, "transport", 8, 0, 0, 0u },
        { 9, 6282147355557177014u, "relayFee", 8, 0, 0, 0u },
        { 10, 18019394717442763782u, "distance", 8, 0, 0, 0u },
        { 11, 12891499048827745132u, "transport_per_km_fee", 8, 0, 0, 0u },
        { 12, 8646043766143039817u, "total", 8, 0, 0, 0u },
        { 13, 16939861853293252453u, "totalAmount", 8, 0, 0, 0u },
        { 14, 625312594208124661u, "totalWithoutReductionPrice", 8, 0, 0, 0u },
        { 15, 16095688114999530078u, "reductionType", 9, 0, 0, 0u },
        { 16, 4652180097019131070u, "reduction", 8, 0, 0, 0u },
        { 17, 15048898624994257295u, "reductionPrice", 8, 0, 0, 0u },
        { 18, 7068219188370664029u, "description", 9, 0, 0, 0u },
        { 19, 11319845291583837430u, "supplierName", 9, 0, 0, 0u },
        { 20, 6845713526367411511u, "address", 9, 0, 0, 0u },
        { 21, 17395529697842693305u, "latitude", 8, 0, 0, 0u },
        { 22, 26261535483739130u, "longitude", 8, 0, 0, 0u },
        { 23, 2456800499367374397u, "contactPhone", 9, 0, 0, 0u },
        { 24, 14710461401610219591u, "paymentPhone", 9, 0, 0, 0u },
        { 25, 11979123093987438936u, "paymentMethod", 9, 0, 0, 0u },
        { 26, 13985562415849187570u, "createdAt", 10, 0, 0, 0u },
        { 27, 16244754447833287794u, "purchaseDate", 10, 0, 0, 0u },
        { 28, 9370024200899271389u, "deliveryDate", 10, 0, 0, 0u },
        { 29, 11800753107404193181u, "groupId", 6, 0, 0, 0u },
        { 30, 7247804211577387178u, "customAddress", 1, 0, 0, 0u },
        { 31, 6941732287126535051u, "userId", 6, 0, 0, 0u },
        { 32, 3380761997051880790u, "creatorId", 6, 0, 0, 0u },
        { 33, 16801896787016310000u, "validatorId", 6, 0, 0, 0u },
        { 34, 668168984760250022u, "processorId", 6, 0, 0, 0u },
        { 35, 5122951885034375919u, "shipperId", 6, 0, 0, 0u },
        { 36, 11939474279755902499u, "relayId", 6, 0, 0, 0u },
        { 37, 11244586816240778438u, "quarterId", 6, 0, 0, 0u },
        { 38, 3642557545702942339u, "cityId", 6, 0, 0, 0u },
        { 39, 16849199067748905678u, "rideId", 6, 0, 0, 0u },
        { 40, 8107929402230051775u, "streetId", 6, 0, 0, 0u },
        { 41, 13335823574071600466u, "deliveryAddressId", 6, 0, 0, 0u },
        { 42, 9424786964354203312u, "shopId", 6, 8, 44, 17258121583047440291u },
        { 43, 6065587258966703600u, "supplierId", 6, 0, 0, 0u },
        { 44, 1675794025346187641u, "receiverId", 6, 0, 0, 0u },
        { 45, 17323138849277263420u, "photos", 27, 0, 0, 0u },
        { 46, 13944919681495022161u, "products", 27, 0, 0, 0u },
        { 47, 1947914751080996535u, "batches", 27, 0, 0, 0u },
        { 48, 4730886215911236706u, "points", 27, 0, 0, 0u },
        { 49, 8639575227384902667u, "discounts", 27, 0, 0, 0u },
        { 50, 10518137401004250649u, "uid", 6, 0, 0, 0u },
        { 51, 11554180235939820517u, "warehouseId", 6, 8, 53, 17257133122093867827u },
        { 52, 3566562435041071463u, "indexes", 9, 0, 0, 0u },
    };
    // clang-format on
};
