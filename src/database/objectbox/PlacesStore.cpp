#include "database/objectbox/PlacesStore.h"

#include <span>

namespace objectbox {

namespace {

template<class E, class P>
std::optional<E> firstWith(objectstore::Store &store, const P &property, const QString &value)
{
    return store.box<E>().query(property.equals(value)).findFirst();
}

template<class E, class P>
std::vector<E> allWith(objectstore::Store &store, const P &property, const QStringList &values)
{
    if (values.isEmpty())
        return {};
    return store.box<E>().query(property.oneOf(values)).find();
}

} // namespace

std::optional<Address> getAddress(objectstore::Store &store, const QString &uid)
{
    return firstWith<Address>(store, Address_::uid, uid);
}
std::optional<City> getCity(objectstore::Store &store, const QString &uid)
{
    return firstWith<City>(store, City_::uid, uid);
}
std::optional<Quarter> getQuarter(objectstore::Store &store, const QString &uid)
{
    return firstWith<Quarter>(store, Quarter_::uid, uid);
}
std::optional<Zone> getZone(objectstore::Store &store, const QString &uid)
{
    return firstWith<Zone>(store, Zone_::uid, uid);
}
std::optional<Relay> getRelay(objectstore::Store &store, const QString &uid)
{
    return firstWith<Relay>(store, Relay_::uid, uid);
}
std::optional<Point> getPoint(objectstore::Store &store, const QString &uid)
{
    return firstWith<Point>(store, Point_::uid, uid);
}
std::optional<Ride> getRide(objectstore::Store &store, const QString &uid)
{
    return firstWith<Ride>(store, Ride_::uid, uid);
}
std::optional<Customer> getCustomer(objectstore::Store &store, const QString &uid)
{
    return firstWith<Customer>(store, Customer_::uid, uid);
}
std::optional<Receiver> getReceiver(objectstore::Store &store, const QString &uid)
{
    return firstWith<Receiver>(store, Receiver_::uid, uid);
}

std::vector<Address> getAddresses(objectstore::Store &store, const QStringList &uids)
{
    return allWith<Address>(store, Address_::uid, uids);
}
std::vector<City> getCities(objectstore::Store &store, const QStringList &uids)
{
    return allWith<City>(store, City_::uid, uids);
}
std::vector<Quarter> getQuarters(objectstore::Store &store, const QStringList &uids)
{
    return allWith<Quarter>(store, Quarter_::uid, uids);
}
std::vector<Zone> getZones(objectstore::Store &store, const QStringList &uids)
{
    return allWith<Zone>(store, Zone_::uid, uids);
}
std::vector<Relay> getRelays(objectstore::Store &store, const QStringList &uids)
{
    return allWith<Relay>(store, Relay_::uid, uids);
}
std::vector<Point> getPoints(objectstore::Store &store, const QStringList &uids)
{
    return allWith<Point>(store, Point_::uid, uids);
}

std::optional<Country> getCountry(objectstore::Store &store, std::int64_t uid)
{
    return store.box<Country>().query(Country_::uid.equals(uid)).findFirst();
}
std::optional<Country> getCountryFromCode(objectstore::Store &store, const QString &code)
{
    return firstWith<Country>(store, Country_::code, code);
}

std::optional<Delivery> getDelivery(objectstore::Store &store, const QString &reference)
{
    return firstWith<Delivery>(store, Delivery_::reference, reference);
}
std::vector<Delivery> getDeliveriesFromIds(objectstore::Store &store, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return {};
    const std::vector<std::int64_t> keys(ids.cbegin(), ids.cend());
    return store.box<Delivery>().query(Delivery_::id.oneOf(std::span<const std::int64_t>(keys))).find();
}
std::vector<DeliveryProduct> getDeliveryProducts(objectstore::Store &store, const QString &reference)
{
    return store.box<DeliveryProduct>().query(DeliveryProduct_::reference.equals(reference)).find();
}
std::optional<DeliveryProduct> getDeliveryProduct(
    objectstore::Store &store, const QString &reference, const QString &type, std::int64_t typeId)
{
    return store.box<DeliveryProduct>()
        .query(DeliveryProduct_::reference.equals(reference) && DeliveryProduct_::type.equals(type)
            && DeliveryProduct_::typeId.equals(typeId))
        .findFirst();
}

} // namespace objectbox
