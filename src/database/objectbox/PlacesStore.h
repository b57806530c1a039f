#pragma once

// The store lookups of places, customers, receivers, route points, relays, rides and deliveries.
// Each runs on the thread that owns the store and answers copies: nothing returned refers into
// the store. Lookups of many keys answer in ascending store id, each entity once, and skip the
// keys that nothing is stored under.

#include "database/objectbox/Address.h"
#include "database/objectbox/City.h"
#include "database/objectbox/Country.h"
#include "database/objectbox/Customer.h"
#include "database/objectbox/Delivery.h"
#include "database/objectbox/DeliveryProduct.h"
#include "database/objectbox/Point.h"
#include "database/objectbox/Quarter.h"
#include "database/objectbox/Receiver.h"
#include "database/objectbox/Relay.h"
#include "database/objectbox/Ride.h"
#include "database/objectbox/Zone.h"
#include "platform/objectstore/Store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace objectbox {

// The entity whose uid is exactly `uid`, or none.
std::optional<Address> getAddress(objectstore::Store &store, const QString &uid);
std::optional<City> getCity(objectstore::Store &store, const QString &uid);
std::optional<Quarter> getQuarter(objectstore::Store &store, const QString &uid);
std::optional<Zone> getZone(objectstore::Store &store, const QString &uid);
std::optional<Relay> getRelay(objectstore::Store &store, const QString &uid);
std::optional<Point> getPoint(objectstore::Store &store, const QString &uid);
std::optional<Ride> getRide(objectstore::Store &store, const QString &uid);
std::optional<Customer> getCustomer(objectstore::Store &store, const QString &uid);
std::optional<Receiver> getReceiver(objectstore::Store &store, const QString &uid);

// The entities whose uid is one of `uids`.
std::vector<Address> getAddresses(objectstore::Store &store, const QStringList &uids);
std::vector<City> getCities(objectstore::Store &store, const QStringList &uids);
std::vector<Quarter> getQuarters(objectstore::Store &store, const QStringList &uids);
std::vector<Zone> getZones(objectstore::Store &store, const QStringList &uids);
std::vector<Relay> getRelays(objectstore::Store &store, const QStringList &uids);
std::vector<Point> getPoints(objectstore::Store &store, const QStringList &uids);

// The country whose numeric uid is `uid`, or whose code is `code`.
std::optional<Country> getCountry(objectstore::Store &store, std::int64_t uid);
std::optional<Country> getCountryFromCode(objectstore::Store &store, const QString &code);

// The delivery stored under `reference`; the deliveries of the store ids `ids`.
std::optional<Delivery> getDelivery(objectstore::Store &store, const QString &reference);
std::vector<Delivery> getDeliveriesFromIds(objectstore::Store &store, const QList<qint64> &ids);
// The lines of the delivery stored under `reference`, and the one line of it for a catalogue item.
std::vector<DeliveryProduct> getDeliveryProducts(objectstore::Store &store, const QString &reference);
std::optional<DeliveryProduct> getDeliveryProduct(
    objectstore::Store &store, const QString &reference, const QString &type, std::int64_t typeId);

// The decimal texts of `ids`, the keys the lookups of many take.
QStringList uidsOf(const QList<qint64> &ids);

} // namespace objectbox
