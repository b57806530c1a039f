/*
 * Converts a point with its coordinates between JSON and its entity in the local store. One field
 * table serves both, except for the id, which the store methods translate to and from the entity's
 * text key.
 */
#include "models/Point.h"

#include "database/objectbox/PlacesStore.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"

using namespace record;

namespace {

using P = Point;
using E = objectbox::Point;
constexpr auto fields = FieldList {
    field<&P::id>(u"id", rd::Whole {}),
    field<&P::pid>(u"pid", rd::Text {}).store<&E::pid>(),
    field<&P::latitude>(u"latitude", rd::Decimal {}).writes(wr::Number {}).store<&E::latitude>(),
    field<&P::longitude>(u"longitude", rd::Decimal {}).writes(wr::Number {}).store<&E::longitude>(),
    field<&P::pointableId>(u"pointable_id", rd::Whole {}).store<&E::pointableId>(),
    field<&P::pointableType>(u"pointable_type", rd::Text {}).store<&E::pointableType>(),
};

} // namespace

Point Point::fromJson(const JsonIn &in)
{
    Point p;
    readFields(p, in, fields);
    return p;
}

Json Point::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Point Point::toObjectBox(objectstore::Store &store) const
{
    objectbox::Point e;
    // The key must be set before the lookup below, which searches by it. The id of an entity found
    // there is taken over, so that put replaces it. The later toStore leaves both alone, since the
    // table maps neither.
    e.uid = storeKeyOf(id);
    if (const std::optional<objectbox::Point> stored = objectbox::getPoint(store, e.uid))
        e.id = stored->id;
    toStore(*this, e, fields);
    store.box<objectbox::Point>().put(e);
    return e;
}

Point Point::fromObjectBox(const objectbox::Point &entity)
{
    Point p;
    p.id = idOfStoreKey(entity.uid);
    fromStore(entity, p, fields);
    return p;
}
