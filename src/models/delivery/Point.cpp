/*
 * Converts a route point between JSON and its store record through one field table shared by all
 * four conversions. The server id is the exception: the record keeps it as the text key uid, which
 * both store methods translate by hand.
 */
#include "models/delivery/Point.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using PointEntity = objectbox::Point;
// The id row has no store column because uid carries it. Rows without modes are both read and
// written.
constexpr auto pointFields = FieldList {
    field<&Point::id>(u"id", rd::Whole {}),
    field<&Point::pid>(u"pid", rd::Text {}).store<&PointEntity::pid>(),
    field<&Point::latitude>(u"latitude", rd::Decimal {})
        .writes(wr::Number {})
        .store<&PointEntity::latitude>(),
    field<&Point::longitude>(u"longitude", rd::Decimal {})
        .writes(wr::Number {})
        .store<&PointEntity::longitude>(),
    field<&Point::pointableId>(u"pointable_id", rd::Whole {}).store<&PointEntity::pointableId>(),
    field<&Point::pointableType>(u"pointable_type", rd::Text {}).store<&PointEntity::pointableType>(),
};

} // namespace

Point Point::fromJson(const JsonIn &in)
{
    Point p;
    readFields(p, in, pointFields);
    return p;
}

Json Point::toJson() const
{
    return writeFields(*this, pointFields, Full);
}

objectbox::Point Point::toObjectBox(objectstore::Store &store) const
{
    objectbox::Point e;
    e.uid = storeKeyOf(id);
    // Reusing the stored record's id makes the put replace that point instead of adding a second
    // one under the same key.
    if (const std::optional<objectbox::Point> stored = objectbox::getPoint(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, pointFields);
    store.box<objectbox::Point>().put(e);
    return e;
}

Point Point::fromObjectBox(const objectbox::Point &entity)
{
    Point p;
    p.id = idOfStoreKey(entity.uid);
    fromStore(entity, p, pointFields);
    return p;
}
