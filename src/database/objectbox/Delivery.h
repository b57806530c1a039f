/*
 * Describes one record in three forms that must agree: a plain struct that holds the values, a
 * field list that ties each member to a property id and a name, and model rows that give the same
 * ids their uids, type codes and indexes. The property id joins them: userId is 12 in the field
 * list and 12 in its model row. A further type gives queries a handle per searchable member. Apart
 * from the struct's values, everything is a compile-time constant, so there is no shared state and
 * no order of calls to keep.
 */
#pragma once

// The stored form of a delivery of order lines to a receiver.
// Property ids 11, 20 are retired: their slots stay empty and are never read.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// Holds values only: nothing in it checks a range, computes one member from another or follows a
// link. Plain numbers start at 0, so an unset one looks the same as a stored 0, while an optional
// member can also be none. A new member also needs an entry in the field list and a row in the
// model below.
struct Delivery
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
    // None and 0 are different values here and compare as unequal. The plain id members below
    // can't make that distinction.
    std::optional<std::int64_t> paymentId;
    std::int64_t status = 0;
    // Stored apart from totalAmount, orderTotal and totalWithoutReductionPrice. Setting one leaves
    // the others as they were, so code that changes an amount has to write each member it affects.
    double total = 0;
    double totalAmount = 0;
    QString description;
    QString indexes;
    QString paymentMethod;
    std::optional<QDateTime> createdAt;
    // For this and the other plain id members, 0 is the starting value, so a reader can't tell a
    // link that was never set from one set to 0.
    std::int64_t userId = 0;
    std::int64_t creatorId = 0;
    std::int64_t validatorId = 0;
    std::int64_t processorId = 0;
    std::int64_t shipperId = 0;
    std::int64_t orderId = 0;
    std::int64_t warehouseId = 0;
    std::int64_t shopId = 0;
    // The numbers are part of the delivery's own value, with no relation to other objects declared
    // in the model. Their order counts: {1, 2} and {2, 1} make two deliveries unequal.
    QList<qint64> products;
    QList<qint64> photos;
    std::int64_t receiverId = 0;
    QString currencyCode;
    std::optional<QDateTime> deliveredDate;
    std::optional<QDateTime> expectedDeliveryDate;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    // The underscores are part of the stored name, which is spelled the same in the field list and
    // in the model row. A rename has to cover all three places.
    double transport_per_km_fee = 0;
    double orderTotal = 0;
    double totalWithoutReductionPrice = 0;
    // The one text member that doesn't start empty, so a new delivery already has a reduction type
    // while its reduction is 0.
    QString reductionType = QStringLiteral("percentage");
    double reduction = 0;
    double reductionPrice = 0;
    QString customerName;
    QString address;
    // Optional because 0 is a real latitude: none means no position, and 0 with longitude 0 is a
    // point on the map. Latitude and longitude are separate members, so one can be set without the
    // other.
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Can be none as well as empty text, and the two compare as unequal. paymentPhone is plain
    // text and has only the empty form.
    std::optional<QString> contactPhone;
    QString paymentPhone;
    std::optional<std::int64_t> groupId;
    std::int64_t cartId = 0;
    bool customAddress = false;
    bool advanced = false;
    std::int64_t relayId = 0;
    std::int64_t quarterId = 0;
    std::int64_t cityId = 0;
    std::int64_t countryId = 0;
    std::int64_t rideId = 0;
    std::int64_t streetId = 0;
    std::int64_t deliveryAddressId = 0;
    QList<qint64> points;
    QList<qint64> payments;
    double cashReceived = 0;
    double cashReturned = 0;
    std::int64_t deliveryAgentId = 0;
    std::optional<std::int64_t> localId;

    // Compares every member, id included, so a delivery without an id differs from its stored copy
    // even when all else matches. Doubles are compared exactly: 0.1 + 0.2 is not equal to 0.3, and
    // a NaN amount makes a delivery unequal even to itself.
    bool operator==(const Delivery &) const = default;
};

} // namespace objectbox

// Specializes the store's template for Delivery. It has to follow the complete struct, because the
// entries take pointers to its members, and it has to be declared before any code makes the
// compiler instantiate the template for this type.
template<> struct objectstore::EntityDescription<objectbox::Delivery>
{
    using C = objectbox::Delivery;
    // The same number opens the entity row in StoredModel below; the two have to stay equal.
    static constexpr std::uint32_t entityId = 51;
    // The highest property id given out, not the number of fields: there are 57 entries, but ids
    // 11 and 20 are skipped, so the last is 59. A new property would take 60, and both this
    // constant and the last number of the entity row would become 60.
    static constexpr std::uint32_t lastPropertyId = 59;
    // Each entry binds a member to its id and stored name. The ids are written out rather than
    // counted from the position, which is what lets the list go from 10 to 12 and from 19 to 21. A
    // member left out here would still take part in operator== but would have no property id.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::paymentId>(3, "paymentId"),
        field<&C::status>(4, "status"),
        field<&C::total>(5, "total"),
        field<&C::totalAmount>(6, "totalAmount"),
        field<&C::description>(7, "description"),
        field<&C::indexes>(8, "indexes"),
        field<&C::paymentMethod>(9, "paymentMethod"),
        field<&C::createdAt>(10, "createdAt"),
        field<&C::userId>(12, "userId"),
        field<&C::creatorId>(13, "creatorId"),
        field<&C::validatorId>(14, "validatorId"),
        field<&C::processorId>(15, "processorId"),
        field<&C::shipperId>(16, "shipperId"),
        field<&C::orderId>(17, "orderId"),
        field<&C::warehouseId>(18, "warehouseId"),
        field<&C::shopId>(19, "shopId"),
        field<&C::products>(21, "products"),
        field<&C::photos>(22, "photos"),
        field<&C::receiverId>(23, "receiverId"),
        field<&C::currencyCode>(24, "currencyCode"),
        field<&C::deliveredDate>(25, "deliveredDate"),
        field<&C::expectedDeliveryDate>(26, "expectedDeliveryDate"),
        field<&C::deliveryType>(27, "deliveryType"),
        field<&C::transport>(28, "transport"),
        field<&C::relayFee>(29, "relayFee"),
        field<&C::distance>(30, "distance"),
        field<&C::transport_per_km_fee>(31, "transport_per_km_fee"),
        field<&C::orderTotal>(32, "orderTotal"),
        field<&C::totalWithoutReductionPrice>(33, "totalWithoutReductionPrice"),
        field<&C::reductionType>(34, "reductionType"),
        field<&C::reduction>(35, "reduction"),
        field<&C::reductionPrice>(36, "reductionPrice"),
        field<&C::customerName>(37, "customerName"),
        field<&C::address>(38, "address"),
        field<&C::latitude>(39, "latitude"),
        field<&C::longitude>(40, "longitude"),
        field<&C::contactPhone>(41, "contactPhone"),
        field<&C::paymentPhone>(42, "paymentPhone"),
        field<&C::groupId>(43, "groupId"),
        field<&C::cartId>(44, "cartId"),
        field<&C::customAddress>(45, "customAddress"),
        field<&C::advanced>(46, "advanced"),
        field<&C::relayId>(47, "relayId"),
        field<&C::quarterId>(48, "quarterId"),
        field<&C::cityId>(49, "cityId"),
        field<&C::countryId>(50, "countryId"),
        field<&C::rideId>(51, "rideId"),
        field<&C::streetId>(52, "streetId"),
        field<&C::deliveryAddressId>(53, "deliveryAddressId"),
        field<&C::points>(54, "points"),
        field<&C::payments>(55, "payments"),
        field<&C::cashReceived>(56, "cashReceived"),
        field<&C::cashReturned>(57, "cashReturned"),
        field<&C::deliveryAgentId>(58, "deliveryAgentId"),
        field<&C::localId>(59, "localId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Delivery_
{
    // The handles are made from member pointers, not from names or numbers, so renaming or
    // removing a member that is used here stops the build instead of leaving a stale query.
    static constexpr auto id = objectstore::queryProperty<&Delivery::id>();
    static constexpr auto reference = objectstore::queryProperty<&Delivery::reference>();
    static constexpr auto status = objectstore::queryProperty<&Delivery::status>();
    static constexpr auto description = objectstore::queryProperty<&Delivery::description>();
    static constexpr auto indexes = objectstore::queryProperty<&Delivery::indexes>();
    static constexpr auto creatorId = objectstore::queryProperty<&Delivery::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&Delivery::validatorId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&Delivery::warehouseId>();
    // Among these handles only reference and shopId have an index id in their model rows (68 and
    // 70). userId is indexed too (69) but has no handle here.
    static constexpr auto shopId = objectstore::queryProperty<&Delivery::shopId>();
    static constexpr auto receiverId = objectstore::queryProperty<&Delivery::receiverId>();
    static constexpr auto deliveredDate = objectstore::queryProperty<&Delivery::deliveredDate>();
    static constexpr auto localId = objectstore::queryProperty<&Delivery::localId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Delivery>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 51, 18141227496517262968u, "Delivery", 59 };
    // Each row repeats the id and name of a field entry. The type code follows the member's C++
    // type: 6 for 64-bit integers, 8 for double, 9 for QString, 10 for QDateTime, 1 for bool, 27
    // for QList<qint64>. Being optional doesn't show: paymentId and status both have 6 and flags
    // 0. Index id 0 with uid 0 means no index. Index ids don't restart per entity: this one has 68
    // to 70, Discount has 11.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 13856258133379223557u, "id", 6, 1, 0, 0u },
        { 2, 7146374398125771669u, "reference", 9, 34848, 68, 17256168850396116005u },
        { 3, 5981518831656731195u, "paymentId", 6, 0, 0, 0u },
        { 4, 15578415159057723130u, "status", 6, 0, 0, 0u },
        { 5, 4515200903875264578u, "total", 8, 0, 0, 0u },
        { 6, 5669833242352812046u, "totalAmount", 8, 0, 0, 0u },
        { 7, 2601290437537690322u, "description", 9, 0, 0, 0u },
        { 8, 1663618557587972208u, "indexes", 9, 0, 0, 0u },
        { 9, 11683461937861907819u, "paymentMethod", 9, 0, 0, 0u },
        { 10, 11021560600745717837u, "createdAt", 10, 0, 0, 0u },
        { 12, 15482007735232068502u, "userId", 6, 8, 69, 17256167750884487794u },
        { 13, 6749613037067637093u, "creatorId", 6, 0, 0, 0u },
        { 14, 2070217932807883131u, "validatorId", 6, 0, 0, 0u },
        { 15, 3445431474437711993u, "processorId", 6, 0, 0, 0u },
        { 16, 7442236504444833284u, "shipperId", 6, 0, 0, 0u },
        { 17, 1309556535902680781u, "orderId", 6, 0, 0, 0u },
        { 18, 6096428688033825478u, "warehouseId", 6, 0, 0, 0u },
        { 19, 17430923063168165353u, "shopId", 6, 8, 70, 17255326624489095604u },
        { 21, 17794968057490588860u, "products", 27, 0, 0, 0u },
        { 22, 11224678013147880509u, "photos", 27, 0, 0, 0u },
        { 23, 11272114683221707392u, "receiverId", 6, 0, 0, 0u },
        { 24, 18427414119985177242u, "currencyCode", 9, 0, 0, 0u },
        { 25, 8594814154724671956u, "deliveredDate", 10, 0, 0, 0u },
        { 26, 15711213665730189908u, "expectedDeliveryDate", 10, 0, 0, 0u },
        { 27, 11742688306982262392u, "deliveryType", 9, 0, 0, 0u },
        { 28, 981840726140326909u, "transport", 8, 0, 0, 0u },
        { 29, 13398013293472596927u, "relayFee", 8, 0, 0, 0u },
        { 30, 7709325313901735091u, "distance", 8, 0, 0, 0u },
        { 31, 9082490311990100409u, "transport_per_km_fee", 8, 0, 0, 0u },
        { 32, 17984738226350564234u, "orderTotal", 8, 0, 0, 0u },
        { 33, 10301930702737137320u, "totalWithoutReductionPrice", 8, 0, 0, 0u },
        { 34, 2847699441055283137u, "reductionType", 9, 0, 0, 0u },
        { 35, 4782880260435950281u, "reduction", 8, 0, 0, 0u },
        { 36, 13902074229857499662u, "reductionPrice", 8, 0, 0, 0u },
        { 37, 654241474551788083u, "customerName", 9, 0, 0, 0u },
        { 38, 16938121803225702632u, "address", 9, 0, 0, 0u },
        { 39, 11655317074589828904u, "latitude", 8, 0, 0, 0u },
        { 40, 12553247239693631117u, "longitude", 8, 0, 0, 0u },
        { 41, 17085809049548096000u, "contactPhone", 9, 0, 0, 0u },
        { 42, 16662818534028686198u, "paymentPhone", 9, 0, 0, 0u },
        { 43, 14416626837648678166u, "groupId", 6, 0, 0, 0u },
        { 44, 2024388928783616763u, "cartId", 6, 0, 0, 0u },
        { 45, 498102042510435873u, "customAddress", 1, 0, 0, 0u },
        { 46, 15571835839803889514u, "advanced", 1, 0, 0, 0u },
        { 47, 15356322501976276308u, "relayId", 6, 0, 0, 0u },
        { 48, 18211828959927711889u, "quarterId", 6, 0, 0, 0u },
        { 49, 8360192037676733930u, "cityId", 6, 0, 0, 0u },
        { 50, 1753966109582334239u, "countryId", 6, 0, 0, 0u },
        { 51, 6633913210803107039u, "rideId", 6, 0, 0, 0u },
        { 52, 2118891878498765098u, "streetId", 6, 0, 0, 0u },
        { 53, 2106084643932328909u, "deliveryAddressId", 6, 0, 0, 0u },
        { 54, 7705013722305341767u, "points", 27, 0, 0, 0u },
        { 55, 14974620075761609167u, "payments", 27, 0, 0, 0u },
        { 56, 16842062033123743404u, "cashReceived", 8, 0, 0, 0u },
        { 57, 4477266244453214312u, "cashReturned", 8, 0, 0, 0u },
        { 58, 7288372430250799396u, "deliveryAgentId", 6, 0, 0, 0u },
        { 59, 5804781880030569630u, "localId", 6, 0, 0, 0u },
    };
    // clang-format on
};
