#pragma once

// The stored form of a transport ride.

#include "database/objectbox/StoredModel.h"
#include "platform/objectstore/Entity.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace objectbox {

struct Ride
{
    std::optional<std::int64_t> id; // none until the store gives one
    QString uid; // unique key: a second object with it replaces the first
    std::int64_t status = 0;
    bool roundTrip = false;
    bool toSelf = false;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> packageId;
    std::optional<std::int64_t> paymentId;
    std::optional<std::int64_t> divisionId;
    std::optional<std::int64_t> dropDivisionId;
    double amount = 0;
    double tax = 0;
    QString title;
    double rate = 0;
    QString description;
    QString userComment;
    QString riderComment;
    QString zoneCode;
    QString pickupLocation;
    QString pickupLocationDescription;
    QString dropLocation;
    QString dropLocationDescription;
    double pickupLatitude = 0;
    double pickupLongitude = 0;
    double dropLatitude = 0;
    double dropLongitude = 0;
    QString contactName;
    QString contactPhone;
    QString passcode;
    QString type;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> dateStart;
    std::optional<QDateTime> dateEnd;
    QString paymentPhone;
    QString paymentMethod;
    double transport = 0;
    double distance = 0;
    double weight = 0;
    double transport_per_km_fee = 0;
    std::int64_t userId = 0;
    std::int64_t receiverId = 0;
    std::int64_t riderId = 0;
    std::optional<std::int64_t> quarterId;
    std::optional<std::int64_t> dropQuarterId;
    QList<qint64> photos;
    QList<qint64> documents;
    QList<qint64> points;
    std::optional<std::int64_t> cityId;
    std::optional<std::int64_t> dropCityId;

    bool operator==(const Ride &) const = default;
};

} // namespace objectbox

template<> struct objectstore::EntityDescription<objectbox::Ride>
{
    using C = objectbox::Ride;
    static constexpr std::uint32_t entityId = 27;
    static constexpr std::uint32_t lastPropertyId = 49;
    static constexpr auto fields = FieldList {
        field<&C::id>(1, "id"),
        field<&C::uid>(2, "uid"),
        field<&C::status>(3, "status"),
        field<&C::roundTrip>(4, "roundTrip"),
        field<&C::toSelf>(5, "toSelf"),
        field<&C::quantity>(6, "quantity"),
        field<&C::packageId>(7, "packageId"),
        field<&C::paymentId>(8, "paymentId"),
        field<&C::divisionId>(9, "divisionId"),
        field<&C::dropDivisionId>(10, "dropDivisionId"),
        field<&C::amount>(11, "amount"),
        field<&C::tax>(12, "tax"),
        field<&C::title>(13, "title"),
        field<&C::rate>(14, "rate"),
        field<&C::description>(15, "description"),
        field<&C::userComment>(16, "userComment"),
        field<&C::riderComment>(17, "riderComment"),
        field<&C::zoneCode>(18, "zoneCode"),
        field<&C::pickupLocation>(19, "pickupLocation"),
        field<&C::pickupLocationDescription>(20, "pickupLocationDescription"),
        field<&C::dropLocation>(21, "dropLocation"),
        field<&C::dropLocationDescription>(22, "dropLocationDescription"),
        field<&C::pickupLatitude>(23, "pickupLatitude"),
        field<&C::pickupLongitude>(24, "pickupLongitude"),
        field<&C::dropLatitude>(25, "dropLatitude"),
        field<&C::dropLongitude>(26, "dropLongitude"),
        field<&C::contactName>(27, "contactName"),
        field<&C::contactPhone>(28, "contactPhone"),
        field<&C::passcode>(29, "passcode"),
        field<&C::type>(30, "type"),
        field<&C::createdAt>(31, "createdAt"),
        field<&C::dateStart>(32, "dateStart"),
        field<&C::dateEnd>(33, "dateEnd"),
        field<&C::paymentPhone>(34, "paymentPhone"),
        field<&C::paymentMethod>(35, "paymentMethod"),
        field<&C::transport>(36, "transport"),
        field<&C::distance>(37, "distance"),
        field<&C::weight>(38, "weight"),
        field<&C::transport_per_km_fee>(39, "transport_per_km_fee"),
        field<&C::userId>(40, "userId"),
        field<&C::receiverId>(41, "receiverId"),
        field<&C::riderId>(42, "riderId"),
        field<&C::quarterId>(43, "quarterId"),
        field<&C::dropQuarterId>(44, "dropQuarterId"),
        field<&C::photos>(45, "photos"),
        field<&C::documents>(46, "documents"),
        field<&C::points>(47, "points"),
        field<&C::cityId>(48, "cityId"),
        field<&C::dropCityId>(49, "dropCityId"),
    };
};

namespace objectbox {

// The properties that the store's queries filter or sort by.
struct Ride_
{
    static constexpr auto uid = objectstore::queryProperty<&Ride::uid>();
};

} // namespace objectbox

// Its place in the store's model: the entity (id, uid, name, last property
// id) and its properties (id, uid, name, type code, flags, index id, index
// uid). Ids and uids belong to the stored data: never change or reuse one.
template<> struct objectbox::StoredModel<objectbox::Ride>
{
    // clang-format off
    static constexpr ModelEntityRow entity { 27, 2432833064709797946u, "Ride", 49 };
    static constexpr ModelPropertyRow properties[] = {
        { 1, 11712595355492118347u, "id", 6, 1, 0, 0u },
        { 2, 4663548469080049180u, "uid", 9, 34848, 26, 17252353545046980735u },
        { 3, 16700585843338720440u, "status", 6, 0, 0, 0u },
        { 4, 8375436058461725365u, "roundTrip", 1, 0, 0, 0u },
        { 5, 17203819003614013093u, "toSelf", 1, 0, 0, 0u },
        { 6, 5062527740123558543u, "quantity", 6, 0, 0, 0u },
        { 7, 484583443167504555u, "packageId", 6, 0, 0, 0u },
        { 8, 6072043721209075753u, "paymentId", 6, 0, 0, 0u },
        { 9, 214281637286524164u, "divisionId", 6, 0, 0, 0u },
        { 10, 16470217521764573569u, "dropDivisionId", 6, 0, 0, 0u },
        { 11, 2619773685832388298u, "amount", 8, 0, 0, 0u },
        { 12, 4110121385798575751u, "tax", 8, 0, 0, 0u },
        { 13, 4964558710605921568u, "title", 9, 0, 0, 0u },
        { 14, 10990956299527446260u, "rate", 8, 0, 0, 0u },
        { 15, 17766011871591327912u, "description", 9, 0, 0, 0u },
        { 16, 13755392847916465274u, "userComment", 9, 0, 0, 0u },
        { 17, 11759233736179017191u, "riderComment", 9, 0, 0, 0u },
        { 18, 7381440520220337853u, "zoneCode", 9, 0, 0, 0u },
        { 19, 11423133885332224033u, "pickupLocation", 9, 0, 0, 0u },
        { 20, 9418518429435469381u, "pickupLocationDescription", 9, 0, 0, 0u },
        { 21, 3013399333483561132u, "dropLocation", 9, 0, 0, 0u },
        { 22, 10579730381342383974u, "dropLocationDescription", 9, 0, 0, 0u },
        { 23, 2808384475924024882u, "pickupLatitude", 8, 0, 0, 0u },
        { 24, 11321192299119797511u, "pickupLongitude", 8, 0, 0, 0u },
        { 25, 13560169813665793243u, "dropLatitude", 8, 0, 0, 0u },
        { 26, 15248979720521758140u, "dropLongitude", 8, 0, 0, 0u },
        { 27, 11773189116218639957u, "contactName", 9, 0, 0, 0u },
        { 28, 16372977195369037638u, "contactPhone", 9, 0, 0, 0u },
        { 29, 17573167206494017350u, "passcode", 9, 0, 0, 0u },
        { 30, 18221133582627760838u, "type", 9, 0, 0, 0u },
        { 31, 15318650823090768759u, "createdAt", 10, 0, 0, 0u },
        { 32, 7993657408393814170u, "dateStart", 10, 0, 0, 0u },
        { 33, 18332722678746929679u, "dateEnd", 10, 0, 0, 0u },
        { 34, 11480397397676134688u, "paymentPhone", 9, 0, 0, 0u },
        { 35, 3690983848757731021u, "paymentMethod", 9, 0, 0, 0u },
        { 36, 2899165635532801811u, "transport", 8, 0, 0, 0u },
        { 37, 5552369798640445533u, "distance", 8, 0, 0, 0u },
        { 38, 1427866970857871294u, "weight", 8, 0, 0, 0u },
        { 39, 6634746704103538387u, "transport_per_km_fee", 8, 0, 0, 0u },
        { 40, 15691924471156165516u, "userId", 6, 0, 0, 0u },
        { 41, 2531639344786335630u, "receiverId", 6, 0, 0, 0u },
        { 42, 16973334775894900567u, "riderId", 6, 0, 0, 0u },
        { 43, 9480672246892497915u, "quarterId", 6, 0, 0, 0u },
        { 44, 10199025028809025316u, "dropQuarterId", 6, 0, 0, 0u },
        { 45, 17742515353883430295u, "photos", 27, 0, 0, 0u },
        { 46, 16845276859875587784u, "documents", 27, 0, 0, 0u },
        { 47, 2921705624465228641u, "points", 27, 0, 0, 0u },
        { 48, 15626805607910667236u, "cityId", 6, 0, 0, 0u },
        { 49, 18235087565883075177u, "dropCityId", 6, 0, 0, 0u },
    };
    // clang-format on
};
