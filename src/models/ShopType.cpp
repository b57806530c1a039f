#include "models/ShopType.h"

#include "database/objectbox/ShopType.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using C = ShopType;
using E = objectbox::ShopType;
// Read in the order of the members; the full form puts "shop_id" and "code" first, so those two
// are declared once for each.
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}, Full),
    field<&C::code>(u"code", rd::TextFormOrNull {}, Full),
    field<&C::name>(u"name", rd::TextFormOrNull {}).store<&E::name>(),
    field<&C::code>(u"code", rd::TextFormOrNull {}, Read),
    field<&C::photo>(u"photo", rd::TextFormOrNull {}).store<&E::photo>(),
    field<&C::description>(u"description", rd::TextFormOrNull {}).store<&E::description>(),
    field<&C::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&C::sellsCount>(u"sells_count", rd::Whole {}).store<&E::sellsCount>(),
    field<&C::childrenCount>(u"children_count", rd::Whole {}).store<&E::childrenCount>(),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}, Read).store<&E::shopId>(),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
    field<&C::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

ShopType ShopType::fromJson(const JsonIn &in)
{
    ShopType type;
    readFields(type, in, fields);
    return type;
}

Json ShopType::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::ShopType ShopType::toObjectBox(objectstore::Store &store) const
{
    return storeNamed<E>(store, *this, fields, storeKeyOf(id));
}

ShopType ShopType::fromObjectBox(const objectbox::ShopType &e)
{
    ShopType type = readNamed<ShopType>(e, fields);
    type.id = optionalIdOfStoreKey(e.uid);
    return type;
}
