#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "core/json/JsonDate.h"
#include "models/delivery/City.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/support/RecordValue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class JsonIn;
namespace objectbox {
struct Ride;
}
namespace objectstore {
class Store;
}
struct Order;
struct Photo;
struct User;

// The courier trip of an order or a purchase, as the server computed it: from a pickup place to a
// drop place, with its rider, figures and payment. Never made or computed on this machine.
struct Ride
{
    Q_GADGET
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double amount MEMBER amount)

public:
    std::optional<qint64> id;
    qint64 userId = 0;
    qint64 receiverId = 0;
    qint64 riderId = 0;
    std::optional<qint64> packageId = 0;
    std::optional<qint64> divisionId = 0;
    std::optional<qint64> quarterId = 0;
    std::optional<qint64> dropDivisionId = 0;
    std::optional<qint64> dropQuarterId = 0;
    qint64 status = 0;
    bool roundTrip = false;
    bool toSelf = false;
    qint64 quantity = 0;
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
    QString passcode; // nothing fills it
    QString type = QStringLiteral("ride");
    MicroDateTime createdAt;
    MicroDateTime dateStart = MicroDateTime::currentLocal();
    MicroDateTime dateEnd = MicroDateTime::currentLocal();
    std::optional<qint64> paymentId = 0;
    QList<Photo> photos;
    // The order the ride serves, as the server nested it; never stored with the ride.
    Nullable<Order> order;
    Nullable<User> user;
    Nullable<User> rider;
    Nullable<User> receiver;
    QString paymentPhone;
    QString paymentMethod;
    double transport = 0;
    double distance = 0;
    double weight = 0;
    double transport_per_km_fee = 0;
    std::optional<qint64> cityId = 0;
    Nullable<City> city;
    Nullable<Quarter> quarter;
    std::optional<qint64> dropCityId = 0;
    Nullable<City> dropCity;
    Nullable<Quarter> dropQuarter;
    QList<Point> points;

    RECORD_VALUE_MEMBERS(Ride);

    static Ride fromJson(const JsonIn &in);
    Json toJson() const;

    // Stored under its server id, replacing the ride stored there (a ride without an id gets a
    // key of its own); the route points, users and places are not written.
    objectbox::Ride toObjectBox(objectstore::Store &store) const;
    static Ride fromObjectBox(objectstore::Store &store, const objectbox::Ride &entity);
};
