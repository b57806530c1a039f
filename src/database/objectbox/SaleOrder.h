/*
 * Describes one order record twice, once for the C++ side and once for the stored side. SaleOrder
 * holds the values, the EntityDescription specialization ties each member to a property id and
 * name, and SaleOrder_ offers a chosen set of those members to queries. The StoredModel
 * specialization gives the same ids and names again, with the uids, type codes and index data that
 * belong to data already on disk. A member therefore appears in three places that have to agree:
 * the struct, the field list and the property rows. SalesStore.cpp looks orders up by `reference`.
 */
#pragma once

// The stored form of an order.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

// A plain aggregate: it has no constructor and checks nothing, so whoever fills it is responsible
// for the values. The `= 0` and `= false` initialisers matter, because without them a
// default-created order would hold indeterminate numbers that operator== would then read. Members
// stand in the order of their property ids, which makes the struct easy to check against the two
// tables below.
struct SaleOrder
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString reference; // unique key: a second object with it replaces the first
    // A number, unlike the text `uid` of Sell and Shop, and not the key of an order: getOrder and
    // storedOrderId match on `reference` instead.
    std::int64_t uid = 0;
    std::int64_t status = 0;
    QString currencyCode;
    QString deliveryType;
    double transport = 0;
    double relayFee = 0;
    double distance = 0;
    // The stored name is spelled with the same underscores in both tables below, so changing the
    // spelling means changing the member, its field entry and its model row together.
    double transport_per_km_fee = 0;
    double total = 0;
    double orderTotal = 0;
    double totalWithoutReductionPrice = 0;
    QString reductionType;
    double reduction = 0;
    double reductionPrice = 0;
    QString description;
    QString customerName;
    QString address;
    // Optional so that a missing position differs from 0.0, which is a real latitude on the
    // equator. Test for a value before reading it. The model row has the same type code and flags
    // as a plain double such as `distance`, so only this declaration shows that the value may be
    // absent.
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Has one state more than `paymentPhone`: none, an empty string and a text are three different
    // values here, and operator== keeps none apart from empty.
    std::optional<QString> contactPhone;
    QString paymentPhone;
    QString paymentMethod;
    // None and 0 are different values for this member and for `paymentId`. The plain ids, such as
    // `cartId`, start at 0 and cannot tell "not set" from a stored 0.
    std::optional<std::int64_t> groupId;
    std::optional<std::int64_t> paymentId;
    std::int64_t cartId = 0;
    bool customAddress = false;
    // The one date in the record, and the one row with type code 10. None is also distinct from an
    // optional that holds an invalid QDateTime.
    std::optional<QDateTime> createdAt;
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
    std::int64_t customerId = 0;
    std::int64_t receiverId = 0;
    // The lists hold bare numbers, not the objects themselves. Qt defines qint64 as long long,
    // while std::int64_t is long on 64-bit Linux, so a QList<std::int64_t> can be a different type
    // there and would not assign to these members.
    QList<qint64> photos;
    // getOrderProducts does not read this list: it finds an order's lines by the order's
    // reference. Changing one does not change the other.
    QList<qint64> products;
    QList<qint64> batches;
    QList<qint64> points;
    QList<qint64> discounts;
    std::int64_t warehouseId = 0;
    double cashReceived = 0;
    double cashReturned = 0;
    QString indexes;
    std::int64_t promotionItemId = 0;
    std::int64_t promotionId = 0;
    QList<qint64> returns;
    QList<qint64> returnProducts;
    // getPayments takes its keys as a QStringList, so this list of numbers cannot be passed to it
    // as it stands. The same holds for `discounts` with getDiscounts and `returns` with
    // getReturnsFromIds.
    QList<qint64> payments;
    bool advanced = false;
    bool paymentCompleted = false;
    std::int64_t mediumId = 0;
    std::int64_t sourceId = 0;
    std::int64_t campaignId = 0;
    QList<qint64> deliveries;
    QString deliverySpeed;
    double expressFee = 0;
    double premiumFee = 0;
    double normalFee = 0;

    // Compares each member in turn, `id` included, so an order not yet stored (id none) is unequal
    // to its stored copy even if the rest agrees. Doubles are compared exactly: a total computed
    // as 0.1 + 0.2 does not equal 0.3, and a NaN makes an order unequal to itself. A null and an
    // empty QString count as equal. A new member joins the comparison without any edit here.
    bool operator==(const SaleOrder &) const = default;
};

} // namespace objectbox

// An explicit specialization has to be declared before anything that would instantiate the general
// template for SaleOrder, which is why it stands right after the struct and ahead of SaleOrder_.
// The namespace is closed first because the template belongs to `objectstore`.
template<> struct objectstore::EntityDescription<objectbox::SaleOrder>
{
    using C = objectbox::SaleOrder;
    // The same number opens the `entity` row of the StoredModel below; the two have to stay equal.
    static constexpr std::uint32_t entityId = 28;
    // Matches the last number in the `entity` row and the id of the final property, normalFee.
    // Since ids are not reused, a further member would take 68, and this constant, the `entity`
    // row, the field list and the property rows would change together.
    static constexpr std::uint32_t lastPropertyId = 67;
    // Ids run from 1 to 67 without a gap, in the order of the struct and of the model rows. The
    // string is what has to match the row's name, for instance 13 and "totalWithoutReductionPrice"
    // in both. The C++ types do not help to spot a mix-up between neighbours such as `total` (11)
    // and `orderTotal` (12), as both are double, so check member, id and name together.
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::reference>(2, "reference"),
        field<&C::uid>(3, "uid"),
        field<&C::status>(4, "status"),
        field<&C::currencyCode>(5, "currencyCode"),
        field<&C::deliveryType>(6, "deliveryType"),
        field<&C::transport>(7, "transport"),
        field<&C::relayFee>(8, "relayFee"),
        field<&C::distance>(9, "distance"),
        field<&C::transport_per_km_fee>(10, "transport_per_km_fee"),
        field<&C::total>(11, "total"),
        field<&C::orderTotal>(12, "orderTotal"),
        field<&C::totalWithoutReductionPrice>(13, "totalWithoutReductionPrice"),
        field<&C::reductionType>(14, "reductionType"),
        field<&C::reduction>(15, "reduction"),
        field<&C::reductionPrice>(16, "reductionPrice"),
        field<&C::description>(17, "description"),
        field<&C::customerName>(18, "customerName"),
        field<&C::address>(19, "address"),
        field<&C::latitude>(20, "latitude"),
        field<&C::longitude>(21, "longitude"),
        field<&C::contactPhone>(22, "contactPhone"),
        field<&C::paymentPhone>(23, "paymentPhone"),
        field<&C::paymentMethod>(24, "paymentMethod"),
        field<&C::groupId>(25, "groupId"),
        field<&C::paymentId>(26, "paymentId"),
        field<&C::cartId>(27, "cartId"),
        field<&C::customAddress>(28, "customAddress"),
        field<&C::createdAt>(29, "createdAt"),
        field<&C::userId>(30, "userId"),
        field<&C::creatorId>(31, "creatorId"),
        field<&C::validatorId>(32, "validatorId"),
        field<&C::processorId>(33, "processorId"),
        field<&C::shipperId>(34, "shipperId"),
        field<&C::relayId>(35, "relayId"),
        field<&C::quarterId>(36, "quarterId"),
        field<&C::cityId>(37, "cityId"),
        field<&C::rideId>(38, "rideId"),
        field<&C::streetId>(39, "streetId"),
        field<&C::deliveryAddressId>(40, "deliveryAddressId"),
        field<&C::shopId>(41, "shopId"),
        field<&C::customerId>(42, "customerId"),
        field<&C::receiverId>(43, "receiverId"),
        field<&C::photos>(44, "photos"),
        field<&C::products>(45, "products"),
        field<&C::batches>(46, "batches"),
        field<&C::points>(47, "points"),
        field<&C::discounts>(48, "discounts"),
        field<&C::warehouseId>(49, "warehouseId"),
        field<&C::cashReceived>(50, "cashReceived"),
        field<&C::cashReturned>(51, "cashReturned"),
        field<&C::indexes>(52, "indexes"),
        field<&C::promotionItemId>(53, "promotionItemId"),
        field<&C::promotionId>(54, "promotionId"),
        field<&C::returns>(55, "returns"),
        field<&C::returnProducts>(56, "returnProducts"),
        field<&C::payments>(57, "payments"),
        field<&C::advanced>(58, "advanced"),
        field<&C::paymentCompleted>(59, "paymentCompleted"),
        field<&C::mediumId>(60, "mediumId"),
        field<&C::sourceId>(61, "sourceId"),
        field<&C::campaignId>(62, "campaignId"),
        field<&C::deliveries>(63, "deliveries"),
        field<&C::deliverySpeed>(64, "deliverySpeed"),
        field<&C::expressFee>(65, "expressFee"),
        field<&C::premiumFee>(66, "premiumFee"),
        field<&C::normalFee>(67, "normalFee"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct SaleOrder_
{
    // Names only the member, so the property id is not written a third time here. A member missing
    // from this struct, such as `cityId`, is still stored; it just has no ready-made property for
    // conditions.
    static constexpr auto reference = objectstore::queryProperty<&SaleOrder::reference>();
    static constexpr auto uid = objectstore::queryProperty<&SaleOrder::uid>();
    static constexpr auto status = objectstore::queryProperty<&SaleOrder::status>();
    static constexpr auto transport = objectstore::queryProperty<&SaleOrder::transport>();
    static constexpr auto total = objectstore::queryProperty<&SaleOrder::total>();
    static constexpr auto orderTotal = objectstore::queryProperty<&SaleOrder::orderTotal>();
    static constexpr auto description = objectstore::queryProperty<&SaleOrder::description>();
    static constexpr auto address = objectstore::queryProperty<&SaleOrder::address>();
    static constexpr auto paymentMethod = objectstore::queryProperty<&SaleOrder::paymentMethod>();
    static constexpr auto createdAt = objectstore::queryProperty<&SaleOrder::createdAt>();
    static constexpr auto creatorId = objectstore::queryProperty<&SaleOrder::creatorId>();
    static constexpr auto validatorId = objectstore::queryProperty<&SaleOrder::validatorId>();
    static constexpr auto processorId = objectstore::queryProperty<&SaleOrder::processorId>();
    static constexpr auto shipperId = objectstore::queryProperty<&SaleOrder::shipperId>();
    static constexpr auto shopId = objectstore::queryProperty<&SaleOrder::shopId>();
    static constexpr auto customerId = objectstore::queryProperty<&SaleOrder::customerId>();
    static constexpr auto warehouseId = objectstore::queryProperty<&SaleOrder::warehouseId>();
    static constexpr auto indexes = objectstore::queryProperty<&SaleOrder::indexes>();
    static constexpr auto promotionId = objectstore::queryProperty<&SaleOrder::promotionId>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::SaleOrder>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 28, 6117328614058534701u, "SaleOrder", 67 };
    // Read row 2 as an example: property id 2, its uid, the name "reference", type code 9, flags
    // 34848, index id 27 and the index's uid. The type code follows the member's C++ type: 6 for
    // std::int64_t, 8 for double, 9 for QString, 1 for bool, 10 for the date and 27 for the number
    // lists. Changing a member's type would thus put it at odds with its row. Nonzero index ids
    // appear on reference, createdAt, shopId and warehouseId. The `u` suffix is needed because
    // many uids exceed the signed 64-bit maximum.
    static constexpr ModelPropertyRow properties[] = {
        { 1, 267142069020923078u, "id", 6, 1, 0, 0u },
        { 2, 12686592479650300592u, "reference", 9, 34848, 27, 17252352445535352524u },
        { 3, 14791414296068012759u, "uid", 6, 0, 0, 0u },
        { 4, 2167926259981941277u, "status", 6, 0, 0, 0u },
        { 5, 6134090490188036605u, "currencyCode", 9, 0, 0, 0u },
        { 6, 8338648058771053499u, "deliveryType", 9, 0, 0, 0u },
        { 7, 5427104335009420976u, "transport", 8, 0, 0, 0u },
        { 8, 5356080223610326096u, "relayFee", 8, 0, 0, 0u },
        { 9, 4857917709876263876u, "distance", 8, 0, 0, 0u },
        { 10, 8662848113845567906u, "transport_per_km_fee", 8, 0, 0, 0u },
        { 11, 9510982042860522203u, "total", 8, 0, 0, 0u },
        { 12, 16610586965258375125u, "orderTotal", 8, 0, 0, 0u },
        { 13, 5578150502677808227u, "totalWithoutReductionPrice", 8, 0, 0, 0u },
        { 14, 15429777529648024044u, "reductionType", 9, 0, 0, 0u },
        { 15, 1015462676775589956u, "reduction", 8, 0, 0, 0u },
        { 16, 10059367343842486897u, "reductionPrice", 8, 0, 0, 0u },
        { 17, 8356246814651181327u, "description", 9, 0, 0, 0u },
        { 18, 14232423534501693420u, "customerName", 9, 0, 0, 0u },
        { 19, 10412011105384794953u, "address", 9, 0, 0, 0u },
        { 20, 17659352045092129435u, "latitude", 8, 0, 0, 0u },
        { 21, 17521866872246959740u, "longitude", 8, 0, 0, 0u },
        { 22, 17516990618179848183u, "contactPhone", 9, 0, 0, 0u },
        { 23, 6073862155304698845u, "paymentPhone", 9, 0, 0, 0u },
        { 24, 3168098351880017462u, "paymentMethod", 9, 0, 0, 0u },
        { 25, 13859865538089625679u, "groupId", 6, 0, 0, 0u },
        { 26, 13253680600616118610u, "paymentId", 6, 0, 0, 0u },
        { 27, 2143716890494094904u, "cartId", 6, 0, 0, 0u },
        { 28, 6423210284139613352u, "customAddress", 1, 0, 0, 0u },
        { 29, 11810957873920136752u, "createdAt", 10, 8, 79, 5766898101308357450u },
        { 30, 10815398932811502133u, "userId", 6, 0, 0, 0u },
        { 31, 16018333446118204308u, "creatorId", 6, 0, 0, 0u },
        { 32, 13914239129304462194u, "validatorId", 6, 0, 0, 0u },
        { 33, 17165343317937457672u, "processorId", 6, 0, 0, 0u },
        { 34, 13720065533414257309u, "shipperId", 6, 0, 0, 0u },
        { 35, 8592113408471050269u, "relayId", 6, 0, 0, 0u },
        { 36, 5437123396532881636u, "quarterId", 6, 0, 0, 0u },
        { 37, 15079652519553602601u, "cityId", 6, 0, 0, 0u },
        { 38, 13557445621603590092u, "rideId", 6, 0, 0, 0u },
        { 39, 18309188617192063457u, "streetId", 6, 0, 0, 0u },
        { 40, 1870889349539190180u, "deliveryAddressId", 6, 0, 0, 0u },
        { 41, 3538327642738989786u, "shopId", 6, 8, 45, 17258120483535812080u },
        { 42, 8904438050148662114u, "customerId", 6, 0, 0, 0u },
        { 43, 3568197884240202307u, "receiverId", 6, 0, 0, 0u },
        { 44, 17001732086548448738u, "photos", 27, 0, 0, 0u },
        { 45, 13856777882618971267u, "products", 27, 0, 0, 0u },
        { 46, 10522358071667731937u, "batches", 27, 0, 0, 0u },
        { 47, 6708754939444483904u, "points", 27, 0, 0, 0u },
        { 48, 13688363372526350461u, "discounts", 27, 0, 0, 0u },
        { 49, 18067577766521919403u, "warehouseId", 6, 8, 54, 17257138619652008882u },
        { 50, 4724707638761858059u, "cashReceived", 8, 0, 0, 0u },
        { 51, 17786805940572517207u, "cashReturned", 8, 0, 0, 0u },
        { 52, 13784371402149242157u, "indexes", 9, 0, 0, 0u },
        { 53, 4612941599292798250u, "promotionItemId", 6, 0, 0, 0u },
        { 54, 6176048166445658629u, "promotionId", 6, 0, 0, 0u },
        { 55, 274841659287781470u, "returns", 27, 0, 0, 0u },
        { 56, 11815264226629652673u, "returnProducts", 27, 0, 0, 0u },
        { 57, 2993383989493943460u, "payments", 27, 0, 0, 0u },
        { 58, 10717101020223597029u, "advanced", 1, 0, 0, 0u },
        { 59, 2053194753738638776u, "paymentCompleted", 1, 0, 0, 0u },
        { 60, 5749878308842245817u, "mediumId", 6, 0, 0, 0u },
        { 61, 14655151169460513619u, "sourceId", 6, 0, 0, 0u },
        { 62, 3537243839033070624u, "campaignId", 6, 0, 0, 0u },
        { 63, 18016209076774522467u, "deliveries", 27, 0, 0, 0u },
        { 64, 4800543968748828606u, "deliverySpeed", 9, 0, 0, 0u },
        { 65, 17669728749612296723u, "expressFee", 8, 0, 0, 0u },
        { 66, 7454976719380687308u, "premiumFee", 8, 0, 0, 0u },
        { 67, 6845907588329015940u, "normalFee", 8, 0, 0, 0u },
    };
    // clang-format on
};
