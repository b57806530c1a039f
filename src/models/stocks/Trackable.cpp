/*
 * Converts an asset record between JSON, the local object store and the texts and colours a view
 * shows. One field list drives both the JSON and the store conversions; the id, the two times and
 * the nested records are handled by hand around it where the store is concerned. Reading from the
 * store follows the stock and warehouse ids to load those records, while writing puts the asset's
 * own entity alone. The display methods work only on what the record already holds and never query
 * the store.
 */
#include "models/stocks/Trackable.h"

#include "core/messages/Detached.h"
#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "database/objectbox/Warehouse.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/support/Fields.h"
#include "models/support/HeldTimes.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StatusColours.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"
#include "models/support/Translate.h"

using namespace Qt::StringLiterals;
using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Trackable);

namespace {

using TrackableEntity = objectbox::Trackable;
// In the full form's order; the server form orders its keys apart below.
constexpr auto assetFields = FieldList {
    field<&Trackable::id>(u"id", rd::WholeOpt {}, RF),
    field<&Trackable::code>(u"code", rd::Text {}, RF).store<&TrackableEntity::code>(),
    field<&Trackable::status>(u"status", rd::Whole {}, RF).store<&TrackableEntity::status>(),
    field<&Trackable::description>(u"description", rd::Text {}, RF).store<&TrackableEntity::description>(),
    field<&Trackable::identifier>(u"identifier", rd::Text {}, RF).store<&TrackableEntity::identifier>(),
    field<&Trackable::stockId>(u"stock_id", rd::WholeOpt {}, RF).store<&TrackableEntity::stockId>(),
    field<&Trackable::warehouseId>(u"warehouse_id", rd::WholeOpt {}, RF)
        .store<&TrackableEntity::warehouseId>(),
    field<&Trackable::shopId>(u"shop_id", rd::WholeOpt {}, RF).store<&TrackableEntity::shopId>(),
    field<&Trackable::createdAt>(u"created_at", rd::Raw {}, RF),
    field<&Trackable::updatedAt>(u"updated_at", rd::Raw {}, RF),
    field<&Trackable::stock>(u"stock", rd::Nested<Stock> {}, Read),
    field<&Trackable::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
    field<&Trackable::id>(u"id", rd::WholeOpt {}, Server),
    field<&Trackable::code>(u"code", rd::Text {}, Server),
    field<&Trackable::status>(u"status", rd::Whole {}, Server),
    field<&Trackable::identifier>(u"identifier", rd::Text {}, Server),
    field<&Trackable::description>(u"description", rd::Text {}, Server),
    field<&Trackable::stockId>(u"stock_id", rd::WholeOpt {}, Server),
    field<&Trackable::warehouseId>(u"warehouse_id", rd::WholeOpt {}, Server),
    field<&Trackable::shopId>(u"shop_id", rd::WholeOpt {}, Server),
};

} // namespace

Trackable Trackable::fromJson(const JsonIn &in)
{
    Trackable t;
    readFields(t, in, assetFields);
    return t;
}

Json Trackable::toJson() const
{
    // The nested stock and warehouse are marked Read alone, so this form carries only their ids; a
    // record read back from it has neither object.
    return writeFields(*this, assetFields, Full);
}

Json Trackable::toServerJson() const
{
    // The list's second set of keys applies here: no times, and identifier before description.
    // Those entries lack Read, so fromJson doesn't read the keys twice.
    return writeFields(*this, assetFields, Server);
}

objectbox::Trackable Trackable::toObjectBox(objectstore::Store &store) const
{
    TrackableEntity e;
    // The list gives id no store member, because the entity keeps it as a key in uid; it has to be
    // set here.
    e.uid = storeKeyOf(id);
    toStore(*this, e, assetFields);
    // An asset without a creation time is stored with the current one, whereas a missing update
    // time stays none.
    e.createdAt = createdDate();
    e.updatedAt = storedTimeOrNone(updatedAt);
    return putByKey(store, std::move(e));
}

Trackable Trackable::fromObjectBox(objectstore::Store &store, const objectbox::Trackable &entity)
{
    Trackable t;
    t.id = optionalIdOfStoreKey(entity.uid);
    fromStore(entity, t, assetFields);
    t.createdAt = heldTimeOf(entity.createdAt);
    t.updatedAt = heldTimeOf(entity.updatedAt);
    // Needs the stockId that fromStore has just filled; with no stored match the stock stays null.
    if (const auto s = storedById<objectbox::Stock>(store, t.stockId))
        t.stock = Stock::fromObjectBoxForTrackables(store, *s);
    if (t.warehouseId)
        t.warehouse = storedWarehouseOf(store, *t.warehouseId);
    return t;
}

void Trackable::deleteFromObjectBox(objectstore::Store &store) const
{
    // Without an id there is no server key to match, so an asset stored under a key of its own is
    // not removed here.
    if (!id)
        return;
    constexpr auto key = objectstore::queryProperty<&TrackableEntity::uid>();
    startDetached(store.box<TrackableEntity>().query(key.equals(QString::number(*id))).removeAsync(),
        u"Removing a stored asset"_s);
}

QString Trackable::getStatusTextByStatus(qint64 status)
{
    switch (status) {
    case TrackableStatus::Bad:
        return translate(u"Bad"_s);
    case TrackableStatus::Inactive:
        return translate(u"Inactive"_s);
    case TrackableStatus::Unsold:
        return translate(u"Unsold"_s);
    case TrackableStatus::Sold:
        return translate(u"Sold"_s);
    // A status outside the four, such as 5, shows as a dash.
    default:
        return translate(u"-"_s);
    }
}

QString Trackable::getStatusColorByStatus(qint64 status)
{
    namespace shade = statusColour::shade;
    // Inactive has no entry, so its colour is whatever the lookup gives for an unlisted status.
    static constexpr statusColour::Entry colours[] = {
        { TrackableStatus::Bad, shade::red },
        { TrackableStatus::Unsold, shade::orange },
        { TrackableStatus::Sold, shade::green },
    };
    return statusColour::of(colours, status);
}

QString Trackable::getStatusText() const
{
    return getStatusTextByStatus(status);
}

QString Trackable::getStatusColor() const
{
    // An empty id does not equal 0: with status Sold, id 0 gives red but no id gives green.
    if (id == 0)
        return statusColour::red();
    return getStatusColorByStatus(status);
}

QDateTime Trackable::createdDate() const
{
    return heldTimeOrNow(createdAt);
}

QString Trackable::title() const
{
    const QString stockTitle = stock ? stock->getTitle() : QString();
    // Falls back to the code both when there is no stock and when the stock's title is empty.
    return stockTitle.isEmpty() ? code : stockTitle;
}

QString Trackable::branchCode() const
{
    return warehouse ? warehouse->code : QString();
}

#include "moc_Trackable.cpp"
