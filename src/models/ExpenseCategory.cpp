/*
 * Moves an expense category between server JSON and its row in the local store, with one field
 * table driving both directions. The table copies the plain columns; the key, the shop and the two
 * translated texts are set by hand after it, because each needs a conversion. The id has no column
 * of its own in the table, so reading a row has to turn the store key back into an optional id.
 */
#include "models/ExpenseCategory.h"

#include "database/objectbox/ExpenseCategory.h"
#include "models/support/Fields.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreKeys.h"
#include "models/support/StoreLinks.h"

using namespace record;

RECORD_VALUE_MEMBERS_DEFAULT(ExpenseCategory);

namespace {

using C = ExpenseCategory;
using E = objectbox::ExpenseCategory;
constexpr auto fields = FieldList {
    field<&C::id>(u"id", rd::WholeOpt {}),
    field<&C::shopId>(u"shop_id", rd::WholeOpt {}).store<&E::shopId>(),
    field<&C::name>(u"name", rd::TextFormOrNull {}).store<&E::name>(),
    field<&C::photo>(u"photo", rd::TextFormOrNull {}).store<&E::photo>(),
    field<&C::description>(u"description", rd::TextFormOrNull {}).store<&E::description>(),
    field<&C::status>(u"status", rd::Whole {}).store<&E::status>(),
    field<&C::expensesCount>(u"expenses_count", rd::Whole {}).store<&E::expensesCount>(),
    field<&C::label>(u"label", rd::LangMap { u"name" }),
    field<&C::info>(u"info", rd::LangMap { u"description" }),
};

} // namespace

ExpenseCategory ExpenseCategory::fromJson(const JsonIn &in)
{
    ExpenseCategory category;
    readFields(category, in, fields);
    return category;
}

Json ExpenseCategory::toJson() const
{
    return writeFields(*this, fields, Full);
}

objectbox::ExpenseCategory ExpenseCategory::toObjectBox(objectstore::Store &store) const
{
    E e;
    toStore(*this, e, fields);
    e.uid = storeKeyOf(id);
    // The row gets a plain number, so a category without a shop is stored with shop 0. This runs
    // after toStore so that it decides the final value.
    e.shopId = shopId.value_or(0);
    e.label = langMapStoreText(label, name);
    e.info = langMapStoreText(info, description);
    return putByKey(store, std::move(e));
}

ExpenseCategory ExpenseCategory::fromObjectBox(const objectbox::ExpenseCategory &e)
{
    ExpenseCategory category = readNamed<ExpenseCategory>(e, fields);
    category.id = optionalIdOfStoreKey(e.uid);
    return category;
}
