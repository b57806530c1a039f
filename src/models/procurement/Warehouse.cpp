/*
 * Carries a branch between JSON, the body of its save and the local store, through one table of
 * fields whose flags and store links say where each value goes. Country and city are handled apart
 * from the table's output: they are read as whole records but sent and stored as ids. The store
 * key holds either the server's id or a local key, and both directions keep the two apart, so a
 * branch not yet on the server can be stored repeatedly as one row.
 */
#include "models/procurement/Warehouse.h"

#include "database/objectbox/PlacesStore.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/Warehouse.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

// The branch's numbers: missing, null or the text "null" give 0, any other value is read through
// its text, so 12, 12.5 and "12.5" all count.
struct BranchNumber
{
    // The optional returned here always holds a value, so a branch read from JSON without a
    // latitude has 0 and is written back as 0. Null is written only for a branch whose coordinate
    // was never set.
    std::optional<double> operator()(const JsonIn &in, Key k) const { return in.decimalStat(k); }
};
struct BranchFigure
{
    double operator()(const JsonIn &in, Key k) const { return in.decimalStat(k); }
};
// A text that is read as present even when missing, null giving the empty text.
struct PresentText
{
    std::optional<QString> operator()(const JsonIn &in, Key k) const { return in.text(k); }
};

using WarehouseEntity = objectbox::Warehouse;
// Full and Server do not overlap here, because toServerJson adds the Server fields to the Full
// ones. The sales figures are read and stored but never sent. `id` has no store link, since it is
// kept in the entity's uid.
constexpr auto warehouseFields = FieldList {
    field<&Warehouse::id>(u"id", rd::WholeOpt {}, Read | Full),
    field<&Warehouse::code>(u"code", rd::Text {}, Read | Full).store<&WarehouseEntity::code>(),
    field<&Warehouse::name>(u"name", rd::Text {}, Read | Full).store<&WarehouseEntity::name>(),
    field<&Warehouse::shopId>(u"shop_id", rd::WholeOpt {}, Read | Full).store<&WarehouseEntity::shopId>(),
    field<&Warehouse::address>(u"address", rd::Text {}, Read | Full).store<&WarehouseEntity::address>(),
    field<&Warehouse::thumbnail>(u"thumbnail", PresentText {}, Read | Full)
        .store<&WarehouseEntity::thumbnail>(),
    field<&Warehouse::latitude>(u"latitude", BranchNumber {}, Read | Full)
        .writes(wr::NumberOrNull {})
        .store<&WarehouseEntity::latitude>(),
    field<&Warehouse::longitude>(u"longitude", BranchNumber {}, Read | Full)
        .writes(wr::NumberOrNull {})
        .store<&WarehouseEntity::longitude>(),
    field<&Warehouse::ordersSum>(u"orders_sum", BranchFigure {}, Read).store<&WarehouseEntity::ordersSum>(),
    field<&Warehouse::stocksSum>(u"stocks_sum", BranchFigure {}, Read).store<&WarehouseEntity::stocksSum>(),
    field<&Warehouse::todaySales>(u"today_sales", BranchFigure {}, Read)
        .store<&WarehouseEntity::todaySales>(),
    field<&Warehouse::weekSales>(u"week_sales", BranchFigure {}, Read).store<&WarehouseEntity::weekSales>(),
    field<&Warehouse::monthSales>(u"month_sales", BranchFigure {}, Read)
        .store<&WarehouseEntity::monthSales>(),
    field<&Warehouse::yearSales>(u"year_sales", BranchFigure {}, Read).store<&WarehouseEntity::yearSales>(),
    field<&Warehouse::phone>(u"phone", rd::Text {}, Read | Server).store<&WarehouseEntity::phone>(),
    field<&Warehouse::whatsapp>(u"whatsapp", rd::Text {}, Read | Server).store<&WarehouseEntity::whatsapp>(),
    field<&Warehouse::email>(u"email", rd::Text {}, Read | Server).store<&WarehouseEntity::email>(),
    field<&Warehouse::country>(u"country", rd::Nested<Country> {}, Read),
    field<&Warehouse::city>(u"city", rd::Nested<City> {}, Read),
};

// The id of a country or city, or none when the place is absent, has no id or has id 0. An id of
// 12 gives 12, while 0 gives none, so 0 is never sent or stored as a reference.
std::optional<qint64> placeId(const auto &place)
{
    return place && place->id.value_or(0) != 0 ? place->id : std::nullopt;
}

} // namespace

Warehouse Warehouse::fromJson(const JsonIn &in)
{
    Warehouse w;
    readFields(w, in, warehouseFields);
    return w;
}

Json Warehouse::toJson() const
{
    return writeFields(*this, warehouseFields, Full);
}

Json Warehouse::toServerJson() const
{
    Json out = toJson();
    Json contacts = writeFields(*this, warehouseFields, Server);
    for (const QString &key : contacts.keys())
        out.set(key, contacts.value(key));
    // A missing place is sent as an explicit null, so both keys are in the body whatever the
    // branch holds.
    const auto idOrNull = [](const std::optional<qint64> &id) { return id ? Json(*id) : Json(nullptr); };
    out.set(u"country_id", idOrNull(placeId(country)));
    out.set(u"city_id", idOrNull(placeId(city)));
    return out;
}

objectbox::Warehouse Warehouse::toObjectBox(objectstore::Store &store) const
{
    objectbox::Warehouse e;
    e.uid = saved() ? storeKeyOf(id) : storeKeyOf(0, localKey);
    // Taking over the row id of an earlier copy makes the put below replace it; with id 0 the
    // store would add a second row. A branch without a local key gets a new one here but, being
    // const, does not remember it: the caller must copy the returned uid into `localKey`, or the
    // next store makes another row.
    if (const std::optional<objectbox::Warehouse> stored = objectbox::getWarehouse(store, *e.uid))
        e.id = stored->id;
    toStore(*this, e, warehouseFields);
    // The places by their ids, each kept too, so that the branch finds
    // them again.
    e.countryId = placeId(country);
    e.cityId = placeId(city);
    // The places and the branch are written in one transaction, so that the row is not kept
    // without the places it points to. An id set above also proves that the place is present,
    // which makes the dereferences valid.
    store.inOneTransaction([&] {
        if (e.countryId)
            country->toObjectBox(store);
        if (e.cityId)
            city->toObjectBox(store);
        store.box<objectbox::Warehouse>().put(e);
    });
    return e;
}

Warehouse Warehouse::fromObjectBox(const objectbox::Warehouse &entity)
{
    Warehouse w;
    if (entity.uid) {
        w.id = optionalIdOfStoreKey(*entity.uid);
        // A key that yields no server id is kept as the local key, so storing this branch again
        // finds the same row.
        if (!w.id)
            w.localKey = *entity.uid;
    }
    fromStore(entity, w, warehouseFields);
    return w;
}

// Use this form for a branch that will be stored again: the one without a store leaves country and
// city empty, and toObjectBox would then clear their ids. A place no longer found in the store
// stays empty here too.
Warehouse Warehouse::fromObjectBox(objectstore::Store &store, const objectbox::Warehouse &entity)
{
    Warehouse w = fromObjectBox(entity);
    if (entity.countryId)
        if (const std::optional<objectbox::Country> e = objectbox::getCountry(store, *entity.countryId))
            w.country = Country::fromObjectBox(store, *e);
    if (entity.cityId)
        if (const std::optional<objectbox::City> e
            = objectbox::getCity(store, QString::number(*entity.cityId)))
            w.city = City::fromObjectBox(store, *e);
    return w;
}

QString Warehouse::cityName() const
{
    return city ? city->name : QString();
}

// Compares every member, the sales figures and local key included, so two copies of one branch
// differ once today's sales change.
bool Warehouse::operator==(const Warehouse &) const = default;

#include "moc_Warehouse.cpp"
