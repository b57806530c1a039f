/*
 * Converts a category between JSON, the struct and its ObjectBox entity through one field table.
 * Most scalar fields name a store column there, while the id goes through the entity's uid.
 * Products are taken from JSON but go out neither to JSON nor to the store.
 */
#include "models/Category.h"

#include "models/Product.h"
#include "database/objectbox/Category.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(Category);

namespace {

using C = Category;
using E = objectbox::Category;
// The two language maps name the plain text they go with: label belongs to name, and info to
// description. Neither has a store column, unlike the texts themselves.
constexpr auto fields = FieldList {
    field<&C::products>(u"products", rd::List<Product> {}).readOnly(),
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}).store<&E::shopId>(),
    field<&C::parentId>(u"parent_id", rd::WholeOpt {}).store<&E::parentId>(),
    field<&C::name>(u"name", rd::TextFormOrNull {}).store<&E::name>(),
    field<&C::photo>(u"photo", rd::TextFormOrNull {}).store<&E::photo>(),
    field<&C::description>(u"description", rd::TextFormOrNull {}).store<&E::description>(),
    field<&C::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&C::sellsCount>(u"sells_count", rd::Whole {}).store<&E::sellsCount>(),
    field<&C::childrenCount>(u"children_count", rd::Whole {}).store<&E::childrenCount>(),
    field<&C::viewsCount>(u"views_count", rd::Whole {}).store<&E::viewsCount>(),
    field<&C::followsCount>(u"follows_count", rd::Whole {}).store<&E::followsCount>(),
    field<&C::followed>(u"followed", rd::Whole {}).store<&E::followed>(),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
    field<&C::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

Category Category::fromJson(const JsonIn &in)
{
    Category category;
    readFields(category, in, fields);
    return category;
}

Json Category::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::Category Category::toObjectBox(objectstore::Store &store) const
{
    return storeNamed<E>(store, *this, fields, storeKeyOf(id));
}

Category Category::fromObjectBox(const objectbox::Category &e)
{
    Category category = readNamed<Category>(e, fields);
    // The table cannot restore the id, since its entry has no store column, so it is taken from
    // the uid. The optional form of the key reader is used because a category may have no id.
    category.id = optionalIdOfStoreKey(e.uid);
    return category;
}
