#include "models/shop/ShopType.h"

#include "database/objectbox/ShopType.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

using ShopTypeEntity = objectbox::ShopType;
// Read in the order of the members; the full form puts "shop_id" and "code" first, so those two
// are declared once for each.
constexpr auto shopTypeFields = FieldList {
    field<&ShopType::id>(u"id", rd::WholeOpt {}),
    field<&ShopType::shopId>(u"shop_id", rd::WholeOpt {}, Full),
    field<&ShopType::code>(u"code", rd::TextFormOrNull {}, Full),
    field<&ShopType::name>(u"name", rd::TextFormOrNull {}).store<&ShopTypeEntity::name>(),
    field<&ShopType::code>(u"code", rd::TextFormOrNull {}, Read),
    field<&ShopType::photo>(u"photo", rd::TextFormOrNull {}).store<&ShopTypeEntity::photo>(),
    field<&ShopType::description>(u"description", rd::TextFormOrNull {})
        .store<&ShopTypeEntity::description>(),
    field<&ShopType::status>(u"status", rd::Whole {}).store<&ShopTypeEntity::status>(),
    field<&ShopType::sellsCount>(u"sells_count", rd::Whole {}).store<&ShopTypeEntity::sellsCount>(),
    field<&ShopType::childrenCount>(u"children_count", rd::Whole {}).store<&ShopTypeEntity::childrenCount>(),
    field<&ShopType::shopId>(u"shop_id", rd::WholeOpt {}, Read).store<&ShopTypeEntity::shopId>(),
    field<&ShopType::label>(u"label", rd::LangMap { u"name" }),
    field<&ShopType::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

ShopType ShopType::fromJson(const JsonIn &in)
{
    ShopType type;
    readFields(type, in, shopTypeFields);
    return type;
}

Json ShopType::toJson() const
{
    return writeFields(*this, shopTypeFields, Full);
}

objectbox::ShopType ShopType::toObjectBox(objectstore::Store &store) const
{
    return storeNamed<ShopTypeEntity>(store, *this, shopTypeFields, storeKeyOf(id));
}

ShopType ShopType::fromObjectBox(const objectbox::ShopType &e)
{
    ShopType type = readNamed<ShopType>(e, shopTypeFields);
    type.id = optionalIdOfStoreKey(e.uid);
    return type;
}

#include "moc_ShopType.cpp"
