/*
 * Converts a category between JSON, its stored row and memory through one field table, and gives
 * cleaned texts for display. The raw picture and description stay as they were read, so that
 * writing works on the held text and only the shown forms hide a "null". The id is optional
 * throughout and is kept in the store as the row's key.
 */
#include "models/catalogue/Category.h"

#include "database/objectbox/Category.h"
#include "models/catalogue/Product.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

// The header only forward-declares Product, which the list of products needs in full; its
// definition is included above.
RECORD_VALUE_MEMBERS_DEFAULT(Category);

namespace {

using CategoryEntity = objectbox::Category;
// The products are read but never written back, and they have no store column. The name uses the
// same reader as the picture and description, so it too may hold the text "null".
constexpr auto categoryFields = FieldList {
    field<&Category::products>(u"products", rd::List<Product> {}).readOnly(),
    field<&Category::id>(u"id", rd::WholeOpt {}),
    field<&Category::shopId>(u"shop_id", rd::WholeOpt {}).store<&CategoryEntity::shopId>(),
    field<&Category::parentId>(u"parent_id", rd::WholeOpt {}).store<&CategoryEntity::parentId>(),
    field<&Category::name>(u"name", rd::TextFormOrNull {}).store<&CategoryEntity::name>(),
    field<&Category::photo>(u"photo", rd::TextFormOrNull {}).store<&CategoryEntity::photo>(),
    field<&Category::description>(u"description", rd::TextFormOrNull {})
        .store<&CategoryEntity::description>(),
    field<&Category::status>(u"status", rd::Whole {}).store<&CategoryEntity::status>(),
    field<&Category::sellsCount>(u"sells_count", rd::Whole {}).store<&CategoryEntity::sellsCount>(),
    field<&Category::childrenCount>(u"children_count", rd::Whole {}).store<&CategoryEntity::childrenCount>(),
    field<&Category::viewsCount>(u"views_count", rd::Whole {}).store<&CategoryEntity::viewsCount>(),
    field<&Category::followsCount>(u"follows_count", rd::Whole {}).store<&CategoryEntity::followsCount>(),
    field<&Category::followed>(u"followed", rd::Whole {}).store<&CategoryEntity::followed>(),
    field<&Category::label>(u"label", rd::LangMap { u"name" }),
    field<&Category::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

namespace {

QString shown(const QString &text)
{
    // Only the exact lower-case word counts: "null" shows as nothing, while "Null" or a longer
    // text holding the word is shown unchanged.
    return text == u"null" ? QString() : text;
}

} // namespace

QString Category::shownPhoto() const
{
    return shown(photo);
}

QString Category::shownDescription() const
{
    return shown(description);
}

Category Category::fromJson(const JsonIn &in)
{
    Category category;
    readFields(category, in, categoryFields);
    return category;
}

Json Category::toJson() const
{
    return writeFields(*this, categoryFields, Full);
}

objectbox::Category Category::toObjectBox(objectstore::Store &store) const
{
    // The key is made from the optional id as it stands, without a test for values below 1.
    return storeNamed<CategoryEntity>(store, *this, categoryFields, storeKeyOf(id));
}

Category Category::fromObjectBox(const objectbox::Category &e)
{
    Category category = readNamed<Category>(e, categoryFields);
    // The optional form is used so that a category saved without a server id can come back without
    // one.
    category.id = optionalIdOfStoreKey(e.uid);
    return category;
}

#include "moc_Category.cpp"
